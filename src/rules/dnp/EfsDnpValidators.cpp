/*
 * Judges one early-pension block, or its reporting year, taken out of a validation object. A
 * validator returns an empty result when the rule does not apply, a correct result when it holds
 * and a finding otherwise. The block rules unwrap their object through blockOf and branch on
 * dnpType, while the year rule reads a string.
 */
#include "rules/dnp/EfsDnpValidators.h"

#include <charconv>

#include "model/SzvEfsModel.h"
#include "rules/framework/UtilsValidator.h"
#include "rules/generic/TdEventValidators.h"

namespace mirt::rules::dnp {

using model::DnpEfs;

namespace {

// Gives null both when the object holds another type and when the reference inside is empty, so
// callers need one check.
const DnpEfs* blockOf(const framework::ValidationObject& vo) {
    const auto* r = vo.get<model::Ref<DnpEfs>>();
    return r ? r->get() : nullptr;
}

framework::ValidationResults finding(const framework::ValidationObject& vo, const framework::ValidationInfo& info) {
    return framework::UtilsValidator::getValidationResults(vo, info, std::nullopt);
}

}  // namespace

framework::ValidationResults Efs_dnp_1_1_Validator::validate() {
    const DnpEfs* block = blockOf(validationObject_);
    // Type 1 is left to the 1.2 rule, which demands the opposite.
    if (!block || (block->dnpType != 2 && block->dnpType != 3)) return {};
    if (block->correctCancelPeriod) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return finding(validationObject_, info_);
}

framework::ValidationResults Efs_dnp_1_2_Validator::validate() {
    const DnpEfs* block = blockOf(validationObject_);
    if (!block || block->dnpType != 1) return {};
    if (block->correctCancelPeriod) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

framework::ValidationResults Efs_dnp_1_4_Validator::validate() {
    const DnpEfs* block = blockOf(validationObject_);
    if (!block || block->dnpType == 3) return {};
    // The order matters: each test guards the dereference after it.
    const bool incomplete = !block->basisDnpList || block->basisDnpList->empty() || !block->grTotalDnp ||
                            !block->grTotalDnp->totalNumberJobs || !block->grTotalDnp->actuallyNumberJobs;
    if (incomplete) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

framework::ValidationResults Efs_dnp_1_5_Validator::validate() {
    const DnpEfs* block = blockOf(validationObject_);
    if (!block) return {};
    // Types other than 1 count as correct here, not as unjudged.
    if (block->dnpType != 1 || isValid_) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return finding(validationObject_, info_);
}

// A year that is not a number (the schema allows none) is not judged.
framework::ValidationResults Efs_dnp_1_6_Validator::validate() {
    const auto* text = validationObject_.get<std::string>();
    if (!text) return {};
    int year = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), year);
    // The whole text must be consumed: "2024" is judged, while "2024a", an empty string or an
    // overflowing number is not.
    if (ec != std::errc{} || end != text->data() + text->size()) return {};
    // Without an injected clock the local date is used.
    const auto today = today_ ? today_() : generic::DateAfterNowValidator::localToday();
    if (year < 2023 || year > static_cast<int>(today.year())) return finding(validationObject_, info_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace mirt::rules::dnp
