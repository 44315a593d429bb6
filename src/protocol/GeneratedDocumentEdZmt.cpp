/*
 * Builds the record tree of a protocol from the report's data, the check groups and the overall
 * result code, leaving the conversions to the mapper of the chosen form. Both public methods run
 * the same template, so the two forms differ here just in mapper and record types. Nothing is
 * written as XML at this stage; the caller gets the finished tree by value.
 */
#include "protocol/GeneratedDocumentEdZmt.h"

namespace mirt::protocol {

namespace {

template <class Form>
records::UppDocumentXmlT<Form> assemble(const protocol::ProtocolRecordMapper<Form>& m, const reg::UppDto& uppDto,
                                        ProtocolData protocolData, const std::vector<reg::ValidationGroupDto>& groups,
                                        std::int32_t maxResultCode) {
    auto validationDocument = m.uppDtoToValidationDocumentXml(uppDto);
    auto validationModule = m.uppDtoToValidationModuleXml(uppDto);
    auto blocks = m.toBlockValidationXmlList(groups);
    // The module gets its file part here, since the check blocks come from the groups and not from
    // uppDto. A file part already set by the mapper would be replaced.
    validationModule.validationFileXml = records::ValidationFileXmlT<Form>{
        .fileXml = records::FileXmlT<Form>{
            .fileName = uppDto.fileName,
            .resultXml = records::ResultXmlT<Form>{.blockValidationXmlList = std::move(blocks)}}};
    // protocolData is handed over here, so treat it as spent: nothing below may read it.
    auto serviceInformation = m.toServiceInformationXml(uppDto, std::move(protocolData), maxResultCode);
    return {.uppXml = records::UppXmlT<Form>{.validationDocument = std::move(validationDocument),
                                             .validationModule = std::move(validationModule)},
            .serviceInformationUppXml = std::move(serviceInformation)};
}

}  // namespace

records::EdKdlUppXml GeneratedDocumentEdZmt::generatedEdZmtWithUpp(const reg::UppDto& uppDto, ProtocolData protocolData,
                                                                   const std::vector<reg::ValidationGroupDto>& groups,
                                                                   std::int32_t maxResultCode) const {
    return assemble(xmlMapper_, uppDto, std::move(protocolData), groups, maxResultCode);
}

records::EdZmtUppXml GeneratedDocumentEdZmt::generatedEdZmtWithUppAf2(
    const reg::UppDto& uppDto, ProtocolData protocolData, const std::vector<reg::ValidationGroupDto>& groups,
    std::int32_t maxResultCode) const {
    return assemble(xmlUppAf2Mapper_, uppDto, std::move(protocolData), groups, maxResultCode);
}

}  // namespace mirt::protocol
