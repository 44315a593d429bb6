#pragma once

#include "protocol/ProtocolRecordMapper.h"

namespace mirt::protocol {

// Assembles the protocol record tree of either form with that form's mapper, which takes the
// texts of the protocol data.
class GeneratedDocumentEdZmt {
public:
    GeneratedDocumentEdZmt(const protocol::XmlMapper& xmlMapper, const protocol::XmlUppAf2Mapper& xmlUppAf2Mapper)
        : xmlMapper_(xmlMapper), xmlUppAf2Mapper_(xmlUppAf2Mapper) {}

    records::EdKdlUppXml generatedEdZmtWithUpp(const reg::UppDto& uppDto, ProtocolData protocolData,
                                               const std::vector<reg::ValidationGroupDto>& groups,
                                               std::int32_t maxResultCode) const;
    records::EdZmtUppXml generatedEdZmtWithUppAf2(const reg::UppDto& uppDto, ProtocolData protocolData,
                                                  const std::vector<reg::ValidationGroupDto>& groups,
                                                  std::int32_t maxResultCode) const;

private:
    const protocol::XmlMapper& xmlMapper_;
    const protocol::XmlUppAf2Mapper& xmlUppAf2Mapper_;
};

}  // namespace mirt::protocol
