/*
 * Scans for the first byte that is not white space; an empty text has none and so is blank.
 */
#include "values/Blank.h"

namespace mirt::values {

namespace {

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || (c >= 0x1C && c <= 0x1F);
}

}  // namespace

bool isAsciiBlank(std::string_view text) {
    for (char c : text)
        if (!isAsciiSpace(c)) return false;
    return true;
}

}  // namespace mirt::values
