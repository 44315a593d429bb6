/*
 * Unwraps an optional id and throws std::invalid_argument when it is empty.
 */
#include "validation/core/document/ModelTypes.h"

#include <stdexcept>

namespace validation::core::document {

std::int64_t requireId(const std::optional<std::int64_t>& id) {
    if (!id) throw std::invalid_argument("id is marked non-null but is null");
    return *id;
}

}  // namespace validation::core::document
