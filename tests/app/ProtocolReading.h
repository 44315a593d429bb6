/*
 * Picks checks out of a protocol by plain text search rather than XML parsing, so an element is
 * found only if its prefix, attribute and quotes are spelled exactly as searched for.
 */
#pragma once

#include <string>
#include <vector>

namespace mirt::testing {

// One check of a written protocol: its code and result code, in protocol order.
struct ProtocolCheck {
    std::string id;
    std::string resultCode;
    bool operator==(const ProtocolCheck&) const = default;
};

// Empty both when a marker is missing and when nothing lies between them. In "<a>x</a>" the
// markers stand at 0 and 4, so 4 - 0 - 3 = 1 character is taken.
inline std::string between(const std::string& text, const std::string& open, const std::string& close,
                           std::size_t from = 0) {
    const auto start = text.find(open, from);
    if (start == std::string::npos) return {};
    const auto end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}

inline std::vector<ProtocolCheck> checksOf(const std::string& protocol) {
    static const std::string open = "<УПП:Проверка ID=\"";
    std::vector<ProtocolCheck> out;
    for (auto p = protocol.find(open); p != std::string::npos; p = protocol.find(open, p + 1)) {
        const auto idEnd = protocol.find('"', p + open.size());
        // The search for the result code starts at the ID's closing quote, so it takes the first
        // one after this ID.
        out.push_back({protocol.substr(p + open.size(), idEnd - p - open.size()),
                       between(protocol, "<УПП:КодРезультата>", "</УПП:КодРезультата>", idEnd)});
    }
    return out;
}

// The checks whose result code is not "00".
inline std::vector<ProtocolCheck> failedChecksOf(const std::string& protocol) {
    std::vector<ProtocolCheck> out;
    // A check with an empty result code counts as failed too.
    for (auto& c : checksOf(protocol))
        if (c.resultCode != "00") out.push_back(c);
    return out;
}

}  // namespace mirt::testing
