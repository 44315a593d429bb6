#pragma once

#include "upp/process/engine/service/EfsDocumentInfo.h"

#include <optional>

namespace upp::process::engine::mapper {

// The stored report header to the document summary of the protocol stage. Works on any
// header record with the report header's field names. Stateless.
class DocumentInfoMapper {
public:
    template <class Header>
    std::optional<service::EfsDocumentInfo> toDto(const Header* header) const {
        if (!header) return std::nullopt;
        service::EfsDocumentInfo info;
        info.id = header->id;
        info.tlkStatus = header->tlkStatus;
        info.currentDocumentUuid = header->currentDocumentUuid;
        info.uppId = header->uppId;
        info.employerOrganizationName = header->employerOrganizationName;
        info.employerRegNumber = header->employerRegNumber;
        info.employerInn = header->employerInn;
        info.employerKpp = header->employerKpp;
        info.formatVersion = header->formatVersion;
        info.formType = "ЕФС-1";
        info.fillingDate = header->fillingDate;
        info.applicationDate = header->applicationDate;
        info.isAf2Format = header->isAf2Format;
        info.isOssExists = header->isOssExists;
        info.isDsv3Exists = header->isDsv3Exists;
        info.personsCount = header->personsCount;
        info.registrationDate = header->registrationDate;
        return info;
    }
};

}  // namespace upp::process::engine::mapper
