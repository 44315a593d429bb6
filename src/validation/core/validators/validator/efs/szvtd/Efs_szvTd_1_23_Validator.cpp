#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_23_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_23_Validator::validate() {
    using model::enums::StatementStatusTypeEfsTd;
    const auto* block = value_.get<document::Ref<model::StatementStatusBlockEfsTd>>();
    if (!block || !*block) return {};
    bool submitted = false;
    bool undated = false;
    for (const auto* statement : {&(*block)->continuationStatement, &(*block)->provideStatement}) {
        if (!*statement || (*statement)->statementStatusTypeEfsTd != StatementStatusTypeEfsTd::SUBMITTED) continue;
        submitted = true;
        undated = undated || !(*statement)->date;
    }
    if (!submitted) return {};
    if (!undated) return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                  SectionInvalidCause::TD_STATEMENT);
}

}  // namespace validation::core::validators::validator::efs::szvtd
