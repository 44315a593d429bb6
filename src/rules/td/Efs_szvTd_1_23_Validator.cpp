/*
 * Looks at the continuation and provide statements of a block and gives one verdict for the pair.
 */
#include "rules/td/Efs_szvTd_1_23_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_23_Validator::validate() {
    using model::StatementStatusTypeEfsTd;
    const auto* block = value_.get<model::Ref<model::StatementStatusBlockEfsTd>>();
    if (!block || !*block) return {};
    bool submitted = false;
    bool undated = false;
    // Both are visited before the verdict, so a dated submitted statement cannot hide an undated
    // one: with one of each, submitted and undated both end up true and the error follows.
    for (const auto* statement : {&(*block)->continuationStatement, &(*block)->provideStatement}) {
        if (!*statement || (*statement)->statementStatusTypeEfsTd != StatementStatusTypeEfsTd::SUBMITTED) continue;
        submitted = true;
        undated = undated || !(*statement)->date;
    }
    // With nothing submitted the rule has no subject, so there is no result rather than a pass.
    if (!submitted) return {};
    if (!undated) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD_STATEMENT);
}

}  // namespace mirt::rules::td
