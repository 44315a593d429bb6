/*
 * Files register requests for a set of insurer rules and gives their verdicts without reading an
 * answer. The builder-based rules share one sendRequests, which puts a fresh id on a private
 * builder copy, while their validate methods work from info_ and, in three of the four, value_.
 * The renaming rule stands apart: its constructor fixes two flags, and both its request and its
 * verdict are gated by them, so the case that asks the register is the same case that reports an
 * error.
 */
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

#include <algorithm>
#include <stdexcept>

#include "common/logging/Logger.h"
#include "validation/core/request/QvRequest.h"

namespace validation::core::validators::validator::request {

namespace {

// The function-local static is built on first use, so logging does not depend on the
// initialisation order of globals in other translation units.
const common::logging::Logger& insurerLog() {
    static const common::logging::Logger log{
        "mirt.validation.core.validators.validator.request.InsurerInfoExistRequestValidator"};
    return log;
}

// Returns a reference into the object held by vo, so vo must outlive the result. A value that is
// not a std::string throws instead of yielding an empty number.
const std::string& textOf(const ValidationObject& vo) {
    const auto* s = vo.get<std::string>();
    if (!s) throw std::invalid_argument("InsurerInfoExistRequestValidator: номер не текст");
    return *s;
}

}  // namespace

// The shared builder is const and may be read by other rules, so the id is set on the copy that
// value_or returns. An empty optional falls back to a default-constructed builder, which means a
// request is still filed with just its id set here.
void QvRequestValidator::sendRequests() {
    // Each request is built from a private copy of the builder.
    core::request::QvRequestBuilder builder = requestBuilderToQvService_->value_or(core::request::QvRequestBuilder{});
    builder.id = getNextRequestId();
    requestData(builder.build(), [](const core::request::AdditionalDataResponse&) {
        // No register answer is ever produced offline; nothing to read.
    });
}

// registered_ picks the helper that builds the result, and only the false branch hands value_ on.
ValidationResults RegNumZmtRequestValidator::validate() {
    if (registered_) return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

ValidationResults InnCardRequestValidator::validate() {
    return UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

ValidationResults KppCardRequestValidator::validate() {
    return UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

ValidationResults UnregistrationDateValidator::validate() { return UtilsValidator::getCorrectValidationResult(info_); }

InsurerInfoExistRequestValidator::InsurerInfoExistRequestValidator(
    ValidationInfo info, ValidationObject validationObject,
    std::optional<document::szvtd::InformationTdType> type, const std::vector<std::string>& regNumbers,
    Person personInfo, std::optional<std::int64_t> documentId, std::optional<std::int64_t> szvtdId)
    : RequestValidator(std::move(info)),
      validationObject_(std::move(validationObject)),
      personInfo_(std::move(personInfo)),
      documentId_(documentId),
      szvtdId_(szvtdId),
      isRenaming_(type && *type == document::szvtd::InformationTdType::RENAMING) {
    // Reads the member, because the constructor parameter has already been moved from. A value
    // that is not text counts as not matching, and so does any number when regNumbers is empty.
    const auto* number = validationObject_.get<std::string>();
    isNotEqualRegNum_ = !number || std::find(regNumbers.begin(), regNumbers.end(), *number) == regNumbers.end();
}

std::shared_ptr<const core::request::InsurerInfoExistsRequest>
InsurerInfoExistRequestValidator::toInsurerInfoExistsRequest(const std::string& regNumber,
                                                             std::optional<std::int64_t> documentId) const {
    core::request::InsurerInfoExistsRequestBuilder builder;
    // The one id fills both document fields, and an absent id leaves both absent.
    builder.documentId = documentId;
    builder.tlkDocId = documentId;
    // The length in bytes decides which field carries the number: "1234567890" has 10 and goes to
    // singleRegNumber, while a 12-character number goes to zmtRegNumber. Only one of the two is
    // set.
    if (regNumber.size() == 10) builder.singleRegNumber = regNumber;
    else builder.zmtRegNumber = regNumber;
    return builder.build();
}

void InsurerInfoExistRequestValidator::sendRequests() {
    // Nothing is asked unless the event is a renaming and its number is outside the known list. A
    // renaming whose value is not text passes this guard, and textOf then throws
    // std::invalid_argument.
    if (!isRenaming_ || !isNotEqualRegNum_) return;
    auto request = toInsurerInfoExistsRequest(textOf(validationObject_), documentId_);
    insurerLog().info("запрос доп данных для ВС.Б-ЕФС-СЗВ-ТД.1.1 {} {}", validationObject_.toString(),
                      request->toString());
    requestData(request, [](const core::request::AdditionalDataResponse&) {
        // No register answer is ever produced offline; responseCode stays absent.
    });
}

ValidationResults InsurerInfoExistRequestValidator::validate() {
    insurerLog().info("валидация ВС.Б-ЕФС-СЗВ-ТД.1.1 isRenaming {}, isNotEqualRegNum {}, responseCode {}, VO {}",
                      isRenaming_, isNotEqualRegNum_,
                      responseCode_ ? std::to_string(*responseCode_) : std::string{"null"},
                      validationObject_.toString());
    // Must stay the same condition as in sendRequests, so that request and verdict cover the same
    // cases. A renaming to a number found in regNumbers returns an empty result here, as does an
    // event of another or absent type.
    if (!isRenaming_ || !isNotEqualRegNum_) return {};
    insurerLog().info("найдена ошибка ВС.Б-ЕФС-СЗВ-ТД.1.1 {} ", validationObject_.toString());
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, personInfo_,
                                                                  SectionInvalidCause::TD, szvtdId_);
}

}  // namespace validation::core::validators::validator::request
