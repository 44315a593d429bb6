#pragma once

#include <cstdint>

#include "engine/results/ValidationGroupDto.h"
#include "engine/PairValidationGroupAndResult.h"

namespace mirt::engine {

// One check group with its results into the block handed to protocol generation.
class ValidationGroupMapper {
public:
    ::mirt::engine::results::ValidationGroupDto toValidationGroup(const engine::PairValidationGroupAndResult& pair,
                                                                  std::int64_t uppId) const;
};

}  // namespace mirt::engine
