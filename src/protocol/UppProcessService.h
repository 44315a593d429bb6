#pragma once

#include "report/Report.h"
#include "protocol/UppMapper.h"
#include "protocol/DocumentInfoMapper.h"
#include "protocol/EmptyCheckByTypeService.h"
#include "protocol/ProtocolDataPreparerImpl.h"
#include "protocol/XmlGenerationService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirt::protocol {

// Stage 3 of a check: from the stored report header and its check blocks to the protocol
// bytes (the check list completed from the catalogue, status, verdict, variant).
class UppProcessService {
public:
    UppProcessService(const protocol::XmlGenerationService& xmlGenerationService,
                      const ProtocolDataPreparerImpl& protocolDataPreparer,
                      const protocol::EmptyCheckByTypeService& emptyCheckByTypeService, const UppMapper& uppMapper,
                      const protocol::DocumentInfoMapper& documentInfoMapper)
        : xmlGenerationService_(xmlGenerationService),
          protocolDataPreparer_(protocolDataPreparer),
          emptyCheckByTypeService_(emptyCheckByTypeService),
          uppMapper_(uppMapper),
          documentInfoMapper_(documentInfoMapper) {}

    // The protocol of the report: its header (whose personsCount becomes the number of its
    // persons, and whose employer name goes into the protocol) and the given check blocks.
    // Throws mirt::values::IllegalStateException "Нет данных EFS-1 для формирования УПП" without a
    // report, "EFS-1 DTO не сформирован" without a header.
    std::string generateUpp(report::Report* report,
                            std::optional<std::vector<engine::results::ValidationGroupDto>> groups,
                            const std::string& fileName) const;

    // The protocol of one report. header is the stored report header; its personsCount is
    // set to personCount, and its employer name is taken into the protocol (it is left empty).
    // groups are the check blocks of validation, or the one block of a
    // reading failure; absent counts as empty. fileName is the bare input file name.
    // Throws on failure (the writer logs a serialisation failure first).
    std::string generateUpp(report::records::Efs1Dto& header, std::int32_t personCount,
                            std::optional<std::vector<engine::results::ValidationGroupDto>> groups,
                            const std::string& fileName) const;

    // Highest result code of the checks that found errors; 0 when none did.
    static std::int32_t getMaxResultCode(const std::vector<engine::results::ValidationGroupDto>& groups);
    // The protocol status (a UppStatus value) for a highest result code.
    static std::int32_t statusFor(std::int32_t maxResultCode);

private:
    const protocol::XmlGenerationService& xmlGenerationService_;
    const ProtocolDataPreparerImpl& protocolDataPreparer_;
    const protocol::EmptyCheckByTypeService& emptyCheckByTypeService_;
    const UppMapper& uppMapper_;
    const protocol::DocumentInfoMapper& documentInfoMapper_;
};

}  // namespace mirt::protocol
