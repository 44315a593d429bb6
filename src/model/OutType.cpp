/*
 * Gives each constant its text and finds constants by text, using one array expanded from the
 * list.
 */
#include "model/OutType.h"

namespace mirt::model {

MIRT_CODE_TABLE_COMMON(OutType, MIRT_OUT_TYPE_LIST)

namespace {
constexpr std::string_view kCodes[] = {MIRT_OUT_TYPE_LIST(MIRT_CT_FIRST)};
}

// v_ serves as the index.
std::string_view OutType::code() const { return kCodes[v_]; }

std::optional<OutType> OutType::getOutTypeByString(std::optional<std::string_view> text) {
    return detail::findText<OutType>(kCodes, text);
}

}  // namespace mirt::model
