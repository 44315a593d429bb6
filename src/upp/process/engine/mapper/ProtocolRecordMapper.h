#pragma once

#include "upp/process/engine/service/ProtocolData.h"
#include "upp/process/engine/service/RegisterRecords.h"
#include "upp/process/engine/service/xml/dto/upp/UppRecords.h"
#include "upp/process/engine/service/xml/dto/uppAf2/UppAf2Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace upp::process::engine::mapper {

namespace reg = service::reg;
namespace dto = service::xml::dto;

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
    dto::ValidationDocumentXmlT<Form> uppDtoToValidationDocumentXml(const reg::UppDto& uppDto) const;
    dto::ValidationModuleXmlT<Form> uppDtoToValidationModuleXml(const reg::UppDto& uppDto) const;
    std::vector<dto::BlockValidationXmlT<Form>> toBlockValidationXmlList(const std::vector<reg::ValidationGroupDto>& groups) const;
    std::optional<std::vector<dto::ValidationResultXmlT<Form>>> toXmlList(
        const std::optional<std::vector<reg::ValidationResultDto>>& results) const;
    // Throws std::invalid_argument for a check without result code.
    dto::ValidationResultXmlT<Form> toXml(const reg::ValidationResultDto& result) const;
    // Absent for an absent or empty list.
    std::optional<std::vector<dto::ValidationErrorXmlT<Form>>> toXml(
        const std::optional<std::vector<reg::ValidationErrorDto>>& errors) const;
    // Takes the employer's texts of the protocol data. Throws std::invalid_argument when the
    // protocol data has no employer part.
    dto::ServiceInformationUppXmlT<Form> toServiceInformationXml(const reg::UppDto& uppDto,
                                                                 service::ProtocolData protocolData,
                                                                 std::int32_t maxResultCode) const;
};

extern template class ProtocolRecordMapper<dto::UppForm>;
extern template class ProtocolRecordMapper<dto::UppAf2Form>;

// The normal protocol ("ЭДКДЛ").
class XmlMapper : public ProtocolRecordMapper<dto::UppForm> {};

// The AF-2 protocol ("ЭДЗМТ").
class XmlUppAf2Mapper : public ProtocolRecordMapper<dto::UppAf2Form> {};

}  // namespace upp::process::engine::mapper
