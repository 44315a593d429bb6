#pragma once

// "ВС.ЕФС-ОСС.1.1" and 1.2: the lines a taxable base of one "Тип" must have.

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// Silent for other types; one error on "ОблБаза" when the lines do not fit the type.
class Efs_oss_OblBase_Type_Validator : public StaticValidator {
public:
    Efs_oss_OblBase_Type_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

protected:
    virtual std::int32_t oblBaseType() const = 0;
    virtual bool linesFit(const model::OblBase& oblBase) const = 0;
    static std::size_t count(const auto& list) { return list ? list->size() : 0; }

    ValidationObject validationObject_;
};

// Тип 1: one "ОсновнойВЭД" and some "СКЕ".
class Efs_oss_1_1_Validator final : public Efs_oss_OblBase_Type_Validator {
public:
    using Efs_oss_OblBase_Type_Validator::Efs_oss_OblBase_Type_Validator;

protected:
    std::int32_t oblBaseType() const override { return 1; }
    bool linesFit(const model::OblBase& b) const override { return count(b.basicVedList) == 1 && count(b.skeList) > 0; }
};

// Тип 3: "ОсновнойВЭД" lines and no "СКЕ".
class Efs_oss_1_2_Validator final : public Efs_oss_OblBase_Type_Validator {
public:
    using Efs_oss_OblBase_Type_Validator::Efs_oss_OblBase_Type_Validator;

protected:
    std::int32_t oblBaseType() const override { return 3; }
    bool linesFit(const model::OblBase& b) const override {
        return b.basicVedList.has_value() && count(b.skeList) == 0;
    }
};

}  // namespace validation::core::validators::validator::efs::oss
