#include "protocol/records/RecordText.h"

#include "values/Utf16.h"

namespace mirt::protocol::records {
namespace text {

std::int32_t hashText(std::string_view utf8) {
    std::uint32_t h = 0;
    auto unit = [&](std::uint32_t u) { h = h * 31u + u; };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, length] = values::decodeUtf8(utf8.substr(i));
        i += length == 0 ? 1 : length;
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return static_cast<std::int32_t>(h);
}

void appendIdentity(std::string& out, std::string_view name, const void* p) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += name;
    out += '@';
    const auto h = static_cast<std::uint32_t>(identityHash(p));
    bool started = false;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const auto digit = (h >> shift) & 0xFu;
        if (digit != 0 || started || shift == 0) {
            out += kHex[digit];
            started = true;
        }
    }
}

}  // namespace text
}  // namespace mirt::protocol::records
