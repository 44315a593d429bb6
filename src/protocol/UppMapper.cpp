#include "protocol/UppMapper.h"

#include <utility>

namespace mirt::protocol {

engine::results::UppDto UppMapper::toUppDto(const report::records::Efs1Dto& header, const std::string& fileName) const {
    engine::results::UppDto dto;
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
engine::results::ValidationDocumentResponseDto responseOf(Header&& header) {
    engine::results::ValidationDocumentResponseDto r;
    r.id = header.id;
    r.processId = header.processId;
    r.insurerRegNum = header.employerRegNumber;
    r.insurerShortName = header.employerOrganizationName;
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

engine::results::ValidationDocumentResponseDto UppMapper::toValidationDocumentResponseDto(
    const report::records::Efs1Dto& header) const {
    return responseOf(header);
}

engine::results::ValidationDocumentResponseDto UppMapper::toValidationDocumentResponseDto(
    report::records::Efs1Dto&& header) const {
    return responseOf(std::move(header));
}

report::records::Efs1WithOssInfoDto UppMapper::toEfs1WithOssInfoDto(const report::records::Efs1Dto& header) const {
    return report::records::Efs1WithOssInfoDto(header);
}

}  // namespace mirt::protocol
