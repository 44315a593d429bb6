#pragma once

#include "common/collection/ChunkedList.h"
#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/dnp/BasisDnpDto.h"
#include "efs1/register/dto/dsv/DsvDto.h"
#include "efs1/register/dto/oss/OssDto.h"
#include "efs1/register/dto/person/PersonDto.h"
#include "xml/metadata/ElementPositionIndex.h"
#include "xml/metadata/ElementPositions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace efs1::register_ {

using ReportPersons = common::collection::ChunkedList<dto::person::PersonDto, 256, 16384>;

// One report as reading gave it: header, persons, contributions sections, payment records,
// early-pension bases and element positions with their index. Owned by the check: reading fills
// it, then validation and the protocol read it in turn; a validation batch may empty the persons
// it has turned into its model (still counted). The check blocks of its validation are not kept
// here: they go from validation to the protocol as a value.
struct Report {
    std::optional<std::int64_t> efs1Id;
    std::optional<std::int64_t> dnpId;
    std::optional<std::string> processId;
    std::optional<dto::Efs1Dto> efs1Dto;
    ReportPersons persons;
    std::vector<dto::oss::OssDto> ossList;
    std::vector<dto::dsv::DsvDto> dsvList;
    std::vector<dto::dnp::BasisDnpDto> dnpBasisList;
    std::shared_ptr<::xml::metadata::ElementPositions> metaDataList;
    // over all of metaDataList; the views of validation look the elements up through it
    std::shared_ptr<const ::xml::metadata::ElementPositionIndex> metaDataIndex;
};

}  // namespace efs1::register_
