/*
 * Expands the two code lists into lookup arrays and answers value, description and reverse lookup
 * from them. The entry's position v_ is the index into each array, and the two kind arrays stay
 * aligned because both come from the same list.
 */
#include "model/SzvTdCodes.h"

namespace mirt::model {

MIRT_CODE_TABLE_COMMON(InformationTdType, MIRT_INFORMATION_TD_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(WorkOnFarNorthType, MIRT_WORK_ON_FAR_NORTH_TYPE_LIST)

namespace {
// Position 0 holds code 1 and position 9 holds code 10, so v_ must not be taken for the code.
constexpr std::int32_t kKindValues[] = {MIRT_INFORMATION_TD_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kKindLabels[] = {MIRT_INFORMATION_TD_TYPE_LIST(MIRT_CT_SECOND)};
constexpr std::string_view kFarNorth[] = {MIRT_WORK_ON_FAR_NORTH_TYPE_LIST(MIRT_CT_FIRST)};
}  // namespace

std::int32_t InformationTdType::value() const { return kKindValues[v_]; }
std::string_view InformationTdType::description() const { return kKindLabels[v_]; }
std::optional<InformationTdType> InformationTdType::findByValue(std::int32_t value) {
    return detail::find<InformationTdType>(kKindValues, value);
}

std::string_view WorkOnFarNorthType::value() const { return kFarNorth[v_]; }
std::optional<WorkOnFarNorthType> WorkOnFarNorthType::findByValue(std::string_view value) {
    return detail::find<WorkOnFarNorthType>(kFarNorth, value);
}

}  // namespace mirt::model
