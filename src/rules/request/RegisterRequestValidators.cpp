/*
 * Implements rules that may file a request to a register and then give a verdict that does not
 * wait for the answer. The response callbacks are empty, so each verdict rests on what the object
 * already holds. The insurer rule applies the same two flags, fixed at construction, both to
 * sending its request and to reporting its error.
 */
#include "rules/request/RegisterRequestValidators.h"

#include <algorithm>
#include <stdexcept>

#include "log/Logger.h"
#include "model/QvRequest.h"

namespace mirt::rules::request {

namespace {

const log::Logger kLog{"mirt.validation.core.validators.validator.request.InsurerInfoExistRequestValidator"};

// Returns a reference into the validation object, so the object must outlive its use. Throws
// std::invalid_argument if the object holds no text.
const std::string& textOf(const framework::ValidationObject& vo) {
    const auto* s = vo.get<std::string>();
    if (!s) throw std::invalid_argument("InsurerInfoExistRequestValidator: номер не текст");
    return *s;
}

}  // namespace

void QvRequestValidator::sendRequests() {
    // Each request is built from a private copy of the builder.
    model::QvRequestBuilder builder = requestBuilderToQvService_->value_or(model::QvRequestBuilder{});
    // The id goes into the local copy, so the builder shared by other rules stays unchanged. An
    // empty shared builder gives a default one that carries just this id.
    builder.id = getNextRequestId();
    requestData(builder.build(), [](const model::AdditionalDataResponse&) {
        // No register answer is ever produced offline; nothing to read.
    });
}

framework::ValidationResults RegNumZmtRequestValidator::validate() {
    if (registered_) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

// Reports an error on the value unconditionally, as there is no register answer to consult.
framework::ValidationResults InnCardRequestValidator::validate() {
    return framework::UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

framework::ValidationResults KppCardRequestValidator::validate() {
    return framework::UtilsValidator::getValidationResults(value_, info_, std::nullopt);
}

// Passes unconditionally and returns an explicit correct result, not an empty list.
framework::ValidationResults UnregistrationDateValidator::validate() {
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

// Settles both flags here, so regNumbers is read during construction only and is not kept. An
// absent type counts as not renaming.
InsurerInfoExistRequestValidator::InsurerInfoExistRequestValidator(
    framework::ValidationInfo info, framework::ValidationObject validationObject,
    std::optional<model::InformationTdType> type, const std::vector<std::string>& regNumbers,
    framework::Person personInfo, std::optional<std::int64_t> documentId, std::optional<std::int64_t> szvtdId)
    : framework::RequestValidator(std::move(info)),
      validationObject_(std::move(validationObject)),
      personInfo_(std::move(personInfo)),
      documentId_(documentId),
      szvtdId_(szvtdId),
      isRenaming_(type && *type == model::InformationTdType::RENAMING) {
    const auto* number = validationObject_.get<std::string>();
    // An object without text counts as not matching, and an empty regNumbers makes every number
    // unmatched.
    isNotEqualRegNum_ = !number || std::find(regNumbers.begin(), regNumbers.end(), *number) == regNumbers.end();
}

// Puts the same documentId into both document fields and the number into exactly one of the two
// number fields.
std::shared_ptr<const model::InsurerInfoExistsRequest> InsurerInfoExistRequestValidator::toInsurerInfoExistsRequest(
    const std::string& regNumber, std::optional<std::int64_t> documentId) const {
    model::InsurerInfoExistsRequestBuilder builder;
    builder.documentId = documentId;
    builder.tlkDocId = documentId;
    // The length is counted in bytes: ten go to singleRegNumber, any other length, even zero, to
    // zmtRegNumber.
    if (regNumber.size() == 10)
        builder.singleRegNumber = regNumber;
    else
        builder.zmtRegNumber = regNumber;
    return builder.build();
}

void InsurerInfoExistRequestValidator::sendRequests() {
    // Same condition as in validate, so a request is filed just for the cases that are reported as
    // errors. It also keeps textOf from running, and throwing, for other events.
    if (!isRenaming_ || !isNotEqualRegNum_) return;
    auto request = toInsurerInfoExistsRequest(textOf(validationObject_), documentId_);
    kLog.info("запрос доп данных для ВС.Б-ЕФС-СЗВ-ТД.1.1 {} {}", validationObject_.toString(), request->toString());
    requestData(request, [](const model::AdditionalDataResponse&) {
        // No register answer is ever produced offline; responseCode stays absent.
    });
}

framework::ValidationResults InsurerInfoExistRequestValidator::validate() {
    kLog.info("валидация ВС.Б-ЕФС-СЗВ-ТД.1.1 isRenaming {}, isNotEqualRegNum {}, responseCode {}, VO {}", isRenaming_,
              isNotEqualRegNum_, responseCode_ ? std::to_string(*responseCode_) : std::string{"null"},
              validationObject_.toString());
    // A renaming event whose number is in the list gives no result at all, not an explicit pass.
    if (!isRenaming_ || !isNotEqualRegNum_) return {};
    kLog.info("найдена ошибка ВС.Б-ЕФС-СЗВ-ТД.1.1 {} ", validationObject_.toString());
    // The error carries the person and szvtdId besides the object, under section cause TD.
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        validationObject_, info_, std::nullopt, personInfo_, framework::SectionInvalidCause::TD, szvtdId_);
}

}  // namespace mirt::rules::request
