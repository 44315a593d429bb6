#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// xs:gYear text <-> text. Reading trims characters up to code 32 (blank text
// gives the empty text); writing gives none for an absent or empty text and
// any other text unchanged. Never fails.
class YearAdapter {
public:
    static std::optional<std::string> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(std::optional<std::string_view> text);
};

}  // namespace mirt::values
