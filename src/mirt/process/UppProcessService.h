#pragma once

#include "efs1/register/Report.h"
#include "mirt/process/UppMapper.h"
#include "upp/process/engine/mapper/DocumentInfoMapper.h"
#include "upp/process/engine/service/EmptyCheckByTypeService.h"
#include "mirt/process/ProtocolDataPreparerImpl.h"
#include "upp/process/engine/service/XmlGenerationService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirt::process {

// Stage 3 of a check: from the stored report header and its check blocks to the protocol
// bytes (the check list completed from the catalogue, status, verdict, variant).
class UppProcessService {
public:
    UppProcessService(const upp::process::engine::service::XmlGenerationService& xmlGenerationService,
                      const ProtocolDataPreparerImpl& protocolDataPreparer,
                      const upp::process::engine::service::EmptyCheckByTypeService& emptyCheckByTypeService,
                      const UppMapper& uppMapper, const upp::process::engine::mapper::DocumentInfoMapper& documentInfoMapper)
        : xmlGenerationService_(xmlGenerationService),
          protocolDataPreparer_(protocolDataPreparer),
          emptyCheckByTypeService_(emptyCheckByTypeService),
          uppMapper_(uppMapper),
          documentInfoMapper_(documentInfoMapper) {}

    // The protocol of the report: its header (whose personsCount becomes the number of its
    // persons, and whose employer name goes into the protocol) and the given check blocks.
    // Throws common::IllegalStateException "Нет данных EFS-1 для формирования УПП" without a
    // report, "EFS-1 DTO не сформирован" without a header.
    std::string generateUpp(efs1::register_::Report* report,
                            std::optional<std::vector<upp::register_::dto::ValidationGroupDto>> groups,
                            const std::string& fileName) const;

    // The protocol of one report. header is the stored report header; its personsCount is
    // set to personCount, and its employer name is taken into the protocol (it is left empty).
    // groups are the check blocks of validation, or the one block of a
    // reading failure; absent counts as empty. fileName is the bare input file name.
    // Throws on failure (the writer logs a serialisation failure first).
    std::string generateUpp(efs1::register_::dto::Efs1Dto& header, std::int32_t personCount,
                            std::optional<std::vector<upp::register_::dto::ValidationGroupDto>> groups,
                            const std::string& fileName) const;

    // Highest result code of the checks that found errors; 0 when none did.
    static std::int32_t getMaxResultCode(const std::vector<upp::register_::dto::ValidationGroupDto>& groups);
    // The protocol status (a UppStatus value) for a highest result code.
    static std::int32_t statusFor(std::int32_t maxResultCode);

private:
    const upp::process::engine::service::XmlGenerationService& xmlGenerationService_;
    const ProtocolDataPreparerImpl& protocolDataPreparer_;
    const upp::process::engine::service::EmptyCheckByTypeService& emptyCheckByTypeService_;
    const UppMapper& uppMapper_;
    const upp::process::engine::mapper::DocumentInfoMapper& documentInfoMapper_;
};

}  // namespace mirt::process
