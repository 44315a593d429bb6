/*
 * Recomputes a contribution from base and rate and compares it with the declared value, for
 * reports without a base section and without a separate contribution block. The two validators
 * split such reports by the lgota flag, so at most one of them judges a given report. Each
 * validate() confirms that the rate exists before calling its calculation, which dereferences it
 * unchecked.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Absent_OblBase_Validators.h"

namespace validation::core::validators::validator::efs::oss {

const Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::ONE_HUNDRED = Decimal::of(100);
const Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::ZERO_SIX = Decimal::parse("0.6");
const Decimal Efs_oss_Absent_OblBase_Lgota_True_Validator::ONE_HUNDRED = Decimal::of(100);
const Decimal Efs_oss_Absent_OblBase_Lgota_True_Validator::ZERO_SIX = Decimal::parse("0.6");

namespace {

// An absent flag counts as false and so falls to the Lgota_False validator.
bool lgotaOf(const model::Rssv& rssv) { return rssv.lgota.value_or(false); }

// A missing block gives zero, while a missing column in an existing block stays absent;
// getBigDecimal() turns that into zero too.
OptDecimal columnOr0(const Ref<model::AmountForPeriods>& block, OptDecimal model::AmountForPeriods::*amount) {
    if (!block) return Decimal{};
    return (*block).*amount;
}

bool withinOne(const Decimal& a, const Decimal& b) { return (a - b).abs() <= Decimal::of(1); }

}  // namespace

// Base 100000, disabled part 20000 and rate 0.2 give 160 + 0.6 × 40 = 184.
Decimal Efs_oss_Absent_OblBase_Lgota_False_Validator::getBigDecimal(const model::Rssv& rssv) const {
    const Decimal& t = *rssv.finalInsuranceRate;
    const Decimal b = columnOr0(rssv.baseCalculus, row_.amount).value_or(Decimal{});
    const Decimal i = columnOr0(rssv.amountDisable, row_.amount).value_or(Decimal{});
    const Decimal p1 = ((b - i) * t).divide(ONE_HUNDRED, 3, RoundingMode::HALF_UP);
    const Decimal p2 = (i * t).divide(ONE_HUNDRED, 3, RoundingMode::HALF_UP);
    return p1 + ZERO_SIX * p2;
}

ValidationResults Efs_oss_Absent_OblBase_Lgota_False_Validator::validate() {
    if (!rssv_ || rssv_->oblBase || ischStraxVznos_) return {};
    if (lgotaOf(*rssv_)) return {};
    if (!rssv_->finalInsuranceRate) return {};
    const auto* v = decimalOf(validationObject_);
    if (!v) return {};
    const Decimal c = getBigDecimal(*rssv_);
    const Decimal r = v->setScale(0, RoundingMode::HALF_UP);
    // Accepts more than withinOne() does: 185.49 against 184.01 rounds to 185, the ceiling, and
    // passes although they differ by 1.48.
    if (r.compareTo(c.setScale(0, RoundingMode::CEILING)) == 0 || r.compareTo(c.setScale(0, RoundingMode::FLOOR)) == 0)
        return passed(info_);
    return judged(withinOne(*v, c), validationObject_, info_);
}

// The factor covers the whole base, with no disabled part split off: base 50000 and rate 0.2 give
// 0.6 × 100 = 60.
OptDecimal Efs_oss_Absent_OblBase_Lgota_True_Validator::getBigDecimalResult(const model::Rssv& rssv) const {
    if (!rssv.baseCalculus) return std::nullopt;
    const auto& b = (*rssv.baseCalculus).*row_.amount;
    if (!b) return std::nullopt;
    const Decimal m = *b * *rssv.finalInsuranceRate;
    const Decimal d = m.divide(ONE_HUNDRED, m.scale(), RoundingMode::HALF_UP);
    return ZERO_SIX * d;
}

ValidationResults Efs_oss_Absent_OblBase_Lgota_True_Validator::validate() {
    if (!rssv_ || rssv_->oblBase || ischStraxVznos_) return {};
    if (!lgotaOf(*rssv_)) return {};
    // A missing rate fails here, whereas the Lgota_False validator returns no result.
    if (!rssv_->finalInsuranceRate) return failed(validationObject_, info_);
    const auto* v = decimalOf(validationObject_);
    const auto c = getBigDecimalResult(*rssv_);
    if (!v || !c) return {};
    return judged(withinOne(*v, *c), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
