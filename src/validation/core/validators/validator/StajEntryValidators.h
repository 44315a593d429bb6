#pragma once

// Checks of the ТУ, ОУТ, ИС and ВЛ blocks of preferential-service entries, hours included.

#include <optional>

#include "validation/core/validators/BasicValidators.h"

namespace validation::core::validators::validator {

using StajId = std::optional<std::int64_t>;

// Common fields of the entry-block rules.
class StajBlockValidator : public StaticValidator {
public:
    StajBlockValidator(ValidationInfo info, ValidationObject value, Person person, StajId stajId)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          stajId_(stajId) {}

protected:
    ValidationResults error() const;
    ValidationObject value_;
    Person person_;
    StajId stajId_;
};

// "ВСЗЛ.СТАЖ.1.11": no two ТУ bases of a period alike.
class BasisTuTypeValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    ValidationResults validate() override;
};

// "ВСЗЛ.СТАЖ.1.13": no two ВЛ bases of a period alike.
class VlForDnpTypeValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    ValidationResults validate() override;
};

// "ВСЗЛ.ТУ.1.3": no coefficient with the bases СЕЛО, Ч31, Ч33 to Ч36.
class CoefficientGroundValidator final : public StajBlockValidator {
public:
    CoefficientGroundValidator(ValidationInfo info, ValidationObject value, Person person,
                               StajId stajId, std::optional<staj::BasisTuType> basisTuType)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId),
          basisTuType_(basisTuType) {}
    ValidationResults validate() override;

private:
    std::optional<staj::BasisTuType> basisTuType_;
};

// "ВСЗЛ.ВЛ.1.2": a ВЛ calendar block only with 27-15 or ИТС, and not all zero.
class NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator final : public StajBlockValidator {
public:
    NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator(ValidationInfo info, ValidationObject value,
                                                    Person person, StajId stajId,
                                                    std::optional<staj::VlForDnpType> dnpType)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId),
          dnpType_(dnpType) {}
    ValidationResults validate() override;

private:
    std::optional<staj::VlForDnpType> dnpType_;
};

// "ВСЗЛ.ВЛ.1.1": a ВЛ block is not empty.
class Efs_Vszl_Vl_1_1_Validator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    ValidationResults validate() override;
};

// "ВСЗЛ.ОУТ.1.1": an ОУТ block is not empty.
class OutNotEmptyValidator final : public StajBlockValidator {
public:
    using StajBlockValidator::StajBlockValidator;
    ValidationResults validate() override;
};

// "ВСЗЛ.ВЧ.1.1": hours or minutes not zero.
class PeriodInHoursValidator final : public StaticValidator {
public:
    PeriodInHoursValidator(ValidationInfo info, ValidationObject value, Person person, bool extended)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          extended_(extended) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    Person person_;
    bool extended_;
};

// "ВСЗЛ.ВЧ.1.5": hours not above 8760.
class HoursLess8760Validator final : public StajBlockValidator {
public:
    static constexpr std::int32_t HOURS_LIMIT = 8760;
    HoursLess8760Validator(ValidationInfo info, ValidationObject value, Person person, bool extended,
                           StajId stajId)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId),
          extended_(extended) {}
    ValidationResults validate() override;

private:
    bool extended_;
};

// "ВСЗЛ.ВЧ.1.3": ИС hours only with an ОУТ block and the ground ВОДОЛАЗ.
class PeriodInHoursValidatorWithOutAndGroundIsType final : public StajBlockValidator {
public:
    PeriodInHoursValidatorWithOutAndGroundIsType(ValidationInfo info, ValidationObject value,
                                                 Person person, bool extended, StajId stajId,
                                                 std::optional<staj::GroundIsType> type,
                                                 document::Ref<document::Out> out)
        : StajBlockValidator(std::move(info), std::move(value), std::move(person), stajId),
          extended_(extended),
          type_(type),
          out_(std::move(out)) {}
    ValidationResults validate() override;

private:
    bool extended_;
    std::optional<staj::GroundIsType> type_;
    document::Ref<document::Out> out_;
};

// "ВСЗЛ.ВЛ.1.16": a ВЛ block of basis 27-15 has neither hours nor a rate share.
class VlForDnpPeriodInHoursAndNotBidShareValidator final : public BasicValidatorVlForDnp {
public:
    VlForDnpPeriodInHoursAndNotBidShareValidator(ValidationInfo info, ValidationObject value,
                                                 Person person, StajId stajId)
        : BasicValidatorVlForDnp(std::move(info), std::move(value), std::move(person)),
          stajId_(stajId) {}

protected:
    ValidationResults validateForVlForDnp() override;

private:
    StajId stajId_;
};

}  // namespace validation::core::validators::validator
