#include "rules/oss/Efs_oss_1_120_Validator.h"

namespace mirt::rules::oss {

std::optional<values::LocalDate> Efs_oss_1_120_Validator::periodStart(const model::PeriodOss& period) {
    const auto year = integerOf(period.year);
    const auto code = integerOf(period.code);
    if (!year || !code) return std::nullopt;
    const int month = *code < 6 ? 1 : *code - 2;
    if (month < 1 || month > 12) return std::nullopt;
    return values::makeDate(*year, static_cast<unsigned>(month), 1);
}

framework::ValidationResults Efs_oss_1_120_Validator::validate() {
    const auto* period = blockOf<model::PeriodOss>(validationObject_);
    if (!period) return {};
    const auto start = periodStart(**period);
    if (!start) return {};
    if (todayOf(today_) < *start) return failed(validationObject_, info_);
    return {};
}

}  // namespace mirt::rules::oss
