/*
 * Turns the four code lists into text arrays and converts between enum values and their texts. A
 * value is the row number in its list, so code() indexes the array directly and a look-up casts
 * the found index back to the value. The look-ups differ in how they treat an unknown code: two
 * give nothing, two throw.
 */
#include "model/StajCodes.h"

#include <stdexcept>
#include <string>

namespace mirt::model {

MIRT_CODE_TABLE_COMMON(BasisTuType, MIRT_BASIS_TU_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(GroundIsType, MIRT_GROUND_IS_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(AdditionalIsType, MIRT_ADDITIONAL_IS_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(VlForDnpType, MIRT_VL_FOR_DNP_TYPE_LIST)

namespace {
constexpr std::string_view kTu[] = {MIRT_BASIS_TU_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kIs[] = {MIRT_GROUND_IS_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kAdd[] = {MIRT_ADDITIONAL_IS_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kVl[] = {MIRT_VL_FOR_DNP_TYPE_LIST(MIRT_CT_FIRST)};
}  // namespace

std::string_view BasisTuType::code() const { return kTu[v_]; }
std::string_view GroundIsType::code() const { return kIs[v_]; }
std::string_view AdditionalIsType::code() const { return kAdd[v_]; }
std::string_view VlForDnpType::code() const { return kVl[v_]; }

std::optional<BasisTuType> BasisTuType::getBasisTuTypeByString(std::optional<std::string_view> code) {
    return detail::findText<BasisTuType>(kTu, code);
}

std::optional<GroundIsType> GroundIsType::getByString(std::optional<std::string_view> code) {
    return detail::findText<GroundIsType>(kIs, code);
}

std::optional<AdditionalIsType> AdditionalIsType::getByCode(std::optional<std::string_view> code) {
    // Empty counts as absent here, so it does not reach the exception below.
    if (!code || code->empty()) return std::nullopt;
    int i = detail::indexOf(kAdd, *code);
    if (i < 0) throw std::runtime_error("Не найдено значения для енама AdditionalIsType - " + std::string(*code));
    return AdditionalIsType(static_cast<Value>(i));
}

std::optional<VlForDnpType> VlForDnpType::getByStringCode(std::optional<std::string_view> code) {
    if (!code) return std::nullopt;
    // An empty code is not let through as in AdditionalIsType::getByCode: no row has an empty
    // text, so it ends in the exception.
    int i = detail::indexOf(kVl, *code);
    // std::invalid_argument does not derive from std::runtime_error, so a handler for the error of
    // AdditionalIsType::getByCode does not catch this one.
    if (i < 0) throw std::invalid_argument("Неизвестный тип для VlForDnpType: " + std::string(*code));
    return VlForDnpType(static_cast<Value>(i));
}

}  // namespace mirt::model
