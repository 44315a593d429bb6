/*
 * Maps form types to their codes, and section codes back to form types, through one table indexed
 * by the enum's ordinal. The two reverse look-ups share one linear scan and differ in the column
 * read and the message ending.
 */
#include "values/enums/FormType.h"

#include <stdexcept>
#include <string>

namespace mirt::values::enums {

namespace {

struct Row {
    std::string_view name;
    std::string_view code;
    std::string_view szvstaj;
    std::string_view szpgos;
};

// Rows must stand in the enum's order: COR has ordinal 3 and so reads the fourth row.
constexpr std::array<Row, 7> rows = {{
    {"ISH", "1", "1", "1"},
    {"DOP", "2", "", ""},
    {"OTM", "3", "4", "3"},
    {"COR", "4", "3", "2"},
    {"PENS", "5", "2", ""},
    {"OSOB", "6", "", ""},
    {"OSS", "7", "5", ""},
}};

// The column decides the answer: "3" gives COR by szvstaj but OTM by szpgos.
template <class Column>
FormType lookup(std::optional<std::string_view> code, Column column, std::string_view section) {
    if (code) {
        for (FormType t : allFormTypes) {
            // The scan follows the enum's order, so the first of several equal cells wins.
            if (column(rows[ordinal(t)]) == *code) return t;
        }
    }
    std::string message = "Не найден тип формы/сведений=";
    message += code ? *code : std::string_view{"null"};
    message += section;
    throw std::invalid_argument(message);
}

}  // namespace

std::string_view name(FormType t) { return rows[ordinal(t)].name; }
std::string_view getCodeStringValue(FormType t) { return rows[ordinal(t)].code; }
std::string_view getSzvstajEfs1Code(FormType t) { return rows[ordinal(t)].szvstaj; }
std::string_view getSzpgosEfs1Code(FormType t) { return rows[ordinal(t)].szpgos; }

FormType getSzvstajEfs1FormTypeByStringValue(std::optional<std::string_view> code) {
    return lookup(
        code, [](const Row& r) { return r.szvstaj; }, " для СЗВ-СТАЖ в ЕФС-1");
}

FormType getSzpgosEfs1FormTypeByStringValue(std::optional<std::string_view> code) {
    return lookup(
        code, [](const Row& r) { return r.szpgos; }, " для СЗПГос в ЕФС-1");
}

}  // namespace mirt::values::enums
