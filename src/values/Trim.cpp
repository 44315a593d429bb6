/*
 * Narrows a view from both ends without copying, so the result still points into the caller's
 * text.
 */
#include "values/Trim.h"

namespace mirt::values {

std::string_view trimControl(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return text.substr(b, e - b);
}

}  // namespace mirt::values
