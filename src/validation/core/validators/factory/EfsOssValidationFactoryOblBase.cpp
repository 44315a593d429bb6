#include "validation/core/validators/factory/EfsOssValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_100_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_101_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_102_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_103_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_109_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_110_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_111_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_112_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_113_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_118_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_129_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_130_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_80_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_81_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_82_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_83_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_84_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_85_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_86_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_87_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_88_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_89_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_90_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_91_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_92_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_93_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_94_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_95_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_96_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_97_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_98_Validator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_99_Validator.h"

// The rules of the taxable base "ОблБаза" of the contributions section.

namespace validation::core::validators::factory {

using namespace validator::efs::oss;
using O = infos::EfsOssValidationInfos;

namespace {

std::optional<std::string> codeOf(const EfsOssValidationFactory::PeriodRef& period) {
    return period ? period->code : std::nullopt;
}

std::optional<std::int32_t> typeOf(const EfsOssValidationFactory::OblBaseRef& oblBase) {
    return oblBase ? oblBase->oblBaseType : std::nullopt;
}

}  // namespace

OptionalValidator EfsOssValidationFactory::efs_oss_1_80_Validator(const ValidationObject& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_80);
    return make<Efs_oss_1_80_Validator>(std::move(info), true, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_81_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const OblBaseRef& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_81);
    return make<Efs_oss_1_81_Validator>(std::move(info), true, vo, codeOf(period), oblBase, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_82_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const OblBaseRef& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_82);
    return make<Efs_oss_1_82_Validator>(std::move(info), true, vo, codeOf(period), oblBase, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_83_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const OblBaseRef& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_83);
    return make<Efs_oss_1_83_Validator>(std::move(info), true, vo, codeOf(period), oblBase, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_84_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const OblBaseRef& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_84);
    return make<Efs_oss_1_84_Validator>(std::move(info), true, vo, codeOf(period), oblBase, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_85_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const document::Ref<model::BazaOss>& baza,
                                                                  OptType oblBaseType) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_85);
    return make<Efs_oss_1_85_Validator>(std::move(info), true, vo, codeOf(period), baza, oblBaseType);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_86_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                  const document::Ref<model::BazaOss>& baza,
                                                                  OptType oblBaseType) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_86);
    return make<Efs_oss_1_86_Validator>(std::move(info), true, vo, codeOf(period), baza, oblBaseType);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_87_Validator(const ValidationObject& vo, const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_87);
    return make<Efs_oss_1_87_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_88_Validator(const ValidationObject& vo, OptType oblBaseType,
                                                                  const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_88);
    return make<Efs_oss_1_88_Validator>(std::move(info), true, vo, typeList(), oblBaseType, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_89_Validator(const ValidationObject& snachalaTotal,
                                                                  const ValidationObject& threeMonthTotal,
                                                                  const OptCode& periodCode, OptType oblBaseType,
                                                                  const CalculatedRef& calculated) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_89);
    return make<Efs_oss_1_89_Validator>(std::move(info), true, snachalaTotal, threeMonthTotal, periodCode, oblBaseType,
                                        calculated);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_90_Validator(const ValidationObject& vo, const OptCode& periodCode,
                                                                  OptType oblBaseType, const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_90);
    return make<Efs_oss_1_90_Validator>(std::move(info), true, vo, periodCode, oblBaseType, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_91_Validator(const ValidationObject& vo, OptType oblBaseType,
                                                                  const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_91);
    return make<Efs_oss_1_91_Validator>(std::move(info), true, vo, oblBaseType, line, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_92_Validator(const ValidationObject& vo, const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_92);
    return make<Efs_oss_1_92_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_93_Validator(const ValidationObject& vo, const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_93);
    return make<Efs_oss_1_93_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_94_Validator(const ValidationObject& vo, const BasicVedRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_94);
    return make<Efs_oss_1_94_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_95_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                                                  const PeriodRef& period, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_95);
    return make<Efs_oss_1_95_Validator>(std::move(info), true, vo, oblBase, period, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_96_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                                                  const PeriodRef& period, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_96);
    return make<Efs_oss_1_96_Validator>(std::move(info), true, vo, typeOf(oblBase), codeOf(period), line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_97_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                                                  const PeriodRef& period,
                                                                  const CalculatedRef& calculated) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_97);
    return make<Efs_oss_1_97_Validator>(std::move(info), true, vo, oblBase, period, calculated);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_98_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                                                  const PeriodRef& period, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_98);
    return make<Efs_oss_1_98_Validator>(std::move(info), true, vo, typeOf(oblBase), codeOf(period), line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_99_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                                                  const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_99);
    return make<Efs_oss_1_99_Validator>(std::move(info), true, vo, typeOf(oblBase), line, typeList());
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_100_Validator(const ValidationObject& vo, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_100);
    return make<Efs_oss_1_100_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_101_Validator(const ValidationObject& vo, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_101);
    return make<Efs_oss_1_101_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_102_Validator(const ValidationObject& vo, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_102);
    return make<Efs_oss_1_102_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_103_Validator(const ValidationObject& vo, const SkeRef& line) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_103);
    return make<Efs_oss_1_103_Validator>(std::move(info), true, vo, line);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_109_Validator(const ValidationObject& summaInv,
                                                                   const std::optional<common::math::Decimal>& vsego) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_109);
    return make<Efs_oss_1_109_Validator>(std::move(info), true, summaInv, vsego);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_110_Validator(const ValidationObject& vo,
                                                                   const OptCode& periodCode) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_110);
    return make<Efs_oss_1_110_Validator>(std::move(info), true, vo, periodCode);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_111_Validator(const ValidationObject& vo,
                                                                   const OptCode& periodCode) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_111);
    return make<Efs_oss_1_111_Validator>(std::move(info), true, vo, periodCode);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_112_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                   const CalculatedRef& calculated) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_112);
    return make<Efs_oss_1_112_Validator>(std::move(info), true, vo, codeOf(period), calculated);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_113_Validator(const ValidationObject& vo, const PeriodRef& period,
                                                                   const CalculatedRef& calculated) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_113);
    return make<Efs_oss_1_113_Validator>(std::move(info), true, vo, codeOf(period), calculated);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_118_Validator(const ValidationObject& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_118);
    return make<Efs_oss_1_118_Validator>(std::move(info), true, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_129_Validator(const ValidationObject& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_129);
    return make<Efs_oss_1_129_Validator>(std::move(info), true, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_130_Validator(const ValidationObject& line,
                                                                   const OblBaseRef& oblBase, const OptCode& okved) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_130);
    return make<Efs_oss_1_130_Validator>(std::move(info), true, line, oblBase, okved);
}

}  // namespace validation::core::validators::factory
