/*
 * Converts text between the parser's UTF-16 and UTF-8 through the shared converter; the form
 * without a length first measures up to the terminating zero.
 */
#include "xml/XercesText.h"

#include "values/Utf16.h"

#include <type_traits>

namespace mirt::xml {

static_assert(std::is_same_v<XMLCh, char16_t>, "the parser's characters are UTF-16 code units");

std::string toUtf8(const XMLCh* text) {
    // Tested first, since length() would read through the null.
    if (text == nullptr) return {};
    return toUtf8(text, std::char_traits<char16_t>::length(text));
}

std::string toUtf8(const XMLCh* text, std::size_t length) {
    if (text == nullptr) return {};
    return values::utf16ToUtf8(std::u16string_view(text, length));
}

std::u16string fromUtf8(std::string_view text) { return values::utf8ToUtf16(text); }

}  // namespace mirt::xml
