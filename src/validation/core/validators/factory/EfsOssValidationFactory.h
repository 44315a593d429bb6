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

    // ---- the taxable base "ОблБаза" (EfsOssValidationFactoryOblBase.cpp)
    using OblBaseRef = document::Ref<model::OblBase>;
    using PeriodRef = document::Ref<model::PeriodOss>;
    using BasicVedRef = document::Ref<model::BasicVed>;
    using SkeRef = document::Ref<model::Ske>;
    using CalculatedRef = document::Ref<model::Calculated>;
    using OptType = std::optional<std::int32_t>;
    using OptCode = std::optional<std::string>;

    OptionalValidator efs_oss_1_80_Validator(const ValidationObject& oblBase);
    OptionalValidator efs_oss_1_81_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_82_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_83_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_84_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_85_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const document::Ref<model::BazaOss>& baza, OptType oblBaseType);
    OptionalValidator efs_oss_1_86_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const document::Ref<model::BazaOss>& baza, OptType oblBaseType);
    OptionalValidator efs_oss_1_87_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_88_Validator(const ValidationObject& vo, OptType oblBaseType, const BasicVedRef& line);
    OptionalValidator efs_oss_1_89_Validator(const ValidationObject& snachalaTotal,
                                             const ValidationObject& threeMonthTotal, const OptCode& periodCode,
                                             OptType oblBaseType,
                                             const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_90_Validator(const ValidationObject& vo, const OptCode& periodCode, OptType oblBaseType,
                                             const BasicVedRef& line);
    OptionalValidator efs_oss_1_91_Validator(const ValidationObject& vo, OptType oblBaseType, const BasicVedRef& line);
    OptionalValidator efs_oss_1_92_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_93_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_94_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_95_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    OptionalValidator efs_oss_1_96_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    OptionalValidator efs_oss_1_97_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_98_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    OptionalValidator efs_oss_1_99_Validator(const ValidationObject& vo, const OblBaseRef& oblBase, const SkeRef& line);
    OptionalValidator efs_oss_1_100_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_101_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_102_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_103_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_109_Validator(const ValidationObject& summaInv,
                                              const std::optional<common::math::Decimal>& vsego);
    OptionalValidator efs_oss_1_110_Validator(const ValidationObject& vo, const OptCode& periodCode);
    OptionalValidator efs_oss_1_111_Validator(const ValidationObject& vo, const OptCode& periodCode);
    OptionalValidator efs_oss_1_112_Validator(const ValidationObject& vo, const PeriodRef& period,
                                              const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_113_Validator(const ValidationObject& vo, const PeriodRef& period,
                                              const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_118_Validator(const ValidationObject& oblBase);
    OptionalValidator efs_oss_1_129_Validator(const ValidationObject& oblBase);
    OptionalValidator efs_oss_1_130_Validator(const ValidationObject& line, const OblBaseRef& oblBase,
                                              const OptCode& okved);
    // ---- the other rules of the section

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
