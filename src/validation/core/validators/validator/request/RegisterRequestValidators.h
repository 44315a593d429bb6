/*
 * Declares the rules that file a request to the insurer registers and then judge a value.
 * QvRequestValidator holds the value and a shared, read-only builder, and supplies sendRequests to
 * the four final rules derived from it, which add only their own validate and state.
 * InsurerInfoExistRequestValidator derives from RequestValidator directly, because it builds a
 * different kind of request from a registration number. Its decision flags are settled at
 * construction, so sendRequests and validate see the same case.
 */
#pragma once

// Rules that ask the insurer registers. Offline the port answers nothing: each judges
// without register data.

#include <optional>
#include <vector>

#include "validation/core/validators/BasicValidators.h"
#include "validation/core/request/AdditionalDataRequest.h"
#include "validation/core/request/QvRequest.h"

namespace validation::core::validators::validator::request {

using Builder = std::optional<core::request::QvRequestBuilder>;
// One builder read by every rule of a batch; it does not change while they live.
using SharedBuilder = std::shared_ptr<const Builder>;

// Files one QvRequest from the builder.
class QvRequestValidator : public RequestValidator {
public:
    // Wraps a builder passed by value in a shared pointer of its own and delegates. Use the other
    // overload when several rules of a batch should read one builder without copying it for each
    // rule.
    QvRequestValidator(ValidationInfo info, ValidationObject value, Builder builder)
        : QvRequestValidator(std::move(info), std::move(value),
                             std::make_shared<const Builder>(std::move(builder))) {}
    // A null pointer is replaced by a pointer to an empty optional. That keeps
    // requestBuilderToQvService_ non-null, which sendRequests relies on when it dereferences it
    // unchecked.
    QvRequestValidator(ValidationInfo info, ValidationObject value, SharedBuilder builder)
        : RequestValidator(std::move(info)),
          value_(std::move(value)),
          requestBuilderToQvService_(builder ? std::move(builder) : std::make_shared<const Builder>()) {}

protected:
    void sendRequests() override;
    // Protected because the derived validate methods pass it to the result helpers.
    ValidationObject value_;
    // Never null after construction, though the optional it points to may be empty. The pointee is
    // const, so a rule that needs a changed builder has to copy it.
    SharedBuilder requestBuilderToQvService_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.1".
class RegNumZmtRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    ValidationResults validate() override;

private:
    // Starts false, which sends validate down the branch that reports value_.
    bool registered_ = false;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.2".
class InnCardRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    ValidationResults validate() override;

private:
    std::optional<std::string> inn_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.3".
class KppCardRequestValidator final : public QvRequestValidator {
public:
    using QvRequestValidator::QvRequestValidator;
    ValidationResults validate() override;

private:
    std::optional<std::string> kppResponse_;
};

// "ВС.Б-СТРАХОВАТЕЛЬ.1.5", "ВС.Б-СТРАХОВАТЕЛЬ.1.6", "ВС.ЕФС-ОСС.1.128".
class UnregistrationDateValidator final : public QvRequestValidator {
public:
    // Delegates to the shared-builder overload after giving the rule a builder of its own. The
    // trailing arguments are optional, so the rule can be made without a person, an object id or
    // an error type.
    UnregistrationDateValidator(ValidationInfo info, ValidationObject value, Builder builder,
                                Person personInfo = nullptr, std::optional<std::int64_t> objectId = std::nullopt,
                                std::optional<SectionInvalidCause> errorType = std::nullopt)
        : UnregistrationDateValidator(std::move(info), std::move(value),
                                      std::make_shared<const Builder>(std::move(builder)), std::move(personInfo),
                                      objectId, errorType) {}
    // The base constructor takes the builder and handles a null one; only the person, the id and
    // the error type are stored here.
    UnregistrationDateValidator(ValidationInfo info, ValidationObject value, SharedBuilder builder,
                                Person personInfo = nullptr, std::optional<std::int64_t> objectId = std::nullopt,
                                std::optional<SectionInvalidCause> errorType = std::nullopt)
        : QvRequestValidator(std::move(info), std::move(value), std::move(builder)),
          personInfo_(std::move(personInfo)),
          objectId_(objectId),
          errorType_(errorType) {}
    // The verdict is built from info_ alone, so neither the value nor the person changes it.
    ValidationResults validate() override;
    // Returns a reference to the member, valid only while the rule lives. It is empty when the
    // rule was made without an error type.
    const std::optional<SectionInvalidCause>& errorType() const { return errorType_; }

private:
    Person personInfo_;
    std::optional<std::int64_t> objectId_;
    std::optional<SectionInvalidCause> errorType_;
    std::optional<common::time::LocalDate> unregistrationDate_;
    std::optional<std::string> insurerStatus_;
};

// "ВС.Б-ЕФС-СЗВ-ТД.1.1": the registration number of a renaming event belongs to the report's employers.
class InsurerInfoExistRequestValidator final : public RequestValidator {
public:
    // An absent type means the event is not a renaming. regNumbers is searched during construction
    // and not kept, so the caller's vector may go away afterwards.
    InsurerInfoExistRequestValidator(ValidationInfo info, ValidationObject validationObject,
                                     std::optional<document::szvtd::InformationTdType> type,
                                     const std::vector<std::string>& regNumbers, Person personInfo,
                                     std::optional<std::int64_t> documentId, std::optional<std::int64_t> szvtdId);
    ValidationResults validate() override;

    // Depends only on its arguments, not on the rule's state, so a request can be built for any
    // number without going through the flags.
    std::shared_ptr<const core::request::InsurerInfoExistsRequest> toInsurerInfoExistsRequest(
        const std::string& regNumber, std::optional<std::int64_t> documentId) const;
    bool isRenaming() const { return isRenaming_; }
    bool isNotEqualRegNum() const { return isNotEqualRegNum_; }

protected:
    void sendRequests() override;

private:
    // Declared first and therefore initialised first; the constructor body reads the number back
    // from this member.
    ValidationObject validationObject_;
    Person personInfo_;
    std::optional<std::int64_t> documentId_;
    std::optional<std::int64_t> szvtdId_;
    bool isRenaming_;
    // Has no initialiser of its own and is assigned in the constructor body. It is true when the
    // number is missing from the report's list or is not text.
    bool isNotEqualRegNum_;
    // Absent until a register answer exists; validate logs it as "null" in that state and does not
    // base its verdict on it.
    std::optional<std::int32_t> responseCode_;
};

}  // namespace validation::core::validators::validator::request
