#pragma once

#include "upp/process/engine/service/GeneratedDocumentEdZmt.h"
#include "upp/process/engine/service/xml/ProtocolMarshaller.h"

#include <string>
#include <string_view>
#include <vector>

namespace upp::process::engine::service {

// Writes the protocol bytes of one report: the AF-2 form ("ЭДЗМТ") for an AF-2 report
// unless afVgnMarshallerOnlyUse is set, the normal form ("ЭДКДЛ") otherwise.
class XmlGenerationService {
public:
    XmlGenerationService(bool afVgnMarshallerOnlyUse, const GeneratedDocumentEdZmt& generatedDocument,
                         xml::ProtocolMarshaller marshaller = xml::ProtocolMarshaller())
        : afVgnMarshallerOnlyUse_(afVgnMarshallerOnlyUse),
          generatedDocument_(generatedDocument),
          marshaller_(std::move(marshaller)) {}

    // The setting's text: true only for "true" in any letter case.
    static bool parseAfVgnMarshallerOnlyUse(std::string_view text);

    // groups: the completed check list in protocol order. Throws on failure; a
    // serialisation failure is logged "Ошибка при сериализации УПП!" first.
    std::string generateUppXml(const ProtocolData& protocolData, const reg::UppDto& uppDto,
                               const std::vector<reg::ValidationGroupDto>& groups, std::int32_t maxResultCode,
                               bool af2) const;

    bool afVgnMarshallerOnlyUse() const { return afVgnMarshallerOnlyUse_; }

private:
    bool afVgnMarshallerOnlyUse_;
    const GeneratedDocumentEdZmt& generatedDocument_;
    xml::ProtocolMarshaller marshaller_;
};

}  // namespace upp::process::engine::service
