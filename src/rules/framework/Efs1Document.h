#pragma once

// The validation document of one run: the report root, the root metadata view and
// the rule driver the engine calls (report list, batch lists, result list).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/Efs1PersonData.h"
#include "model/Efs1Model.h"
#include "model/QvRequest.h"
#include "rules/framework/UPPEfs1.h"
#include "rules/framework/Validator.h"

namespace mirt::dictionaries {
class MdmCachePort;
}  // namespace mirt::dictionaries
namespace mirt::platform {
class WkbTxContextPropagationAdapter;
}  // namespace mirt::platform

namespace mirt::model {
class Efs1MetaImpl;
}  // namespace mirt::model

namespace mirt::rules::framework {

using model::PersonInfoEfsPtr;

// What the batch step gives for one batch of persons.
struct BatchValidatorsData {
    AdditionalDataRequests additionalDataRequests;
    std::vector<ValidatorPtr> localValidatorList;
    // Rules of the batch's persons that run with the report's list; the engine appends them
    // there in batch order, so the list's order does not depend on which batch ends first.
    std::vector<ValidatorPtr> reportValidatorList;
    model::PositionPersonDataMap positionPersonDataMap;
};

class Efs1Document;

// The rule assembly the driver delegates to; the rule families plug in here.
// Without one the driver has no rules and the batch step only gathers person data.
class Efs1RuleAssembly {
public:
    virtual ~Efs1RuleAssembly() = default;
    // Appends the report-level rules (Efs1Document::addValidator).
    virtual void initValidators(Efs1Document& document) = 0;
    // Assembles the rules of one batch; runs on a worker, several batches at once.
    virtual BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        Efs1Document& document, const std::vector<PersonInfoEfsPtr>& persons) = 0;
    // Appends the rules that read the report's person data.
    virtual void initRemainingValidatorsForAllPersons(Efs1Document& document) = 0;
    // The report's rules have run, or will not: what the assembly kept of it goes.
    virtual void checkEnded() noexcept {}
};

struct Efs1DocumentFields {
    dictionaries::MdmCachePort* mdmCacheService = nullptr;
    std::optional<bool> createArtificialError;
    std::optional<bool> integrationValidationEnabled;
    std::optional<model::QvRequestBuilder> requestBuilderToQvService;
    std::optional<model::QvRequestBuilder> requestBuilderToQvServiceEmployerForWhom;
    platform::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter = nullptr;
    std::shared_ptr<model::Efs1MetaImpl> efs1Meta;
    model::Ref<model::Efs1> efs1;
    std::shared_ptr<Efs1RuleAssembly> ruleAssembly;
};

class Efs1Document {
public:
    explicit Efs1Document(Efs1DocumentFields fields) : fields_(std::move(fields)), ended_{fields_.ruleAssembly} {}

    const Efs1DocumentFields& fields() const { return fields_; }
    const model::Ref<model::Efs1>& efs1() const { return fields_.efs1; }
    const std::shared_ptr<model::Efs1MetaImpl>& efs1Meta() const { return fields_.efs1Meta; }
    bool integrationValidationEnabled() const { return fields_.integrationValidationEnabled.value_or(false); }

    // Report list: appended under its lock, run in insertion order.
    void addValidator(ValidatorPtr validator);
    std::size_t validatorCount() const;
    // A copy of the report-level rule list, in the order the rules were added.
    std::vector<ValidatorPtr> validators() const;

    void initValidators();
    // Drops the request rules when outside data is off, then gathers the requests.
    const AdditionalDataRequests& prepareValidation();
    BatchValidatorsData initAndvalidateBatchPersonsListValidators(const std::vector<PersonInfoEfsPtr>& persons);
    // The requests of a batch list; only static rules' requests when outside data is off.
    AdditionalDataRequests preparePersonsValidators(const std::vector<ValidatorPtr>& list) const;
    // Runs a batch list; returns the results that hold errors. Safe from several workers.
    std::vector<ValidationResultPtr> validateByList(const AdditionalDataResponses& responses,
                                                    const std::vector<ValidatorPtr>& list) const;
    void initRemainingValidatorsForAllPersons();
    // Runs the report list, appending its results with errors after the batches'.
    void validate(const AdditionalDataResponses& responses);
    UPPEfs1 createUPP() const { return UPPEfs1::build(validationResults_); }

    // Engine thread only, once per batch in batch order.
    void addToValidationResult(const std::vector<ValidationResultPtr>& results);
    void addToMetadataPositionSnilsMap(const model::PositionPersonDataMap& map);

    const std::vector<ValidationResultPtr>& validationResults() const { return validationResults_; }
    const model::PositionPersonDataMap& metadataPositionSnilsMap() const { return metadataPositionSnilsMap_; }

private:
    // Runs one rule that started at startMs (the end of the rule before it: one clock reading
    // per rule) and returns its end.
    static std::int64_t runValidator(Validator& validator, const AdditionalDataResponses& responses,
                                     std::vector<ValidationResultPtr>& target, std::int64_t startMs);

    // What the assembly kept of the report goes with the document, once its rules are gone, before
    // the next report is read.
    struct CheckEnd {
        std::shared_ptr<Efs1RuleAssembly> assembly;
        explicit CheckEnd(std::shared_ptr<Efs1RuleAssembly> of) : assembly(std::move(of)) {}
        CheckEnd(const CheckEnd&) = delete;
        CheckEnd& operator=(const CheckEnd&) = delete;
        ~CheckEnd() {
            if (assembly) assembly->checkEnded();
        }
    };

    Efs1DocumentFields fields_;
    CheckEnd ended_;
    mutable std::mutex validatorsLock_;
    std::vector<ValidatorPtr> validators_;
    std::vector<ValidationResultPtr> validationResults_;
    AdditionalDataRequests requests_;
    model::PositionPersonDataMap metadataPositionSnilsMap_;
};

}  // namespace mirt::rules::framework
