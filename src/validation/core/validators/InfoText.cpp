/*
 * Gives an optional text checked access, a hash and a printed form, each defined for the empty
 * case too.
 */
#include "validation/core/validators/InfoText.h"

#include <ostream>

#include "common/record/RecordImpl.h"

namespace validation::core::validators {

const std::string& InfoText::value() const {
    if (!has_value()) throw std::bad_optional_access();
    return **this;
}

// Empty text hashes to a fixed 43, without being dereferenced.
std::int32_t InfoText::hashCode() const { return has_value() ? common::record::hashValue(**this) : 43; }

void PrintTo(const InfoText& text, std::ostream* os) {
    if (text) *os << '"' << *text << '"';
    else *os << "nullopt";
}

}  // namespace validation::core::validators
