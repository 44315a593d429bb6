#pragma once

#include <cstdint>
#include <string_view>

namespace mirt::values {

// A quick hash of an element name for small look-up tables: its length and three of its units,
// enough to tell apart the children of one element.
inline std::uint32_t nameKey(std::u16string_view name) {
    if (name.empty()) return 0;
    std::uint32_t h = static_cast<std::uint32_t>(name.size()) * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(name[0]) * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(name[name.size() - 1]) * 0xC2B2AE3Du;
    h ^= static_cast<std::uint32_t>(name[name.size() / 2]) * 0x27D4EB2Fu;
    return h ^ (h >> 15);
}

}  // namespace mirt::values
