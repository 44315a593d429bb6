/*
 * Judges single values of the title page and the report as a whole. Three rules share
 * classifierCodeStated() and differ only in the employer field they pass as a member pointer; the
 * others test the filling date, the filled sections and the category code. When the object a rule
 * needs is absent, it returns an empty result set.
 */
#include "rules/header/Efs1TitlePageValidators.h"

#include <chrono>

#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::header {

namespace {

using Code = std::optional<std::string> InsurerEfs::*;

// A missing count or employer counts as no public-service pay: nothing to demand.
framework::ValidationResults classifierCodeStated(const framework::ValidationObject& vo,
                                                  const framework::ValidationInfo& info, const Ref<Efs1>& efs1,
                                                  Code code) {
    if (!efs1 || efs1->quantityPersonSzpgos.value_or(0) < 1 || !efs1->employer) return {};
    if ((*efs1->employer).*code) return framework::UtilsValidator::getCorrectValidationResult(info);
    return framework::UtilsValidator::getValidationResults(vo, info, std::nullopt);
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): "ИНН"
// takes 6 bytes and counts as 3.
std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

framework::ValidationResults Efs1_1_1_Validator::validate() {
    return classifierCodeStated(validationObject_, info_, efs1_, &InsurerEfs::okfs);
}

framework::ValidationResults Efs1_1_2_Validator::validate() {
    return classifierCodeStated(validationObject_, info_, efs1_, &InsurerEfs::okogu);
}

framework::ValidationResults Efs1_1_3_Validator::validate() {
    return classifierCodeStated(validationObject_, info_, efs1_, &InsurerEfs::okpo);
}

LocalDate Efs1_1_4_Validator::todayUtcPlus3() {
    // The shift must come before the cut to whole days: 22:30 UTC on 1 March becomes 01:30 on 2
    // March.
    const auto now = std::chrono::system_clock::now() + std::chrono::hours(3);
    return LocalDate{std::chrono::floor<std::chrono::days>(now)};
}

framework::ValidationResults Efs1_1_4_Validator::validate() {
    const auto* date = validationObject_.get<LocalDate>();
    if (!date) return {};
    // A clock passed to the constructor replaces the system time, which makes the window
    // repeatable.
    const LocalDate today = today_ ? today_() : todayUtcPlus3();
    // Adding the day on sys_days carries over month and year ends, so 31 December is followed by 1
    // January.
    const LocalDate tomorrow{std::chrono::sys_days{today} + std::chrono::days{1}};
    // Both ends are allowed: if today is 10 March, 11 March passes and 12 March fails.
    if (*date > tomorrow || *date < year_2023)
        return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

framework::ValidationResults Efs1_1_7_Validator::validate() {
    const auto* efs1 = validationObject_.get<Ref<Efs1>>();
    if (!efs1 || !*efs1) return {};
    const Efs1& r = **efs1;
    // The presence of szv alone does not count; it needs dsvList or dnpEfs. An absent person count
    // is taken as 0.
    const bool filled = r.quantityPersonTd.value_or(0) >= 1 || r.quantityPersonStaj.value_or(0) >= 1 ||
                        r.quantityPersonSzpgos.value_or(0) >= 1 || (r.szv && (r.szv->dsvList || r.szv->dnpEfs)) ||
                        r.oss;
    if (filled) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
}

framework::ValidationResults Efs1_1_14_Validator::validate() {
    const auto* inn = validationObject_.get<std::string>();
    // Any other length is outside this rule and gives no result, as does a category code that is
    // present.
    if (!inn || utf8Length(*inn) != 12) return {};
    if (!insurerEfs_ || insurerEfs_->kodKatStrahFl) return {};
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
}

}  // namespace mirt::rules::header
