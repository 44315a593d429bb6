#include "rules/oss/Efs_oss_1_119_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_119_Validator::validate() {
    const auto* text = textOf(validationObject_);
    const auto year = text ? integerOf(*text) : std::nullopt;
    if (!year) return {};
    const int current = static_cast<int>(todayOf(today_).year());
    if (*year < 2023 || *year > current) return failed(validationObject_, info_);
    return {};
}

}  // namespace mirt::rules::oss
