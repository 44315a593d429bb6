#pragma once

#include "validation/engine/port/source/Efs1ValidationSourceData.h"

namespace validation::engine::port::source {

// How a validation run gets its source, once per run.
class Efs1ValidationSourcePort {
public:
    virtual ~Efs1ValidationSourcePort() = default;
    virtual Efs1ValidationSourceData load(const std::optional<std::string>& processId,
                                          std::optional<std::int64_t> efs1Id) = 0;
};

}  // namespace validation::engine::port::source
