#pragma once

#include "protocol/GeneratedDocumentEdZmt.h"
#include "protocol/XmlBindingConfiguration.h"

#include <string>
#include <vector>

namespace mirt::protocol {

// Writes the protocol bytes of one report: the AF-2 form ("ЭДЗМТ") for an AF-2 report
// unless afVgnMarshallerOnlyUse is set, the normal form ("ЭДКДЛ") otherwise.
class XmlGenerationService {
public:
    XmlGenerationService(bool afVgnMarshallerOnlyUse, const GeneratedDocumentEdZmt& generatedDocument,
                         protocol::XmlBindingConfiguration bindingConfiguration = protocol::XmlBindingConfiguration())
        : afVgnMarshallerOnlyUse_(afVgnMarshallerOnlyUse),
          bindingConfiguration_(std::move(bindingConfiguration)),
          generatedDocument_(generatedDocument) {}

    // groups: the completed check list in protocol order; the protocol data's texts are taken. Throws on failure; a
    // serialisation failure is logged "Ошибка при сериализации УПП!" first (for the AF-2
    // form only a failure of the writer itself; others pass unchanged).
    std::string generateUppXml(ProtocolData protocolData, const reg::UppDto& uppDto,
                               const std::vector<reg::ValidationGroupDto>& groups, std::int32_t maxResultCode,
                               bool af2) const;

    bool afVgnMarshallerOnlyUse() const { return afVgnMarshallerOnlyUse_; }

private:
    bool afVgnMarshallerOnlyUse_;
    protocol::XmlBindingConfiguration bindingConfiguration_;
    const GeneratedDocumentEdZmt& generatedDocument_;
};

}  // namespace mirt::protocol
