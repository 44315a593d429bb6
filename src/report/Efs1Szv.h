#pragma once

#include <optional>
#include <vector>

#include "report/records/DnpDto.h"
#include "report/records/DsvDto.h"

namespace mirt::report {

// The section-1 parts of the header handed to the person mapping; persons are
// never carried here, they go batch by batch.
struct Efs1Szv {
    const ::mirt::report::records::DnpDto* dnpDto = nullptr;
    const std::vector<::mirt::report::records::DsvDto>* dsvList = nullptr;
};

}  // namespace mirt::report
