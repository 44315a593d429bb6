/*
 * Declares an abstract base that holds the amount under test and the block of records, then
 * generates its concrete rules with a macro. Each generated class differs only in which column of
 * a record and which payment kind its two overrides return.
 */
#pragma once

// An amount of "РССВ" is not below the sum, over the "Запись" records of "ИсчСтрахВзнос", of one
// payment kind in one column: "ВС.ЕФС-ОСС.1.37" to 1.40 and 1.51 to 1.54.

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_IschStraxVznos_Equal_ZapisList_Validator : public StaticValidator {
public:
    // The generated classes inherit this constructor, so they are all built from the same three
    // arguments. No separate id is taken; only the info goes to StaticValidator.
    Efs_oss_IschStraxVznos_Equal_ZapisList_Validator(ValidationInfo info,
                                                     ValidationObject validationObject,
                                                     Ref<model::IschStraxVznos> ischStraxVznos)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    ValidationResults validate() override;

protected:
    // The result is optional, which keeps a kind that was not filled in apart from a kind of 0.
    virtual OptDecimal getTypeViplata(const model::Viplata& viplata) const = 0;
    // Returns a reference into the given record. An override must therefore name a member, not a
    // temporary, and the result must not be used after the record is gone.
    virtual const Ref<model::Viplata>& getViplataAmount(const model::ZapisOss& zapis) const = 0;

    ValidationObject validationObject_;
    Ref<model::IschStraxVznos> ischStraxVznos_;
};

// The last two arguments are pasted in as member names, so a misspelt one fails to compile. The
// line for 1.52, with firstMonth and viplInv, yields overrides returning zapis.firstMonth and
// viplata.viplInv. The parameter names replace every matching token in the body, so no other
// identifier there may be called column or kind.
#define MIRT_OSS_ZAPIS_MEMBER(Class, column, kind)                                                                \
    class Class final : public Efs_oss_IschStraxVznos_Equal_ZapisList_Validator {                                 \
    public:                                                                                                       \
        using Efs_oss_IschStraxVznos_Equal_ZapisList_Validator::Efs_oss_IschStraxVznos_Equal_ZapisList_Validator; \
                                                                                                                  \
    protected:                                                                                                    \
        OptDecimal getTypeViplata(const model::Viplata& viplata) const override { return viplata.kind; }          \
        const Ref<model::Viplata>& getViplataAmount(const model::ZapisOss& zapis) const override {                \
            return zapis.column;                                                                                  \
        }                                                                                                         \
    };

// "БазаИсч" against "ВыплРаб"
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_37_Validator, snachala, viplRab)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_38_Validator, firstMonth, viplRab)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_39_Validator, secondMonth, viplRab)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_40_Validator, thirdMonth, viplRab)
// "СуммаИнв" and "СуммаВыплИн" against "ВыплИнв"
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_51_Validator, snachala, viplInv)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_52_Validator, firstMonth, viplInv)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_53_Validator, secondMonth, viplInv)
MIRT_OSS_ZAPIS_MEMBER(Efs_oss_1_54_Validator, thirdMonth, viplInv)

#undef MIRT_OSS_ZAPIS_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
