#pragma once

// Checks of the ТУ, ОУТ, ИС and ВЛ blocks of preferential-service entries, hours included.

#include <optional>

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

using StajId = std::optional<std::int64_t>;

// Common fields of the entry-block rules.
class StajBlockValidator : public framework::StaticValidator {
public:
    StajBlockValidator(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                       StajId stajId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          stajId_(stajId) {}

protected:
    framework::ValidationResults error() const;
    framework::ValidationObject value_;
    framework::Person person_;
    StajId stajId_;
};

// "ВСЗЛ.СТАЖ.1.11": no two ТУ bases of a period alike.
class BasisTuTypeValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    framework::ValidationResults validate() override;
};

// "ВСЗЛ.СТАЖ.1.13": no two ВЛ bases of a period alike.
class VlForDnpTypeValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    framework::ValidationResults validate() override;
};

// "ВСЗЛ.ТУ.1.3": no coefficient with the bases СЕЛО, Ч31, Ч33 to Ч36.
class CoefficientGroundValidator final : public StajBlockValidator {
public:
    CoefficientGroundValidator(framework::ValidationInfo info, framework::ValidationObject value,
                               framework::Person person, StajId stajId, std::optional<model::BasisTuType> basisTuType)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId), basisTuType_(basisTuType) {}
    framework::ValidationResults validate() override;

private:
    std::optional<model::BasisTuType> basisTuType_;
};

// "ВСЗЛ.ВЛ.1.2": a ВЛ calendar block only with 27-15 or ИТС, and not all zero.
class NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator final : public StajBlockValidator {
public:
    NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                                    framework::Person person, StajId stajId,
                                                    std::optional<model::VlForDnpType> dnpType)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId), dnpType_(dnpType) {}
    framework::ValidationResults validate() override;

private:
    std::optional<model::VlForDnpType> dnpType_;
};

// "ВСЗЛ.ВЛ.1.1": a ВЛ block is not empty.
class Efs_Vszl_Vl_1_1_Validator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    framework::ValidationResults validate() override;
};

// "ВСЗЛ.ОУТ.1.1": an ОУТ block is not empty.
class OutNotEmptyValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    framework::ValidationResults validate() override;
};

// "ВСЗЛ.ВЧ.1.1": hours or minutes not zero.
class PeriodInHoursValidator final : public framework::StaticValidator {
public:
    PeriodInHoursValidator(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                           bool extended)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          extended_(extended) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    framework::Person person_;
    bool extended_;
};

// "ВСЗЛ.ВЧ.1.5": hours not above 8760.
class HoursLess8760Validator final : public StajBlockValidator {
public:
    static constexpr std::int32_t HOURS_LIMIT = 8760;
    HoursLess8760Validator(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                           bool extended, StajId stajId)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId), extended_(extended) {}
    framework::ValidationResults validate() override;

private:
    bool extended_;
};

// "ВСЗЛ.ВЧ.1.3": ИС hours only with an ОУТ block and the ground ВОДОЛАЗ.
class PeriodInHoursValidatorWithOutAndGroundIsType final : public StajBlockValidator {
public:
    PeriodInHoursValidatorWithOutAndGroundIsType(framework::ValidationInfo info, framework::ValidationObject value,
                                                 framework::Person person, bool extended, StajId stajId,
                                                 std::optional<model::GroundIsType> type, model::Ref<model::Out> out)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId),
          extended_(extended),
          type_(type),
          out_(std::move(out)) {}
    framework::ValidationResults validate() override;

private:
    bool extended_;
    std::optional<model::GroundIsType> type_;
    model::Ref<model::Out> out_;
};

// "ВСЗЛ.ВЛ.1.16": a ВЛ block of basis 27-15 has neither hours nor a rate share.
class VlForDnpPeriodInHoursAndNotBidShareValidator final : public framework::BasicValidatorVlForDnp {
public:
    VlForDnpPeriodInHoursAndNotBidShareValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                                 framework::Person person, StajId stajId)
        : framework::BasicValidatorVlForDnp(std::move(info), std::move(value), std::move(person)), stajId_(stajId) {}

protected:
    framework::ValidationResults validateForVlForDnp() override;

private:
    StajId stajId_;
};

}  // namespace mirt::rules::generic
