/*
 * Answers for F4FSS itself and casts any other value to common::DocumentType, so the two enums
 * must keep equal numbers for the values they share.
 */
#include "common/enums/DocumentType.h"

#include "common/DocumentType.h"

namespace common::enums {

std::string_view name(DocumentType t) {
    return t == DocumentType::F4FSS ? "F4FSS" : common::name(static_cast<common::DocumentType>(t));
}

std::string_view getStringValue(DocumentType t) {
    return t == DocumentType::F4FSS ? "4-ФСС" : common::getStringValue(static_cast<common::DocumentType>(t));
}

std::optional<std::int32_t> getCodeNsi(DocumentType t) {
    if (t == DocumentType::F4FSS) return 3218;
    return common::getCodeNsi(static_cast<common::DocumentType>(t));
}

}  // namespace common::enums
