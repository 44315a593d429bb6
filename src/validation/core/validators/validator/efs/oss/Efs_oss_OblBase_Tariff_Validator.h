#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// A tariff element of "РССВ" (the object) given beside an "ОблБаза" of the member's "Тип".
class Efs_oss_OblBase_Tariff_Validator : public StaticValidator {
public:
    Efs_oss_OblBase_Tariff_Validator(ValidationInfo info, ValidationObject validationObject,
                                     Ref<model::OblBase> oblBase)
        : StaticValidator(std::move(info)),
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

// "ВС.ЕФС-ОСС.1.63": none beside "Тип" 3.
class Efs_oss_1_63_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;

protected:
    std::int32_t oblBaseType() const override { return 3; }
};

// "ВС.ЕФС-ОСС.1.64": none beside "Тип" 1.
class Efs_oss_1_64_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;

protected:
    std::int32_t oblBaseType() const override { return 1; }
};

// "ВС.ЕФС-ОСС.1.131": none beside "Тип" 2; an absent element is no result.
class Efs_oss_1_131_Validator final : public Efs_oss_OblBase_Tariff_Validator {
public:
    using Efs_oss_OblBase_Tariff_Validator::Efs_oss_OblBase_Tariff_Validator;

protected:
    std::int32_t oblBaseType() const override { return 2; }
    bool absentPasses() const override { return false; }
};

}  // namespace validation::core::validators::validator::efs::oss
