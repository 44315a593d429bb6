#pragma once

#include "values/ChunkedList.h"
#include "report/records/Efs1Dto.h"
#include "report/records/BasisDnpDto.h"
#include "report/records/DsvDto.h"
#include "report/records/OssDto.h"
#include "report/records/PersonDto.h"
#include "report/ElementPositionIndex.h"
#include "report/ElementPositions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirt::report {

using ReportPersons = values::ChunkedList<records::PersonDto, 256, 16384>;

// One report as reading gave it: header, persons, contributions sections, payment records,
// early-pension bases and element positions with their index. Owned by the check: reading fills
// it, then validation and the protocol read it in turn; a validation batch may empty the persons
// it has turned into its model, and validation the payment records (still counted). The check
// blocks of its validation are not kept here: they go from validation to the protocol as a value.
struct Report {
    std::optional<std::int64_t> efs1Id;
    std::optional<std::int64_t> dnpId;
    std::optional<std::string> processId;
    std::optional<records::Efs1Dto> efs1Dto;
    ReportPersons persons;
    std::vector<records::OssDto> ossList;
    std::vector<records::DsvDto> dsvList;
    std::vector<records::BasisDnpDto> dnpBasisList;
    std::shared_ptr<::mirt::report::ElementPositions> metaDataList;
    // over all of metaDataList; the views of validation look the elements up through it
    std::shared_ptr<const ::mirt::report::ElementPositionIndex> metaDataIndex;

    // The report's header, taking the report's id `id` (the early-pension bases' id with it) and
    // the header's process id.
    void setHeader(records::Efs1Dto header, std::int64_t id) {
        efs1Id = id;
        dnpId = id;
        header.id = id;
        processId = header.processId;
        efs1Dto = std::move(header);
    }
};

}  // namespace mirt::report
