/*
 * Drives the rules of one report and collects their errors. The rule assembly fills the report
 * list, prepareValidation() gathers the requests for outside data, and validate() runs the list
 * against the responses. Batches of persons take a parallel path through their own lists and local
 * results, which are merged into the document afterwards. The report list is guarded by a mutex,
 * but the merged results and person data are not.
 */
#include "rules/framework/Efs1Document.h"

#include <algorithm>

#include "log/Logger.h"
#include "platform/Clock.h"

namespace mirt::rules::framework {

namespace {

const log::Logger kLog{"mirt.validation.core.validators.ValidationUtils"};

// Slow-rule line at information level.
void warningLog(std::int64_t ms, std::string_view name) {
    // Tested from the highest limit down, so a rule gets one line: 6000 ms is logged as over 5
    // seconds only.
    if (ms >= 10000)
        kLog.info("Проверка больше 10 секунд {} {}", name, ms);
    else if (ms >= 5000)
        kLog.info("Проверка больше 5 секунд {} {}", name, ms);
    else if (ms >= 2000)
        kLog.info("Проверка больше 2 секунд {} {}", name, ms);
}

// Read once per rule; a slow rule takes seconds, so the system's tick is fine enough.
std::int64_t nowMs() { return platform::coarseWallClockMs(); }

}  // namespace

void Efs1Document::addValidator(ValidatorPtr validator) {
    std::lock_guard lock(validatorsLock_);
    validators_.push_back(std::move(validator));
}

std::size_t Efs1Document::validatorCount() const {
    std::lock_guard lock(validatorsLock_);
    return validators_.size();
}

std::vector<ValidatorPtr> Efs1Document::validators() const {
    std::lock_guard lock(validatorsLock_);
    return validators_;
}

void Efs1Document::initValidators() {
    // Called without the lock, because addValidator() takes it and the mutex is not recursive.
    if (fields_.ruleAssembly) fields_.ruleAssembly->initValidators(*this);
}

const AdditionalDataRequests& Efs1Document::prepareValidation() {
    if (!integrationValidationEnabled()) {
        // This lock must end with its block, or taking the same mutex again below would deadlock.
        std::lock_guard lock(validatorsLock_);
        std::erase_if(validators_, [](const ValidatorPtr& v) { return !v->isStatic(); });
    }
    std::lock_guard lock(validatorsLock_);
    for (const auto& v : validators_) {
        auto more = v->prepareValidation();
        // Requests accumulate in the document, so a second call would append them again.
        requests_.insert(requests_.end(), more.begin(), more.end());
    }
    return requests_;
}

BatchValidatorsData Efs1Document::initAndvalidateBatchPersonsListValidators(
    const std::vector<PersonInfoEfsPtr>& persons) {
    if (fields_.ruleAssembly) return fields_.ruleAssembly->initAndvalidateBatchPersonsListValidators(*this, persons);
    BatchValidatorsData data;
    for (const auto& p : persons) {
        if (!p) continue;
        auto d = std::make_shared<model::Efs1PersonData>();
        d->snils = p->snils;
        d->personId = p->personId;
        d->fio = p->fio;
        // A person without a position is stored under 0.
        data.positionPersonDataMap[p->position.value_or(0)] = std::move(d);
    }
    return data;
}

AdditionalDataRequests Efs1Document::preparePersonsValidators(const std::vector<ValidatorPtr>& list) const {
    AdditionalDataRequests out;
    // Without outside data only static rules are asked, and they need nothing.
    if (!integrationValidationEnabled()) return out;
    for (const auto& v : list) {
        auto more = v->prepareValidation();
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

std::int64_t Efs1Document::runValidator(Validator& validator, const AdditionalDataResponses& responses,
                                        std::vector<ValidationResultPtr>& target, std::int64_t startMs) {
    auto results = validator.validate(responses);
    // Only results with errors are moved out; correct ones stay behind in the vector and are
    // dropped with it.
    for (auto& r : results)
        if (r && r->isError()) target.push_back(std::move(r));
    if (!results.empty()) ResultReuse::giveBack(std::move(results));
    // The end time is also the next rule's start. A rule started at 1000 and ended at 3500 took
    // 2500 ms and is logged as over 2 seconds.
    const std::int64_t endMs = nowMs();
    // Only a slow rule needs its name.
    if (const std::int64_t ms = endMs - startMs; ms >= 2000) warningLog(ms, validator.className());
    return endMs;
}

std::vector<ValidationResultPtr> Efs1Document::validateByList(const AdditionalDataResponses& responses,
                                                              const std::vector<ValidatorPtr>& list) const {
    // Results and clock are local and the document is only read, which lets several batches run at
    // once.
    std::vector<ValidationResultPtr> results;
    const ResultReuse::Scope reuse;
    std::int64_t t = nowMs();
    for (const auto& v : list) t = runValidator(*v, responses, results, t);
    return results;
}

void Efs1Document::initRemainingValidatorsForAllPersons() {
    if (fields_.ruleAssembly) fields_.ruleAssembly->initRemainingValidatorsForAllPersons(*this);
}

void Efs1Document::validate(const AdditionalDataResponses& responses) {
    // Held for the whole run, so a rule must not call addValidator(), validators() or
    // validatorCount() on this document from its validate().
    std::lock_guard lock(validatorsLock_);
    std::int64_t t = nowMs();
    for (const auto& v : validators_) t = runValidator(*v, responses, validationResults_, t);
}

void Efs1Document::addToValidationResult(const std::vector<ValidationResultPtr>& results) {
    validationResults_.insert(validationResults_.end(), results.begin(), results.end());
}

void Efs1Document::addToMetadataPositionSnilsMap(const model::PositionPersonDataMap& map) {
    for (const auto& [position, data] : map) metadataPositionSnilsMap_.put(position, data);
}

}  // namespace mirt::rules::framework
