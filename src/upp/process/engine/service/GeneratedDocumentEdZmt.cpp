/*
 * Assembles a whole protocol document from the header, the check blocks and the protocol data.
 * Both public methods pass their own mapper to one template, and the mapper's form decides the
 * document type that comes out. The mapper fills the parts and the template nests them, so a
 * change to the template reaches both protocols.
 */
#include "upp/process/engine/service/GeneratedDocumentEdZmt.h"

namespace upp::process::engine::service {

namespace {

// Form is deduced from the mapper argument, so records of two forms cannot be mixed in one
// document.
template <class Form>
xml::dto::UppDocumentXmlT<Form> assemble(const mapper::ProtocolRecordMapper<Form>& m, const reg::UppDto& uppDto,
                                         ProtocolData protocolData,
                                         const std::vector<reg::ValidationGroupDto>& groups, std::int32_t maxResultCode) {
    auto validationDocument = m.uppDtoToValidationDocumentXml(uppDto);
    auto validationModule = m.uppDtoToValidationModuleXml(uppDto);
    auto blocks = m.toBlockValidationXmlList(groups);
    // Set after the mapper has made the module, replacing what it may have put there. The blocks
    // sit under the file they were checked for, named from uppDto.
    validationModule.validationFileXml = xml::dto::ValidationFileXmlT<Form>{
        .fileXml = xml::dto::FileXmlT<Form>{
            .fileName = uppDto.fileName,
            .resultXml = xml::dto::ResultXmlT<Form>{.blockValidationXmlList = std::move(blocks)}}};
    // The one use of protocolData, so it can be moved. The mapper throws std::invalid_argument
    // when the employer part is missing, and then no document is returned.
    auto serviceInformation = m.toServiceInformationXml(uppDto, std::move(protocolData), maxResultCode);
    return {.uppXml = xml::dto::UppXmlT<Form>{.validationDocument = std::move(validationDocument),
                                              .validationModule = std::move(validationModule)},
            .serviceInformationUppXml = std::move(serviceInformation)};
}

}  // namespace

// Takes protocolData by value and moves it on, so a caller that still needs its own passes a copy.
xml::dto::EdKdlUppXml GeneratedDocumentEdZmt::generatedEdZmtWithUpp(const reg::UppDto& uppDto,
                                                                   ProtocolData protocolData,
                                                                   const std::vector<reg::ValidationGroupDto>& groups,
                                                                   std::int32_t maxResultCode) const {
    return assemble(xmlMapper_, uppDto, std::move(protocolData), groups, maxResultCode);
}

// Same steps with the AF-2 mapper, and therefore the AF-2 record types.
xml::dto::EdZmtUppXml GeneratedDocumentEdZmt::generatedEdZmtWithUppAf2(const reg::UppDto& uppDto,
                                                                      ProtocolData protocolData,
                                                                      const std::vector<reg::ValidationGroupDto>& groups,
                                                                      std::int32_t maxResultCode) const {
    return assemble(xmlUppAf2Mapper_, uppDto, std::move(protocolData), groups, maxResultCode);
}

}  // namespace upp::process::engine::service
