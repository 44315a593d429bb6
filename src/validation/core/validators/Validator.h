#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "validation/core/validators/ValidationResult.h"
#include "validation/engine/port/integration/AdditionalDataRequest.h"

namespace validation::core::validators {

using engine::port::integration::AdditionalDataRequest;
using engine::port::integration::AdditionalDataResponse;

using AdditionalDataRequests = std::vector<std::shared_ptr<const AdditionalDataRequest>>;
using AdditionalDataResponses = std::vector<std::shared_ptr<const AdditionalDataResponse>>;

// A rule: the outside data it needs, then its results.
class Validator {
public:
    virtual ~Validator() = default;
    virtual AdditionalDataRequests prepareValidation() = 0;
    virtual std::vector<ValidationResultPtr> validate(const AdditionalDataResponses& responses) = 0;
    // True for rules that need no outside data.
    virtual bool isStatic() const { return false; }
    // Implementing class name without namespace, for the slow-rule log.
    virtual std::string_view className() const = 0;
};

// A rule that needs no outside data.
class StaticValidator : public Validator {
public:
    AdditionalDataRequests prepareValidation() override { return {}; }
    bool isStatic() const final { return true; }
};

using ValidatorPtr = std::shared_ptr<Validator>;

}  // namespace validation::core::validators
