#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "rules/framework/ValidationInfo.h"
#include "rules/framework/ValidationResult.h"
#include "dictionaries/AdditionalDataRequest.h"

namespace mirt::model {
struct AdditionalDataRequest;
struct AdditionalDataResponse;
}  // namespace mirt::model

namespace mirt::rules::framework {

using dictionaries::AdditionalDataRequest;
using dictionaries::AdditionalDataResponse;

using AdditionalDataRequests = std::vector<std::shared_ptr<const AdditionalDataRequest>>;
using AdditionalDataResponses = std::vector<std::shared_ptr<const AdditionalDataResponse>>;

// A rule: the outside data it needs, then its results.
class Validator {
public:
    virtual ~Validator() = default;
    virtual AdditionalDataRequests prepareValidation() = 0;
    virtual ValidationResults validate(const AdditionalDataResponses& responses) = 0;
    // True for rules that need no outside data (StaticValidator).
    virtual bool isStatic() const { return false; }
    // The name of the rule's class without namespace, for the slow-rule log.
    virtual std::string className() const = 0;
};

using ValidatorPtr = std::shared_ptr<Validator>;

class ValidationFactory;

// The instance name of a rule a factory made: its code, ".", its number in decimal.
std::string instanceName(std::string_view code, std::int64_t number);

// State of every rule: the instance name and the catalogue description.
class BasicValidator : public Validator {
public:
    BasicValidator() = default;
    explicit BasicValidator(ValidationInfo info) : info_(std::move(info)) {}
    // A rule a factory made is named code + "." + its number, spelt out only when asked for;
    // any other rule has no name.
    std::string id() const;
    const ValidationInfo& info() const { return info_; }
    // The rule's own class, read from its type.
    std::string className() const override;

protected:
    ValidationInfo info_;

private:
    friend class ValidationFactory;

    InfoText nameCode_;
    std::int64_t number_ = -1;
};

// A rule that needs no outside data.
class StaticValidator : public BasicValidator {
public:
    using BasicValidator::BasicValidator;
    // Always empty: the batch step relies on it to skip static rules.
    AdditionalDataRequests prepareValidation() final;
    ValidationResults validate(const AdditionalDataResponses&) override { return validate(); }
    bool isStatic() const final { return true; }
    // The rule's own check; a rule that overrides the form with answers may leave it.
    virtual ValidationResults validate() { return {}; }
};

// A rule that asks outside registers and pairs each answer with its request.
class RequestValidator : public BasicValidator {
public:
    using Handler = std::function<void(const model::AdditionalDataResponse&)>;

    // Pairs an answer with the handler of its request: request id and concrete request type.
    struct ValidationRequestId {
        std::optional<std::string> id;
        std::type_index requestClass;
        bool operator==(const ValidationRequestId&) const = default;
        std::int32_t hashCode() const;
    };
    struct ValidationRequestIdHash {
        std::size_t operator()(const ValidationRequestId& k) const { return static_cast<std::uint32_t>(k.hashCode()); }
    };

    using BasicValidator::BasicValidator;

    // Files the rule's requests and returns them.
    AdditionalDataRequests prepareValidation() override;
    // Lets the handlers read the answers, then judges.
    ValidationResults validate(const AdditionalDataResponses& responses) override;
    virtual ValidationResults validate() = 0;

    // Instance name + ":" + running number.
    std::string getNextRequestId();
    void requestData(std::shared_ptr<const model::AdditionalDataRequest> request, Handler handler);

    const AdditionalDataRequests& requests() const { return requests_; }
    std::size_t handlerCount() const { return handlers_.size(); }

protected:
    virtual void sendRequests() = 0;

private:
    std::int64_t requestCount_ = 0;
    AdditionalDataRequests requests_;
    std::unordered_map<ValidationRequestId, Handler, ValidationRequestIdHash> handlers_;
};

}  // namespace mirt::rules::framework
