/*
 * Gives ten rules one common validate() and lets each subclass supply two things: where the target
 * comes from and how the value must relate to it. validate() asks getTargetOssAmount() first and
 * calls checkMainCondition() only with a target that exists. A macro generates the subclasses and
 * is undefined at the end, so that it does not leak into including files.
 */
#pragma once

// A column of "РССВ" against the same column of "ОблБаза"/"Всего"/"База": "БазаИсч" is at least
// its "Всего" ("ВС.ЕФС-ОСС.1.29" to 1.33), "СуммаИнв" equals its "СуммаИнв" (1.46 to 1.50).

#include <set>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_BazaIsch_OblBaza_Month_Validator : public StaticValidator {
public:
    // The "Тип" values of "ОблБаза" the rules apply to.
    static inline const std::set<std::int32_t> CORRECT_TYPES{1, 2, 3};

    Efs_oss_BazaIsch_OblBaza_Month_Validator(ValidationInfo info, ValidationObject validationObject,
                                             Ref<model::OblBase> oblBase)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)) {}
    ValidationResults validate() override;

protected:
    // Called with both amounts present, so overrides need no check for absence.
    virtual bool checkMainCondition(const Decimal& value, const Decimal& target) const = 0;
    // Returning std::nullopt makes validate() fail, so an override has to return zero itself where
    // absence counts as zero.
    virtual OptDecimal getTargetOssAmount(const model::BazaOss& base) const = 0;

    // "Всего" of a column, or its "СуммаИнв" with zero for an absent one.
    static OptDecimal total(const Ref<model::OssAmount>& column) { return column ? column->vsego : std::nullopt; }
    // An absent column stays absent and so fails the rule, but a present column without summaInv
    // counts as 0, and a value of 0 then passes.
    static OptDecimal disabled(const Ref<model::OssAmount>& column) {
        if (!column) return std::nullopt;
        return column->summaInv ? *column->summaInv : Decimal{};
    }

    ValidationObject validationObject_;
    // Null means that the rule does not apply.
    Ref<model::OblBase> oblBase_;
};

// The arguments are pasted as text into the bodies: target must be written in terms of base, and
// condition in terms of value and t. The second parameter is called t because the word target
// would itself be replaced by the macro argument.
#define MIRT_OSS_OBLBASE_MEMBER(Class, target, condition)                                                    \
    class Class final : public Efs_oss_BazaIsch_OblBaza_Month_Validator {                                    \
    public:                                                                                                  \
        using Efs_oss_BazaIsch_OblBaza_Month_Validator::Efs_oss_BazaIsch_OblBaza_Month_Validator;            \
                                                                                                             \
    protected:                                                                                               \
        bool checkMainCondition(const Decimal& value, const Decimal& t) const override { return condition; } \
        OptDecimal getTargetOssAmount(const model::BazaOss& base) const override { return target; }          \
    };

// With a target of 90, a value of 100 passes these five lower-bound rules but would fail the five
// equality rules after them.
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_29_Validator, total(base.snachala), value >= t)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_30_Validator, total(base.naKonec), value >= t)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_31_Validator, total(base.firstMonth), value >= t)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_32_Validator, total(base.secondMonth), value >= t)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_33_Validator, total(base.thirdMonth), value >= t)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_46_Validator, disabled(base.snachala), value.compareTo(t) == 0)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_47_Validator, disabled(base.naKonec), value.compareTo(t) == 0)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_48_Validator, disabled(base.firstMonth), value.compareTo(t) == 0)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_49_Validator, disabled(base.secondMonth), value.compareTo(t) == 0)
MIRT_OSS_OBLBASE_MEMBER(Efs_oss_1_50_Validator, disabled(base.thirdMonth), value.compareTo(t) == 0)

#undef MIRT_OSS_OBLBASE_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
