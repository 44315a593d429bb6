#pragma once

#include <optional>
#include <vector>

#include "efs1/register/dto/dnp/DnpDto.h"
#include "efs1/register/dto/dsv/DsvDto.h"

namespace validation::engine::model {

// The section-1 parts of the header handed to the person mapping; persons are
// never carried here, they go batch by batch.
struct Efs1Szv {
    const ::efs1::register_::dto::dnp::DnpDto* dnpDto = nullptr;
    const std::vector<::efs1::register_::dto::dsv::DsvDto>* dsvList = nullptr;
};

}  // namespace validation::engine::model
