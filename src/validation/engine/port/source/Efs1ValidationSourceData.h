#pragma once

#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/oss/OssDto.h"
#include "xml/metadata/ElementPositionIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace validation::engine::port::source {

// The source of one validation run. efs1Dto, ossDto and dsvList are the report's own records
// (they do not own it: the check keeps the report for the run). dsvList, the payment records with their
// registries, stands for the header's own list when present.
struct Efs1ValidationSourceData {
    std::optional<std::string> processId;
    std::optional<std::int64_t> documentId;
    std::optional<std::int64_t> uppId;
    std::shared_ptr<efs1::register_::dto::Efs1Dto> efs1Dto;
    std::shared_ptr<const efs1::register_::dto::oss::OssDto> ossDto;
    std::shared_ptr<const std::vector<efs1::register_::dto::dsv::DsvDto>> dsvList;
    std::optional<std::string> documentChannel;
    std::optional<std::int32_t> personsCount;
    std::optional<bool> integrationValidationEnabled;
    // The index of the report's element positions; none: the report has none.
    const ::xml::metadata::ElementPositionIndex* positionIndex = nullptr;
};

}  // namespace validation::engine::port::source
