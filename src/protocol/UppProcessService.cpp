#include "protocol/UppProcessService.h"

#include "values/IllegalStateException.h"
#include "values/UppStatus.h"
#include "protocol/UppProcessUtils.h"

#include <algorithm>

namespace mirt::protocol {

using engine::results::ValidationGroupDto;

std::int32_t UppProcessService::getMaxResultCode(const std::vector<ValidationGroupDto>& groups) {
    std::int32_t max = 0;
    for (const auto& group : groups) {
        if (!group.validationResults) continue;
        for (const auto& result : *group.validationResults)
            if (result.validationErrors && !result.validationErrors->empty())
                max = std::max(max, result.resultCode.value_or(0));
    }
    return max;
}

std::int32_t UppProcessService::statusFor(std::int32_t maxResultCode) {
    using values::UppStatus;
    if (maxResultCode == 50) return values::getValue(UppStatus::NEGATIVE);
    if (maxResultCode >= 30) return values::getValue(UppStatus::CRITICAL);
    if (maxResultCode < 10) return values::getValue(UppStatus::POSITIVE);
    return values::getValue(UppStatus::WITH_WARNINGS);
}

std::string UppProcessService::generateUpp(report::Report* report,
                                           std::optional<std::vector<ValidationGroupDto>> groups,
                                           const std::string& fileName) const {
    if (!report) throw values::IllegalStateException("Нет данных EFS-1 для формирования УПП");
    if (!report->efs1Dto) throw values::IllegalStateException("EFS-1 DTO не сформирован");
    // Stage 3 runs alone on the check's thread; the header takes the person count.
    return generateUpp(*report->efs1Dto, static_cast<std::int32_t>(report->persons.size()), std::move(groups),
                       fileName);
}

std::string UppProcessService::generateUpp(report::records::Efs1Dto& header, std::int32_t personCount,
                                           std::optional<std::vector<ValidationGroupDto>> givenGroups,
                                           const std::string& fileName) const {
    using protocol::UppProcessUtils;
    std::vector<ValidationGroupDto> groups = givenGroups ? std::move(*givenGroups) : std::vector<ValidationGroupDto>{};
    header.personsCount = personCount;
    // The summary reads no field of the Efs1WithOssInfoDto variant, so the header (with
    // its payment records) is not copied into one. Its employer name, read by nobody, goes at
    // once; the header's own moves on, read last, through the response and the protocol data into
    // the protocol's records: a long name is held at most twice at a time.
    auto info = documentInfoMapper_.toDto(&header);
    info->employerOrganizationName.reset();
    auto uppDto = uppMapper_.toUppDto(header, fileName);
    const bool af2 = header.isAf2Format.value_or(false);
    auto protocolData = protocolDataPreparer_.generateDataForCreatingProtocol(
        &*info, uppMapper_.toValidationDocumentResponseDto(std::move(header)), groups);
    const std::int32_t maxResultCode = getMaxResultCode(groups);
    uppDto.status = statusFor(maxResultCode);
    if (auto notification = UppProcessUtils::getUppNotificationStatus(uppDto))
        uppDto.notificationStatus = values::getValue(*notification);
    const auto completed = emptyCheckByTypeService_.getAllGroupsByDocumentType(
        values::DocumentType::EFS1, std::move(groups), std::int64_t{1}, info->formatVersion);
    return xmlGenerationService_.generateUppXml(std::move(protocolData), uppDto, completed, maxResultCode, af2);
}

}  // namespace mirt::protocol
