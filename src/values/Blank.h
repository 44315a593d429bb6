#pragma once

#include <string_view>

namespace mirt::values {

// Empty, or only ASCII white space: space, tab, LF, VT, FF, CR and the codes 28 to 31
// (a no-break space is not blank).
bool isAsciiBlank(std::string_view text);

}  // namespace mirt::values
