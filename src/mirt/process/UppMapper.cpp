/*
 * Copies the stored report header field by field into the protocol header and the document
 * response, and hands it whole to the constructor of the header variant. The protocol header gets
 * a fresh guid from the id source, while the report's processId is kept twice, as originalGuid and
 * as processId. Both response overloads go through one template, so the copying and the moving
 * form fill the same fields.
 */
#include "mirt/process/UppMapper.h"

#include <utility>

namespace mirt::process {

upp::register_::dto::UppDto UppMapper::toUppDto(const efs1::register_::dto::Efs1Dto& header, const std::string& fileName) const {
    upp::register_::dto::UppDto dto;
    dto.id = header.id;
    dto.guid = ids_();
    dto.originalGuid = header.processId;
    dto.documentCreateTime = clock_();
    dto.fileName = fileName;
    dto.formCode = "ЕФС-1";
    dto.validationStart = clock_();
    dto.validationEnd = clock_();
    dto.validationModule = "ТЛК";
    dto.processId = header.processId;
    return dto;
}

namespace {

template <class Header>
upp::register_::dto::response::ValidationDocumentResponseDto responseOf(Header&& header) {
    upp::register_::dto::response::ValidationDocumentResponseDto r;
    r.id = header.id;
    r.processId = header.processId;
    r.insurerRegNum = header.employerRegNumber;
    r.insurerShortName = header.employerOrganizationName;
    // The short name above must be copied first: for an rvalue header this line moves the string
    // out. Only this one member is moved; the other fields are copied and stay intact in the
    // caller's header.
    r.insurerOrganizationFullName = std::forward<Header>(header).employerOrganizationName;
    r.insurerInn = header.employerInn;
    r.insurerKpp = header.employerKpp;
    r.personCount = header.personsCount;
    r.packageInn = header.employerInn;
    r.packageKpp = header.employerKpp;
    r.packageRegNumber = header.employerRegNumber;
    r.registrationDate = header.registrationDate;
    return r;
}

}  // namespace

upp::register_::dto::response::ValidationDocumentResponseDto UppMapper::toValidationDocumentResponseDto(
    const efs1::register_::dto::Efs1Dto& header) const {
    // header is a const lvalue here, so the forward in responseOf yields a const reference and the
    // name is copied.
    return responseOf(header);
}

upp::register_::dto::response::ValidationDocumentResponseDto UppMapper::toValidationDocumentResponseDto(
    efs1::register_::dto::Efs1Dto&& header) const {
    return responseOf(std::move(header));
}

efs1::register_::dto::Efs1WithOssInfoDto UppMapper::toEfs1WithOssInfoDto(const efs1::register_::dto::Efs1Dto& header) const {
    return efs1::register_::dto::Efs1WithOssInfoDto(header);
}

}  // namespace mirt::process
