#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirt::xml {

// One schema problem of a document as the parser reports it.
struct XmlValidationError {
    std::optional<std::int32_t> lineNumber;
    std::optional<std::int32_t> columnNumber;
    std::optional<std::string> message;
    std::optional<std::string> elementPath;  // "/root/child" of the element being read, when known

    bool operator==(const XmlValidationError&) const = default;
};

}  // namespace mirt::xml
