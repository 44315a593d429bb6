/*
 * Recomputes the contribution of one column from the base and the rate and compares the reported
 * value with it. The two classes split reports by lgota, an absent one counting as false, so at
 * most one of them judges a given report. Both stay silent when a taxable base or ischStraxVznos
 * is present.
 */
#include "rules/oss/Efs_oss_Absent_OblBase_Validators.h"

namespace mirt::rules::oss {

const oblbase::Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::ONE_HUNDRED = oblbase::Decimal::of(100);
const oblbase::Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::ZERO_SIX = oblbase::Decimal::parse("0.6");
const oblbase::Decimal Efs_oss_Absent_OblBase_Lgota_True_Validator::ONE_HUNDRED = oblbase::Decimal::of(100);
const oblbase::Decimal Efs_oss_Absent_OblBase_Lgota_True_Validator::ZERO_SIX = oblbase::Decimal::parse("0.6");

namespace {

bool lgotaOf(const model::Rssv& rssv) { return rssv.lgota.value_or(false); }

// A missing block gives zero, but a missing column in a present block stays empty; the caller adds
// value_or to make that zero as well.
oblbase::OptDecimal columnOr0(const oblbase::Ref<model::AmountForPeriods>& block,
                              oblbase::OptDecimal model::AmountForPeriods::*amount) {
    if (!block) return oblbase::Decimal{};
    return (*block).*amount;
}

// The limit is inclusive: 10 against 11 passes, 10 against 11.01 does not.
bool withinOne(const oblbase::Decimal& a, const oblbase::Decimal& b) {
    return (a - b).abs() <= oblbase::Decimal::of(1);
}

}  // namespace

oblbase::Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::getBigDecimal(const model::Rssv& rssv) const {
    const oblbase::Decimal& t = *rssv.finalInsuranceRate;
    const oblbase::Decimal b = columnOr0(rssv.baseCalculus, row_.amount).value_or(oblbase::Decimal{});
    const oblbase::Decimal i = columnOr0(rssv.amountDisable, row_.amount).value_or(oblbase::Decimal{});
    // With base 1000, disabled amount 200 and rate 0.2 this gives 1.600, p2 gives 0.400, and the
    // result is 1.84.
    const oblbase::Decimal p1 = ((b - i) * t).divide(ONE_HUNDRED, 3, oblbase::RoundingMode::HALF_UP);
    const oblbase::Decimal p2 = (i * t).divide(ONE_HUNDRED, 3, oblbase::RoundingMode::HALF_UP);
    return p1 + ZERO_SIX * p2;
}

framework::ValidationResults Efs_oss_Absent_OblBase_Lgota_False_Validator::validate() {
    if (!rssv_ || rssv_->oblBase || ischStraxVznos_) return {};
    if (lgotaOf(*rssv_)) return {};
    if (!rssv_->finalInsuranceRate) return {};
    const auto* v = oblbase::decimalOf(validationObject_);
    if (!v) return {};
    const oblbase::Decimal c = getBigDecimal(*rssv_);
    const oblbase::Decimal r = v->setScale(0, oblbase::RoundingMode::HALF_UP);
    // This test can accept a gap above 1: a value of 11.40 rounds to 11 and meets 10.10 rounded
    // up, though they differ by 1.30.
    if (r.compareTo(c.setScale(0, oblbase::RoundingMode::CEILING)) == 0 ||
        r.compareTo(c.setScale(0, oblbase::RoundingMode::FLOOR)) == 0)
        return passed(info_);
    return oblbase::judged(withinOne(*v, c), validationObject_, info_);
}

oblbase::OptDecimal Efs_oss_Absent_OblBase_Lgota_True_Validator::getBigDecimalResult(const model::Rssv& rssv) const {
    if (!rssv.baseCalculus) return std::nullopt;
    const auto& b = (*rssv.baseCalculus).*row_.amount;
    if (!b) return std::nullopt;
    // The rate is dereferenced unchecked, so validate must test it first. Base 1000 and rate 0.2
    // give 200, then 2, then 1.2.
    const oblbase::Decimal m = *b * *rssv.finalInsuranceRate;
    const oblbase::Decimal d = m.divide(ONE_HUNDRED, m.scale(), oblbase::RoundingMode::HALF_UP);
    return ZERO_SIX * d;
}

framework::ValidationResults Efs_oss_Absent_OblBase_Lgota_True_Validator::validate() {
    if (!rssv_ || rssv_->oblBase || ischStraxVznos_) return {};
    if (!lgotaOf(*rssv_)) return {};
    // Here a missing rate is an error, not silence, and it is tested before the value, so it is
    // reported even when the value is absent.
    if (!rssv_->finalInsuranceRate) return failed(validationObject_, info_);
    const auto* v = oblbase::decimalOf(validationObject_);
    const auto c = getBigDecimalResult(*rssv_);
    if (!v || !c) return {};
    return oblbase::judged(withinOne(*v, *c), validationObject_, info_);
}

}  // namespace mirt::rules::oss
