/*
 * Validates one loaded batch: maps the persons, has the document assemble the rules, runs the
 * local ones and returns the outcomes with the position map and report-level rules.
 */
#include "engine/Efs1PersonsBatchValidationService.h"

#include <stdexcept>

namespace mirt::engine {

BatchValidationResult Efs1PersonsBatchValidationService::processLoadedPersonsBatch(
    const PersonsBatchValidationContext& context) const {
    if (context.persons.empty()) return {};
    // Checked second, so an empty batch without a document returns an empty result and does not
    // throw.
    if (!context.efs) throw std::invalid_argument("efs is absent");
    auto data = prepareBatchValidatorsData(*context.efs, context.persons, context.lastPosition);
    // Offline the answers are always empty; the rules run without outside data.
    (void)efs1ValidationIntegrationPort_.getAdditionalData(&data.additionalDataRequests);
    BatchValidationResult result;
    result.validationResults = context.efs->validateByList({}, data.localValidatorList);
    // The local data is not read again, so its containers can be moved out.
    result.pairMap = std::move(data.positionPersonDataMap);
    result.reportValidators = std::move(data.reportValidatorList);
    return result;
}

rules::framework::BatchValidatorsData Efs1PersonsBatchValidationService::prepareBatchValidatorsData(
    rules::framework::Efs1Document& document, const std::vector<const ::mirt::report::records::PersonDto*>& persons,
    std::int32_t offset) const {
    return document.initAndvalidateBatchPersonsListValidators(
        efs1PersonMapper_.toZls(persons, manageErrorParameters_, offset));
}

}  // namespace mirt::engine
