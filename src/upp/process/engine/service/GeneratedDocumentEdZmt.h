#pragma once

#include "upp/process/engine/mapper/ProtocolRecordMapper.h"

namespace upp::process::engine::service {

// Assembles the protocol record tree of either form with that form's mapper, which takes the
// texts of the protocol data.
class GeneratedDocumentEdZmt {
public:
    GeneratedDocumentEdZmt(const mapper::XmlMapper& xmlMapper, const mapper::XmlUppAf2Mapper& xmlUppAf2Mapper)
        : xmlMapper_(xmlMapper), xmlUppAf2Mapper_(xmlUppAf2Mapper) {}

    xml::dto::EdKdlUppXml generatedEdZmtWithUpp(const reg::UppDto& uppDto, ProtocolData protocolData,
                                                const std::vector<reg::ValidationGroupDto>& groups,
                                                std::int32_t maxResultCode) const;
    xml::dto::EdZmtUppXml generatedEdZmtWithUppAf2(const reg::UppDto& uppDto, ProtocolData protocolData,
                                                   const std::vector<reg::ValidationGroupDto>& groups,
                                                   std::int32_t maxResultCode) const;

private:
    const mapper::XmlMapper& xmlMapper_;
    const mapper::XmlUppAf2Mapper& xmlUppAf2Mapper_;
};

}  // namespace upp::process::engine::service
