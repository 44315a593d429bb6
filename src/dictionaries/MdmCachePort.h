#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirt::dictionaries {

// The engine's way into the dictionary cache: the value of resultField of the row of
// the dictionary whose keyField equals key, or nothing.
class MdmCachePort {
public:
    virtual ~MdmCachePort() = default;
    virtual std::optional<std::string> get(std::string_view dictionary, std::string_view keyField,
                                           std::string_view resultField, std::string_view key) const = 0;
};

}  // namespace mirt::dictionaries
