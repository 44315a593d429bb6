#pragma once

#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/dnp/BasisDnpDto.h"
#include "efs1/register/dto/dsv/DsvDto.h"
#include "efs1/register/dto/oss/OssDto.h"
#include "validation/engine/port/source/PersonsBatchLoaderPort.h"
#include "xml/metadata/ElementPositions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirt::offline {

using StoredPersons = validation::engine::port::source::StoredPersons;
using StoredMetadata = ::xml::metadata::ElementPositions;

// The stored report. Written only through ReportInMemoryStorage under its
// lock. persons and metaDataList may be read by any thread at any time (their
// elements never move or change once saved, but for the persons a validation
// batch has released: emptied, still counted); the other members are read by
// the stage that follows the writers. The check blocks of its validation are
// not stored: they go from validation to the protocol as a value.
struct InMemoryEfs1ReportState {
    std::optional<std::int64_t> efs1Id;
    std::optional<std::int64_t> dnpId;
    std::optional<std::string> processId;
    std::optional<efs1::register_::dto::Efs1Dto> efs1Dto;
    StoredPersons persons;
    std::vector<efs1::register_::dto::oss::OssDto> ossList;
    std::vector<efs1::register_::dto::dsv::DsvDto> dsvList;
    std::vector<efs1::register_::dto::dnp::BasisDnpDto> dnpBasisList;
    StoredMetadata metaDataList;

    // "InMemoryEfs1ReportState(efs1Id=..., dnpId=..., processId=..., efs1Dto=..., persons=[...], ...)"
    std::string toString() const;
};

}  // namespace mirt::offline
