/*
 * Answers for F4FSS itself and hands every other constant to the values::DocumentType functions by
 * a cast, which needs both enums to give their shared constants the same numeric values.
 */
#include "values/enums/DocumentType.h"

#include "values/DocumentType.h"

namespace mirt::values::enums {

std::string_view name(DocumentType t) {
    return t == DocumentType::F4FSS ? "F4FSS" : values::name(static_cast<values::DocumentType>(t));
}

std::string_view getStringValue(DocumentType t) {
    return t == DocumentType::F4FSS ? "4-ФСС" : values::getStringValue(static_cast<values::DocumentType>(t));
}

std::optional<std::int32_t> getCodeNsi(DocumentType t) {
    if (t == DocumentType::F4FSS) return 3218;
    return values::getCodeNsi(static_cast<values::DocumentType>(t));
}

}  // namespace mirt::values::enums
