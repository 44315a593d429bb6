/*
 * Copies the stored header field by field into the protocol's summary, without checking or
 * converting values; a null header gives no summary.
 */
#include "protocol/DocumentInfoMapper.h"

namespace mirt::protocol {

std::optional<protocol::EfsDocumentInfo> DocumentInfoMapper::toDto(const report::records::Efs1Dto* header) const {
    if (!header) return std::nullopt;
    protocol::EfsDocumentInfo info;
    info.id = header->id;
    info.tlkStatus = header->tlkStatus;
    info.currentDocumentUuid = header->currentDocumentUuid;
    info.uppId = header->uppId;
    info.employerOrganizationName = header->employerOrganizationName;
    info.employerRegNumber = header->employerRegNumber;
    info.employerInn = header->employerInn;
    info.employerKpp = header->employerKpp;
    info.formatVersion = header->formatVersion;
    // Set here and not read from the header, so each summary made carries it.
    info.formType = "ЕФС-1";
    info.fillingDate = header->fillingDate;
    info.applicationDate = header->applicationDate;
    info.isAf2Format = header->isAf2Format;
    info.isOssExists = header->isOssExists;
    info.isDsv3Exists = header->isDsv3Exists;
    info.personsCount = header->personsCount;
    // The one field filled beyond the DocumentInfo base; periodCode and periodYear keep their
    // absent initial value.
    info.registrationDate = header->registrationDate;
    return info;
}

}  // namespace mirt::protocol
