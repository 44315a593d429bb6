/*
 * Two validators look up the insurer's activity code in one fixed list and turn a failure into one
 * error per block object, bundled into a single section result. They differ in which insurers they
 * test and in when they apply. A passing report gets an empty result from both, not a "correct"
 * one.
 */
#include "rules/szpgos/Efs_szpGos_1_22_Validator.h"

#include <algorithm>
#include <array>

namespace mirt::rules::szpgos {

namespace {

// Matching is by whole text, never by prefix: "86.90.1" is listed but "86.90" is not, so the
// latter fails. Keep the size equal to the number of entries: a larger size would add empty
// strings at the end, and an empty code would then match.
constexpr std::array<std::string_view, 95> kOkvedCodes{
    "85",       "85.1",    "85.11",    "85.12",    "85.13",    "85.14",   "85.2",    "85.21",   "85.22",   "85.22.1",
    "85.22.2",  "85.22.3", "85.23",    "85.3",     "85.30",    "85.4",    "85.41",   "85.41.1", "85.41.2", "85.41.9",
    "85.41.91", "85.42",   "85.42.1",  "85.42.2",  "85.42.9",  "93.11",   "93.12",   "93.19",   "72",      "72.1",
    "72.11",    "72.19",   "72.19.1",  "72.19.11", "72.19.12", "72.19.3", "72.19.4", "72.19.9", "72.2",    "72.20",
    "72.20.1",  "72.20.2", "72.20.11", "72.20.19", "91.04",    "86.1",    "86.10",   "86.2",    "86.21",   "86.22",
    "86.22.1",  "86.22.9", "86.23",    "86.90.1",  "86.90.2",  "86.90.4", "86.90.9", "87.10",   "87.20",   "87.3",
    "87.30",    "87.9",    "87.90",    "88.1",     "88.10",    "88.99",   "59.11",   "59.11.1", "59.11.9", "59.13",
    "59.14",    "60",      "60.1",     "60.10",    "60.2",     "60.20",   "90",      "90.0",    "90.01",   "90.02",
    "90.03",    "90.03.1", "90.03.2",  "90.03.9",  "90.04",    "90.04.1", "90.04.2", "90.04.3", "91.01",   "91.02",
    "91.03",    "91.04.1", "93.21",    "93.29.2",  "93.29.9"};

bool passes(const model::Ref<model::InsurerEfs>& insurer) {
    // A missing insurer or a missing code counts as a failure, not as nothing to judge.
    if (!insurer || !insurer->okved) return false;
    return std::find(kOkvedCodes.begin(), kOkvedCodes.end(), std::string_view(*insurer->okved)) != kOkvedCodes.end();
}

// One error per block object, each naming its own block.
framework::ValidationErrors blockErrors(const std::vector<framework::ValidationObject>& objects,
                                        const framework::ValidationInfo& info, const Person& person) {
    framework::ValidationErrors errors;
    for (const auto& vo : objects) {
        const auto* block = modelOf<model::SZPGos>(vo);
        // An object that holds no block still gets its error, only without the block id.
        errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
            vo, info, std::nullopt, person, std::nullopt,
            block ? std::optional<framework::ObjectIds>(framework::ObjectIds{block->id}) : std::nullopt,
            framework::SectionInvalidCause::All_GOS_IN_REPORT));
    }
    return errors;
}

framework::ValidationResults resultOf(framework::ValidationErrors errors, const framework::ValidationInfo& info) {
    // With no block objects there are no errors, so even an unlisted code yields an empty result.
    if (errors.empty()) return {};
    return framework::UtilsValidator::createValidationResultSection(std::move(errors), info,
                                                                    framework::SectionInvalidCause::All_GOS_IN_REPORT);
}

}  // namespace

// The span views an array of static lifetime, so callers may keep it.
std::span<const std::string_view> okvedCodes() { return kOkvedCodes; }

void Efs_szpGos_1_22_Validator::fillErrorList(framework::ValidationErrors& errors) const {
    auto more = blockErrors(validationObjects_, info_, person_);
    // Appends, so errors the caller already collected stay in front.
    errors.insert(errors.end(), more.begin(), more.end());
}

framework::ValidationResults Efs_szpGos_1_22_Validator::validate() {
    if (!efs1_) return {};
    // Once employerForWhom is present, the employer's own code is not looked at: "85.11" in the
    // first passes whatever the second holds.
    const auto& tested = efs1_->employerForWhom ? efs1_->employerForWhom : efs1_->employer;
    if (passes(tested)) return {};
    framework::ValidationErrors errors;
    fillErrorList(errors);
    return resultOf(std::move(errors), info_);
}

framework::ValidationResults Efs_szpGos_1_22_2022_09_22_Validator::validate() {
    if (!efs1_ || !efs1_->quantityPersonSzpgos || *efs1_->quantityPersonSzpgos < 1) return {};
    // Here the employer must pass in any case, and an absent employer fails; employerForWhom is
    // tested only if present.
    const bool fails = !passes(efs1_->employer) || (efs1_->employerForWhom && !passes(efs1_->employerForWhom));
    if (!fails) return {};
    return resultOf(blockErrors(validationObjects_, info_, person_), info_);
}

}  // namespace mirt::rules::szpgos
