#pragma once

#include "validation/core/document/efs1/structure/OssEfsModel.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/QvRequest.h"
#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/CompareValidators.h"

namespace validation::core::validators::factory {

// "ВС.ЕФС-ОСС.1.15" to 1.17: a month's payments equal its non-taxable amount plus its base.
class Efs_oss_1_15_Validator final : public validator::CompareValueAndSumValidator {
public:
    Efs_oss_1_15_Validator(std::string id, ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
    std::string_view className() const override { return "Efs_oss_1_15_Validator"; }
};
class Efs_oss_1_16_Validator final : public validator::CompareValueAndSumValidator {
public:
    Efs_oss_1_16_Validator(std::string id, ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
    std::string_view className() const override { return "Efs_oss_1_16_Validator"; }
};
class Efs_oss_1_17_Validator final : public validator::CompareValueAndSumValidator {
public:
    Efs_oss_1_17_Validator(std::string id, ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
    std::string_view className() const override { return "Efs_oss_1_17_Validator"; }
};

// Rules of the contributions section; the generic ones are made here, the section ones are still to come.
class EfsOssValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator efs_oss_1_9_Validator(const ValidationObject& amount);
    OptionalValidator efs_oss_1_18_Validator(const ValidationObject& amount);
    OptionalValidator efs_oss_1_21_Validator(const ValidationObject& amount);
    OptionalValidator efs_oss_1_116_Validator(const ValidationObject& count, std::optional<std::int32_t> bound);
    OptionalValidator efs_oss_1_15_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    OptionalValidator efs_oss_1_16_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    OptionalValidator efs_oss_1_17_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    OptionalValidator efs_oss_1_128_Validator(const ValidationObject& fillingDate,
                                              const std::optional<validators::QvRequest>& builder);
};

}  // namespace validation::core::validators::factory
