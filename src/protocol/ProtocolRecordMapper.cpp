#include "protocol/ProtocolRecordMapper.h"

#include "values/Blank.h"
#include "protocol/RegNumberFormat.h"

#include <stdexcept>

namespace mirt::protocol {

std::optional<std::string_view> verdictText(std::int32_t maxResultCode) {
    switch (maxResultCode) {
        case 0:
            return "Документ принят";
        case 10:
        case 20:
            return "Документ принят с предупреждениями";
        case 30:
        case 40:
            return "Документ принят частично";
        case 50:
            return "Документ не принят";
        default:
            return std::nullopt;
    }
}

std::string resultCodeText(std::int32_t resultCode) {
    return resultCode == 0 ? std::string("00") : std::to_string(resultCode);
}

std::optional<std::string> protocolRegNum(const std::optional<std::string>& regNum) {
    if (!regNum || values::isAsciiBlank(*regNum) || regnum::isTenDigits(*regNum) || regnum::isHyphenated(*regNum))
        return regNum;
    if (auto masked = regnum::applyMask(*regNum)) return masked;
    return regNum;
}

namespace {

void fillOrganization(records::upp::OrganizationXml& o, protocol::InsurerData&& insurer) {
    o.inn = std::move(insurer.insurerInn);
    o.kpp = std::move(insurer.insurerKpp);
    o.fullName = std::move(insurer.insurerFullName);
    o.regNum = protocolRegNum(insurer.insurerRegNum);
}

void fillOrganization(records::uppAf2::OrganizationXml& o, protocol::InsurerData&& insurer) {
    o.taxNumber =
        records::uppAf2::TaxNumberXml{.inn = std::move(insurer.insurerInn), .kpp = std::move(insurer.insurerKpp)};
    o.fullName = std::move(insurer.insurerFullName);
    o.regNum = protocolRegNum(insurer.insurerRegNum);
}

}  // namespace

template <class Form>
records::ValidationDocumentXmlT<Form> ProtocolRecordMapper<Form>::uppDtoToValidationDocumentXml(
    const reg::UppDto& uppDto) const {
    return {.formCode = uppDto.formCode,
            .fileXml = records::FileXmlT<Form>{.fileName = uppDto.fileName, .resultXml = std::nullopt}};
}

template <class Form>
records::ValidationModuleXmlT<Form> ProtocolRecordMapper<Form>::uppDtoToValidationModuleXml(
    const reg::UppDto& uppDto) const {
    return {.name = uppDto.validationModule,
            .validationStart = uppDto.validationStart,
            .validationEnd = uppDto.validationEnd,
            .validationFileXml = std::nullopt};
}

template <class Form>
std::vector<records::BlockValidationXmlT<Form>> ProtocolRecordMapper<Form>::toBlockValidationXmlList(
    const std::vector<reg::ValidationGroupDto>& groups) const {
    std::vector<records::BlockValidationXmlT<Form>> blocks;
    blocks.reserve(groups.size());
    for (const auto& group : groups)
        blocks.push_back({.name = group.name, .validationResultXmlList = toXmlList(group.validationResults)});
    return blocks;
}

template <class Form>
std::optional<std::vector<records::ValidationResultXmlT<Form>>> ProtocolRecordMapper<Form>::toXmlList(
    const std::optional<std::vector<reg::ValidationResultDto>>& results) const {
    if (!results) return std::nullopt;
    std::vector<records::ValidationResultXmlT<Form>> out;
    out.reserve(results->size());
    for (const auto& r : *results) out.push_back(toXml(r));
    return out;
}

template <class Form>
records::ValidationResultXmlT<Form> ProtocolRecordMapper<Form>::toXml(const reg::ValidationResultDto& result) const {
    if (!result.resultCode)
        throw std::invalid_argument("check " + result.validationCode.value_or("null") + " has no result code");
    return {.validationCode = result.validationCode,
            .description = result.description,
            .resultCode = resultCodeText(*result.resultCode),
            .validationErrorXmlList = toXml(result.validationErrors)};
}

template <class Form>
std::optional<std::vector<records::ValidationErrorXmlT<Form>>> ProtocolRecordMapper<Form>::toXml(
    const std::optional<std::vector<reg::ValidationErrorDto>>& errors) const {
    if (!errors || errors->empty()) return std::nullopt;
    std::vector<records::ValidationErrorXmlT<Form>> out;
    out.reserve(errors->size());
    for (const auto& e : *errors) {
        records::ValidationErrorXmlT<Form> x{
            .lineNumber = e.lineNumber, .path = e.path, .expectedValue = e.expectedValue, .objectXml = std::nullopt};
        if (e.objectValue)
            x.objectXml = records::ObjectXmlT<Form>{.objectName = e.objectName, .objectValue = e.objectValue};
        out.push_back(std::move(x));
    }
    return out;
}

template <class Form>
records::ServiceInformationUppXmlT<Form> ProtocolRecordMapper<Form>::toServiceInformationXml(
    const reg::UppDto& uppDto, protocol::ProtocolData protocolData, std::int32_t maxResultCode) const {
    if (!protocolData.insurerData) throw std::invalid_argument("protocol data has no employer part");
    records::ServiceInformationUppXmlT<Form> s;
    s.guid = uppDto.guid;
    s.originalDocumentUuid = uppDto.originalGuid;
    s.documentCreationDate = uppDto.documentCreateTime;
    s.organization.emplace();
    fillOrganization(*s.organization, std::move(*protocolData.insurerData));
    s.insuredPersonCount = protocolData.personCount;
    s.validationResult = std::string(verdictText(maxResultCode).value_or(""));
    return s;
}

template class ProtocolRecordMapper<records::UppForm>;
template class ProtocolRecordMapper<records::UppAf2Form>;

}  // namespace mirt::protocol
