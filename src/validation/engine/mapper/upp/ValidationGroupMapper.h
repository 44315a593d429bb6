#pragma once

#include <cstdint>

#include "upp/register/dto/ValidationGroupDto.h"
#include "validation/engine/process/group/PairValidationGroupAndResult.h"

namespace validation::engine::mapper::upp {

// One check group with its results into the block handed to protocol generation.
class ValidationGroupMapper {
public:
    ::upp::register_::dto::ValidationGroupDto toValidationGroup(const process::group::PairValidationGroupAndResult& pair,
                                                                std::int64_t uppId) const;
};

}  // namespace validation::engine::mapper::upp
