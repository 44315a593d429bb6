#include "rules/framework/Utf16.h"

namespace mirt::rules::framework {
namespace utf16 {

int digitValue(char16_t c) {
    if (category(c) != Category::Nd) return -1;
    // Decimal digits come in runs of ten starting at a digit zero.
    char16_t zero = c;
    while (zero > 0 && category(static_cast<char16_t>(zero - 1)) == Category::Nd && (c - zero) < 9) --zero;
    return static_cast<int>((c - zero) % 10);
}

}  // namespace utf16
}  // namespace mirt::rules::framework
