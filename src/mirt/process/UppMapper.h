#pragma once

#include "mirt/process/ProtocolClock.h"
#include "upp/register/dto/UppDto.h"
#include "upp/register/dto/response/ValidationDocumentResponseDto.h"

#include <string>

namespace mirt::process {

// The stored report header to the protocol header and the document response. Works on any
// header record with the report header's field names.
class UppMapper {
public:
    UppMapper(ProtocolClock clock = systemNow, ProtocolIdSource ids = randomUuid)
        : clock_(std::move(clock)), ids_(std::move(ids)) {}

    // Reads the clock three times: creation, start and end of the check.
    template <class Header>
    upp::register_::dto::UppDto toUppDto(const Header& header, const std::string& fileName) const {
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

    template <class Header>
    upp::register_::dto::response::ValidationDocumentResponseDto toValidationDocumentResponseDto(const Header& header) const {
        upp::register_::dto::response::ValidationDocumentResponseDto r;
        r.id = header.id;
        r.processId = header.processId;
        r.insurerRegNum = header.employerRegNumber;
        r.insurerShortName = header.employerOrganizationName;
        r.insurerOrganizationFullName = header.employerOrganizationName;
        r.insurerInn = header.employerInn;
        r.insurerKpp = header.employerKpp;
        r.personCount = header.personsCount;
        r.packageInn = header.employerInn;
        r.packageKpp = header.employerKpp;
        r.packageRegNumber = header.employerRegNumber;
        r.registrationDate = header.registrationDate;
        return r;
    }

private:
    ProtocolClock clock_;
    ProtocolIdSource ids_;
};

}  // namespace mirt::process
