/*
 * Holds the parts of the text class kept out of line: checked access, the hash, and printing with
 * quotes that tell an empty text from an absent one.
 */
#include "rules/framework/InfoText.h"

#include <ostream>

#include "values/RecordImpl.h"

namespace mirt::rules::framework {

const std::string& InfoText::value() const {
    if (!has_value()) throw std::bad_optional_access();
    return **this;
}

std::int32_t InfoText::hashCode() const { return has_value() ? values::hashValue(**this) : 43; }

void PrintTo(const InfoText& text, std::ostream* os) {
    if (text)
        *os << '"' << *text << '"';
    else
        *os << "nullopt";
}

}  // namespace mirt::rules::framework
