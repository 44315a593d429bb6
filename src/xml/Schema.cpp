/*
 * Finds enumeration constants by value text or constant name, scanning the table from the start;
 * the index found is the number the header's templates cast to the enum.
 */
#include "xml/Schema.h"

namespace mirt::xml {

int findEnumValue(const EnumInfo& info, std::string_view text) {
    for (std::uint16_t i = 0; i < info.count; ++i)
        if (info.values[i] == text) return i;
    return -1;
}

std::uint16_t enumIndexOfValue(const EnumInfo& info, std::string_view text) {
    int i = findEnumValue(info, text);
    // Unlike the lookup by name, this error carries only the rejected text.
    if (i < 0) throw EnumError(std::string(text));
    return static_cast<std::uint16_t>(i);
}

std::uint16_t enumIndexOfName(const EnumInfo& info, std::string_view name) {
    for (std::uint16_t i = 0; i < info.count; ++i)
        if (info.names[i] == name) return i;
    throw EnumError("No enum constant " + std::string(info.name) + "." + std::string(name));
}

}  // namespace mirt::xml
