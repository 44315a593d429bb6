/*
 * Turns an optional id into a plain number, throwing std::invalid_argument when absent.
 */
#include "model/ModelTypes.h"

#include <stdexcept>

namespace mirt::model {

std::int64_t requireId(const std::optional<std::int64_t>& id) {
    if (!id) throw std::invalid_argument("id is marked non-null but is null");
    return *id;
}

}  // namespace mirt::model
