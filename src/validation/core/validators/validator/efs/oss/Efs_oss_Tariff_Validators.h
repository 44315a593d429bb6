#pragma once

// Tariffs of "РССВ": "ВС.ЕФС-ОСС.1.60" (the resulting tariff follows from the other three) and
// 1.63, 1.64, 1.131 (no tariff of "РССВ" beside an "ОблБаза" of "Тип" 3, 1 and 2).

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_1_60_Validator final : public StaticValidator {
public:
    Efs_oss_1_60_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)), rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_60_Validator"; }

    // tariff × (1 − discount/100 + surcharge/100); each share and the product to three places,
    // halves away from zero.
    static Decimal getResult(const Decimal& discount, const Decimal& surcharge, const Decimal& tariff);
    static const Decimal ONE_HUNDRED;

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

// A tariff element of "РССВ" (the object) given beside an "ОблБаза" of the member's "Тип".
class Efs_oss_OblBase_Tariff_Validator : public StaticValidator {
public:
    Efs_oss_OblBase_Tariff_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                                     Ref<model::OblBase> oblBase)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)) {}
    ValidationResults validate() override;

protected:
    virtual std::int32_t oblBaseType() const = 0;
    // Whether an absent element is a pass (true) or no result (false, tested before the base).
    virtual bool absentPasses() const { return true; }

    ValidationObject validationObject_;
    Ref<model::OblBase> oblBase_;
};

class Efs_oss_1_63_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;
    std::string_view className() const override { return "Efs_oss_1_63_Validator"; }

protected:
    std::int32_t oblBaseType() const override { return 3; }
};

class Efs_oss_1_64_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;
    std::string_view className() const override { return "Efs_oss_1_64_Validator"; }

protected:
    std::int32_t oblBaseType() const override { return 1; }
};

class Efs_oss_1_131_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;
    std::string_view className() const override { return "Efs_oss_1_131_Validator"; }

protected:
    std::int32_t oblBaseType() const override { return 2; }
    bool absentPasses() const override { return false; }
};

}  // namespace validation::core::validators::validator::efs::oss
