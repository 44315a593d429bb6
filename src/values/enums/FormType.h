#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirt::values::enums {

// Type of a submission ("тип формы/сведений"): the system's own code and the
// codes of the length-of-service (СЗВ-СТАЖ) and public-service (СЗПГос) sections.
enum class FormType : std::uint8_t { ISH, DOP, OTM, COR, PENS, OSOB, OSS };

inline constexpr std::array<FormType, 7> allFormTypes = {
    FormType::ISH, FormType::DOP, FormType::OTM, FormType::COR, FormType::PENS, FormType::OSOB, FormType::OSS,
};

inline constexpr int ordinal(FormType t) { return static_cast<int>(t); }
std::string_view name(FormType t);
std::string_view getCodeStringValue(FormType t);
std::string_view getSzvstajEfs1Code(FormType t);  // empty where the section has no such type
std::string_view getSzpgosEfs1Code(FormType t);

// Exact match on the section's column; otherwise std::invalid_argument
// "Не найден тип формы/сведений=<code> для СЗВ-СТАЖ в ЕФС-1" ("null" for no code).
FormType getSzvstajEfs1FormTypeByStringValue(std::optional<std::string_view> code);
// As above on the public-service column, "... для СЗПГос в ЕФС-1".
FormType getSzpgosEfs1FormTypeByStringValue(std::optional<std::string_view> code);

}  // namespace mirt::values::enums
