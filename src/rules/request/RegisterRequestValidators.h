/*
 * Declares a family of rules that share one way of filing a request and differ in their verdicts,
 * plus a separate rule with its own request type. The shared base keeps the value under check and
 * a read-only builder; sendRequests copies that builder before filling it in, so one builder can
 * serve many rules. Verdicts come from validate, which each concrete class overrides.
 */
#pragma once

// Rules that ask the insurer registers. Offline the port answers nothing: each judges
// without register data.

#include <optional>
#include <vector>

#include "rules/framework/BasicValidators.h"
#include "model/AdditionalDataRequest.h"
#include "model/QvRequest.h"

namespace mirt::rules::request {

using Builder = std::optional<model::QvRequestBuilder>;
// One builder read by every rule of a batch; it does not change while they live.
using SharedBuilder = std::shared_ptr<const Builder>;

// Files one QvRequest from the builder.
class QvRequestValidator : public framework::RequestValidator {
public:
    // Wraps a builder owned by this rule alone and delegates, so both forms end in the same
    // constructor.
    QvRequestValidator(framework::ValidationInfo info, framework::ValidationObject value, Builder builder)
        : QvRequestValidator(std::move(info), std::move(value), std::make_shared<const Builder>(std::move(builder))) {}
    // Replaces a null pointer with an empty Builder, because sendRequests dereferences the pointer
    // without a test.
    QvRequestValidator(framework::ValidationInfo info, framework::ValidationObject value, SharedBuilder builder)
        : framework::RequestValidator(std::move(info)),
          value_(std::move(value)),
          requestBuilderToQvService_(builder ? std::move(builder) : std::make_shared<const Builder>()) {}

protected:
    // Common to the derived rules, which inherit it and override only validate.
    void sendRequests() override;
    framework::ValidationObject value_;
    // Never null after construction, though the Builder it points to may be empty. Const, since
    // other rules may read the same one.
    SharedBuilder requestBuilderToQvService_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.1".
class RegNumZmtRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    // Passes or reports an error on the value depending on registered_ alone.
    framework::ValidationResults validate() override;

private:
    // Starts as false, so without a register answer the rule reports an error.
    bool registered_ = false;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.2".
class InnCardRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    // Gives an error result for whatever value it holds.
    framework::ValidationResults validate() override;

private:
    std::optional<std::string> inn_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.3".
class KppCardRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    // Gives an error result without examining the value.
    framework::ValidationResults validate() override;

private:
    std::optional<std::string> kppResponse_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.5", "ВС.Б-СТРАХОВАТЕЛЬ.1.6", "ВС.ЕФС-ОСС.1.128".
class UnregistrationDateValidator final : public QvRequestValidator {
public:
    // Convenience form for a rule with its own builder; person, object id and section cause are
    // optional.
    UnregistrationDateValidator(framework::ValidationInfo info, framework::ValidationObject value, Builder builder,
                                framework::Person personInfo = nullptr,
                                std::optional<std::int64_t> objectId = std::nullopt,
                                std::optional<framework::SectionInvalidCause> errorType = std::nullopt)
        : UnregistrationDateValidator(std::move(info), std::move(value),
                                      std::make_shared<const Builder>(std::move(builder)), std::move(personInfo),
                                      objectId, errorType) {}
    // Form for a batch of rules sharing one builder; a null pointer is handled by the base
    // constructor.
    UnregistrationDateValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                SharedBuilder builder, framework::Person personInfo = nullptr,
                                std::optional<std::int64_t> objectId = std::nullopt,
                                std::optional<framework::SectionInvalidCause> errorType = std::nullopt)
        : QvRequestValidator(std::move(info), std::move(value), std::move(builder)),
          personInfo_(std::move(personInfo)),
          objectId_(objectId),
          errorType_(errorType) {}
    framework::ValidationResults validate() override;
    // Returns a reference to a member, so it must not be kept longer than the rule itself.
    const std::optional<framework::SectionInvalidCause>& errorType() const { return errorType_; }

private:
    framework::Person personInfo_;
    std::optional<std::int64_t> objectId_;
    std::optional<framework::SectionInvalidCause> errorType_;
    std::optional<values::LocalDate> unregistrationDate_;
    std::optional<std::string> insurerStatus_;
};

// "ВС.Б-ЕФС-СЗВ-ТД.1.1": the registration number of a renaming event belongs to the report's employers.
class InsurerInfoExistRequestValidator final : public framework::RequestValidator {
public:
    // Compares the number with regNumbers at once and keeps only the outcome, so the caller's list
    // need not outlive this call.
    InsurerInfoExistRequestValidator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                                     std::optional<model::InformationTdType> type,
                                     const std::vector<std::string>& regNumbers, framework::Person personInfo,
                                     std::optional<std::int64_t> documentId, std::optional<std::int64_t> szvtdId);
    // Reports an error when both flags are set and otherwise returns an empty list; the outcome
    // does not depend on whether sendRequests ran.
    framework::ValidationResults validate() override;

    // Builds the request without sending it and reads no state of the rule: both inputs come as
    // arguments.
    std::shared_ptr<const model::InsurerInfoExistsRequest> toInsurerInfoExistsRequest(
        const std::string& regNumber, std::optional<std::int64_t> documentId) const;
    bool isRenaming() const { return isRenaming_; }
    bool isNotEqualRegNum() const { return isNotEqualRegNum_; }

protected:
    // Does nothing unless both flags are set; then the validation object must hold text, or textOf
    // throws.
    void sendRequests() override;

private:
    framework::ValidationObject validationObject_;
    framework::Person personInfo_;
    std::optional<std::int64_t> documentId_;
    // Used only for the error result, whereas documentId_ goes only into the request.
    std::optional<std::int64_t> szvtdId_;
    bool isRenaming_;
    // Left uninitialised by the member list and set in the constructor body, after
    // validationObject_ is in place.
    bool isNotEqualRegNum_;
    // Absent without an answer; validate logs it as "null" and does not base the verdict on it.
    std::optional<std::int32_t> responseCode_;
};

}  // namespace mirt::rules::request
