#include "validation/core/validators/factory/EfsOssValidationFactory.h"

#include "validation/core/validators/infos/EfsOssValidationInfos.h"
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using O = infos::EfsOssValidationInfos;
using Month = std::optional<common::math::Decimal> model::AmountForPeriods::*;

namespace {

std::vector<Decimal> monthTerms(const model::Rssv* rssv, Month month) {
    if (!rssv || !rssv->nonRefundableAmounts || !rssv->baseCalculus) return {};
    const auto& a = (*rssv->nonRefundableAmounts).*month;
    const auto& b = (*rssv->baseCalculus).*month;
    if (!a || !b) return {};
    return {*a, *b};
}

}  // namespace

Efs_oss_1_15_Validator::Efs_oss_1_15_Validator(std::string id, ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(id), std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::firstMonth)) {}
Efs_oss_1_16_Validator::Efs_oss_1_16_Validator(std::string id, ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(id), std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::secondMonth)) {}
Efs_oss_1_17_Validator::Efs_oss_1_17_Validator(std::string id, ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(id), std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::thirdMonth)) {}

OptionalValidator EfsOssValidationFactory::efs_oss_1_9_Validator(const ValidationObject& amount) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_9);
    return make<CompareTwoValuesValidator>(info, true, amount, std::any(Decimal{}));
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_18_Validator(const ValidationObject& amount) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_18);
    return make<CompareTwoValuesValidator>(info, true, amount, std::any(Decimal{}));
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_21_Validator(const ValidationObject& amount) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_21);
    return make<CompareTwoValuesValidator>(info, true, amount, std::any(Decimal{}));
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_116_Validator(const ValidationObject& count,
                                                                   std::optional<std::int32_t> bound) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_116);
    return make<CompareTwoValuesValidator>(info, true, count, bound ? std::any(*bound) : std::any{});
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_15_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_15);
    return make<Efs_oss_1_15_Validator>(info, true, amount, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_16_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_16);
    return make<Efs_oss_1_16_Validator>(info, true, amount, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_17_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_17);
    return make<Efs_oss_1_17_Validator>(info, true, amount, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_128_Validator(const ValidationObject& fillingDate,
                                                                   const std::optional<validators::QvRequest>& builder) {
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_128);
    return make<request::UnregistrationDateValidator>(info, true, fillingDate, builder);
}

}  // namespace validation::core::validators::factory
