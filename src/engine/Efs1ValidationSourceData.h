#pragma once

#include "report/records/Efs1Dto.h"
#include "report/records/OssDto.h"
#include "report/ElementPositionIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirt::engine {

// The source of one validation run. efs1Dto, ossDto and dsvList are the report's own records
// (they do not own it: the check keeps the report for the run). dsvList, the payment records with their
// registries, stands for the header's own list when present.
struct Efs1ValidationSourceData {
    std::optional<std::string> processId;
    std::optional<std::int64_t> documentId;
    std::optional<std::int64_t> uppId;
    std::shared_ptr<report::records::Efs1Dto> efs1Dto;
    std::shared_ptr<const report::records::OssDto> ossDto;
    std::shared_ptr<const std::vector<report::records::DsvDto>> dsvList;
    std::optional<std::string> documentChannel;
    std::optional<std::int32_t> personsCount;
    std::optional<bool> integrationValidationEnabled;
    // The index of the report's element positions; none: the report has none.
    const ::mirt::report::ElementPositionIndex* positionIndex = nullptr;
};

}  // namespace mirt::engine
