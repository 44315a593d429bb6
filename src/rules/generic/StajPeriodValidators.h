#pragma once

// Service-period checks: ВСЗЛ.СТАЖ.1.3, the code-table checks 1.15 to 1.17 and 1.19,
// the calendar-period check 1.10, 1.23, ВСЗЛ.ВК.1.1 and ВСЗЛ.ВК.1.2.

#include <optional>
#include <set>
#include <vector>

#include "model/Efs1PersonData.h"
#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

using values::LocalDate;
using ExperienceInfoRef = model::Ref<model::Efs1ExperienceInfo>;
using PeriodRef = model::Ref<model::Efs1ExperiencePeriod>;

// The facts of one pair of neighbouring service periods.
class VszlStag13ValidationData {
public:
    // periods[index] is the later period, periods[index - 1] the earlier one.
    VszlStag13ValidationData(const std::vector<PeriodRef>& periods, std::size_t index,
                             std::shared_ptr<const model::DocumentElementMetadata> meta);
    bool isCorrectAdditionalIsType() const;

    const framework::ValidationObject& dateAt() const { return dateAt_; }
    const std::optional<LocalDate>& dateTo() const { return dateTo_; }

private:
    framework::ValidationObject dateAt_;
    std::optional<LocalDate> dateTo_;
    std::vector<std::optional<model::AdditionalIsType>> additionalIsTypes_;
};

// "ВСЗЛ.СТАЖ.1.3".
class DateAtVszlStag13Validator final : public framework::StaticValidator {
public:
    DateAtVszlStag13Validator(framework::ValidationInfo info, framework::Person person,
                              std::vector<VszlStag13ValidationData> data)
        : framework::StaticValidator(std::move(info)), person_(std::move(person)), data_(std::move(data)) {}
    framework::ValidationResults validate() override;

private:
    framework::Person person_;
    std::vector<VszlStag13ValidationData> data_;
};

// Shape of 1.15, 1.16 and 1.17: the first entry decides, later entries need a code of the table.
class VszlStagOutCodeValidator : public framework::StaticValidator {
public:
    VszlStagOutCodeValidator(framework::ValidationInfo info, framework::Person person,
                             std::vector<framework::ValidationObject> value, framework::ObjectIds stajId)
        : framework::StaticValidator(std::move(info)),
          person_(std::move(person)),
          value_(std::move(value)),
          stajId_(std::move(stajId)) {}
    framework::ValidationResults validate() final;

protected:
    virtual bool checkCondition() const = 0;
    virtual bool isCorrectOut(const model::OutType& type) const = 0;
    const model::Efs1ExperienceInfo* first() const;

    framework::Person person_;
    std::vector<framework::ValidationObject> value_;
    framework::ObjectIds stajId_;
};

// "ВСЗЛ.СТАЖ.1.15": first entry ОУТ "27-ОС" without an ИС ground.
class VszlStag15Validator final : public VszlStagOutCodeValidator {
public:
    using VszlStagOutCodeValidator::VszlStagOutCodeValidator;

private:
    bool checkCondition() const override;
    bool isCorrectOut(const model::OutType& type) const override;
};

// "ВСЗЛ.СТАЖ.1.16": first entry without ОУТ code, ИС ground "УИК104".
class VszlStag16Validator final : public VszlStagOutCodeValidator {
public:
    using VszlStagOutCodeValidator::VszlStagOutCodeValidator;

private:
    bool checkCondition() const override;
    bool isCorrectOut(const model::OutType& type) const override;
};

// "ВСЗЛ.СТАЖ.1.17": first entry without ОУТ code, ИС ground "СЕЗОН".
class VszlStag17Validator final : public VszlStagOutCodeValidator {
public:
    using VszlStagOutCodeValidator::VszlStagOutCodeValidator;

private:
    bool checkCondition() const override;
    bool isCorrectOut(const model::OutType& type) const override;
};

// "ВСЗЛ.СТАЖ.1.19": first entry ВЛ ground in the table, later ВЛ grounds too.
class VszlStag19Validator final : public framework::StaticValidator {
public:
    VszlStag19Validator(framework::ValidationInfo info, framework::Person person,
                        std::vector<framework::ValidationObject> value)
        : framework::StaticValidator(std::move(info)), person_(std::move(person)), value_(std::move(value)) {}
    framework::ValidationResults validate() override;

private:
    framework::Person person_;
    std::vector<framework::ValidationObject> value_;
};

// "ВСЗЛ.СТАЖ.1.10": ТУ entries with calendar output fit the period.
class ExperienceInfoPeriodCalendarUnder12Validator final : public framework::StaticValidator {
public:
    ExperienceInfoPeriodCalendarUnder12Validator(framework::ValidationInfo info,
                                                 std::vector<framework::ValidationObject> value,
                                                 model::TimePeriod timePeriod, framework::Person person,
                                                 framework::ObjectIds stajId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          timePeriod_(std::move(timePeriod)),
          person_(std::move(person)),
          stajId_(std::move(stajId)) {}
    framework::ValidationResults validate() override;

    static bool checkCondition(const framework::ValidationObject& vo);
    std::int32_t getMonths() const;
    std::int32_t getDays() const;
    std::string getExpectedValue(std::int32_t total) const;

private:
    std::vector<framework::ValidationObject> value_;
    model::TimePeriod timePeriod_;
    framework::Person person_;
    framework::ObjectIds stajId_;
};

// "ВСЗЛ.СТАЖ.1.23": a period's start is not after its end.
class VszlStag23Validator final : public framework::StaticValidator {
public:
    VszlStag23Validator(framework::ValidationInfo info, framework::Person person,
                        std::vector<framework::ValidationObject> value, framework::ObjectIds stajId)
        : framework::StaticValidator(std::move(info)),
          person_(std::move(person)),
          stajId_(std::move(stajId)),
          value_(std::move(value)) {}
    framework::ValidationResults validate() override;

private:
    framework::Person person_;
    framework::ObjectIds stajId_;
    std::vector<framework::ValidationObject> value_;
};

// "ВСЗЛ.ВК.1.1": calendar blocks of 0 months and 0 days, unless the report uses УИК104.
class Vszl_vk_1_1_efs_Validator final : public framework::StaticValidator {
public:
    Vszl_vk_1_1_efs_Validator(framework::ValidationInfo info, model::PositionPersonDataMap metadataPositionSnilsMap,
                              bool existUik104)
        : framework::StaticValidator(std::move(info)),
          metadataPositionSnilsMap_(std::move(metadataPositionSnilsMap)),
          existUik104_(existUik104) {}
    framework::ValidationResults validate() override;

private:
    model::PositionPersonDataMap metadataPositionSnilsMap_;
    bool existUik104_;
};

// "ВСЗЛ.ВК.1.2": an ИС block of ground УИК104 has a non-zero calendar output.
class NotEmptyCalendarWhenUIK104Validator final : public framework::StaticValidator {
public:
    NotEmptyCalendarWhenUIK104Validator(framework::ValidationInfo info, framework::ValidationObject value,
                                        framework::Person person, std::optional<model::GroundIsType> type)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          type_(type) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    framework::Person person_;
    std::optional<model::GroundIsType> type_;
};

}  // namespace mirt::rules::generic
