#pragma once

#include "protocol/ProtocolData.h"
#include "protocol/RegisterRecords.h"
#include "protocol/records/upp/UppRecords.h"
#include "protocol/records/uppAf2/UppAf2Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::protocol {

// Verdict text for the highest result code; nothing for a code outside 0, 10, ..., 50.
std::optional<std::string_view> verdictText(std::int32_t maxResultCode);
// "00" for 0, otherwise the decimal number.
std::string resultCodeText(std::int32_t resultCode);
// The employer's registration number as the protocol writes it: blank, ten digits and the
// hyphenated form stay, anything else goes through the mask; a number the mask cannot take
// is written as it is.
std::optional<std::string> protocolRegNum(const std::optional<std::string>& regNum);

// Fills the protocol records of one form from the header, the check blocks and the
// protocol data. Stateless.
template <class Form>
class ProtocolRecordMapper {
public:
    records::ValidationDocumentXmlT<Form> uppDtoToValidationDocumentXml(const reg::UppDto& uppDto) const;
    records::ValidationModuleXmlT<Form> uppDtoToValidationModuleXml(const reg::UppDto& uppDto) const;
    std::vector<records::BlockValidationXmlT<Form>> toBlockValidationXmlList(
        const std::vector<reg::ValidationGroupDto>& groups) const;
    std::optional<std::vector<records::ValidationResultXmlT<Form>>> toXmlList(
        const std::optional<std::vector<reg::ValidationResultDto>>& results) const;
    // Throws std::invalid_argument for a check without result code.
    records::ValidationResultXmlT<Form> toXml(const reg::ValidationResultDto& result) const;
    // Absent for an absent or empty list.
    std::optional<std::vector<records::ValidationErrorXmlT<Form>>> toXml(
        const std::optional<std::vector<reg::ValidationErrorDto>>& errors) const;
    // Takes the employer's texts of the protocol data. Throws std::invalid_argument when the
    // protocol data has no employer part.
    records::ServiceInformationUppXmlT<Form> toServiceInformationXml(const reg::UppDto& uppDto,
                                                                     protocol::ProtocolData protocolData,
                                                                     std::int32_t maxResultCode) const;
};

extern template class ProtocolRecordMapper<records::UppForm>;
extern template class ProtocolRecordMapper<records::UppAf2Form>;

// The normal protocol ("ЭДКДЛ").
class XmlMapper : public ProtocolRecordMapper<records::UppForm> {};

// The AF-2 protocol ("ЭДЗМТ").
class XmlUppAf2Mapper : public ProtocolRecordMapper<records::UppAf2Form> {};

}  // namespace mirt::protocol
