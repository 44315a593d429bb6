#pragma once

#include <string_view>

namespace mirt::dictionaries {

// The two fixed words of the cache: key parts, the member of a whole-dictionary entry.
enum class MdmKeyConst { OBJECT, COLLECTION };

constexpr std::string_view keyWord(MdmKeyConst c) { return c == MdmKeyConst::OBJECT ? "object" : "collection"; }

}  // namespace mirt::dictionaries
