/*
 * Tests the employer's okved against a list of codes and, on failure, reports an error for each
 * block object the rule holds. Both validators share the helpers and differ in which employers
 * must pass. With no block objects a failed test gives an empty result.
 */
#include "validation/core/validators/validator/efs/szpgos/Efs_szpGos_1_22_Validator.h"

#include <algorithm>

namespace validation::core::validators::validator::szpgos {

namespace {

// A missing insurer or okved counts as a failure. The comparison is exact, so a listed 85.1 does
// not admit 85.11.
bool passes(OkvedCodes codes, const document::Ref<model::InsurerEfs>& insurer) {
    if (!insurer || !insurer->okved) return false;
    return std::find(codes.begin(), codes.end(), std::string_view(*insurer->okved)) != codes.end();
}

// One error per block object, each naming its own block.
ValidationErrors blockErrors(const std::vector<ValidationObject>& objects, const ValidationInfo& info,
                             const Person& person) {
    ValidationErrors errors;
    for (const auto& vo : objects) {
        // An object without a readable block still gets its error, just without a block id.
        const auto* block = modelOf<model::SZPGos>(vo);
        errors.push_back(UtilsValidator::getValidationErrorExSection(
            vo, info, std::nullopt, person, std::nullopt,
            block ? std::optional<ObjectIds>(ObjectIds{block->id}) : std::nullopt, SectionInvalidCause::All_GOS_IN_REPORT));
    }
    return errors;
}

ValidationResults resultOf(ValidationErrors errors, const ValidationInfo& info) {
    if (errors.empty()) return {};
    return UtilsValidator::createValidationResultSection(std::move(errors), info, SectionInvalidCause::All_GOS_IN_REPORT);
}

}  // namespace

void Efs_szpGos_1_22_Validator::fillErrorList(ValidationErrors& errors) const {
    auto more = blockErrors(validationObjects_, info_, person_);
    // Appends, so errors already in the list are kept.
    errors.insert(errors.end(), more.begin(), more.end());
}

ValidationResults Efs_szpGos_1_22_Validator::validate() {
    if (!efs1_) return {};
    // employerForWhom replaces employer here, so the latter is not tested when both are set.
    const auto& tested = efs1_->employerForWhom ? efs1_->employerForWhom : efs1_->employer;
    if (passes(codes_, tested)) return {};
    ValidationErrors errors;
    fillErrorList(errors);
    return resultOf(std::move(errors), info_);
}

ValidationResults Efs_szpGos_1_22_2022_09_22_Validator::validate() {
    // A missing or zero count of persons switches the rule off.
    if (!efs1_ || !efs1_->quantityPersonSzpgos || *efs1_->quantityPersonSzpgos < 1) return {};
    // Here employer must pass even when employerForWhom does: a listed code on the second alone
    // satisfies the rule above but fails this one.
    const bool fails = !passes(codes_, efs1_->employer) || (efs1_->employerForWhom && !passes(codes_, efs1_->employerForWhom));
    if (!fails) return {};
    return resultOf(blockErrors(validationObjects_, info_, person_), info_);
}

}  // namespace validation::core::validators::validator::szpgos
