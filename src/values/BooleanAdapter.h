#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// xs:boolean text <-> boolean. Reading trims characters up to code 32 and
// accepts "true", "false" (any letter case), "1" and "0"; anything else, an
// absent text included, throws std::invalid_argument
// "String must be valid xs:boolean string". Writing gives "1" or "0".
class BooleanAdapter {
public:
    static bool unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(std::optional<bool> value);
};

}  // namespace mirt::values
