/*
 * Counts without decoding: C3 A9 is one character, since A9 continues it.
 */
#include "values/CharacterCount.h"

namespace mirt::values {

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace mirt::values
