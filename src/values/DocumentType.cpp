/*
 * Answers every lookup on a document type by indexing one constant table with the enum's ordinal.
 */
#include "values/DocumentType.h"

namespace mirt::values {

namespace {

struct Row {
    std::string_view name;
    std::string_view stringValue;
    std::int32_t codeNsi;  // 0: none
};

// The rows must stand in the order of the enumerators, as the ordinal is the index: SZVTD is 2 and
// reads the third row, code 924. A row out of place still compiles but gives one type the texts of
// another.
constexpr std::array<Row, 17> rows = {{
    {"SZVM", "СЗВ-М", 923},
    {"SZVSTAJ", "СЗВ-СТАЖ", 925},
    {"SZVTD", "СЗВ-ТД", 924},
    {"SZVISH", "СЗВ-ИСХ", 926},
    {"SZVKORR", "СЗВ-КОРР", 927},
    {"SVED_UPL", "СведУПЛ", 931},
    {"RASCH_OPS", "РасчОПС", 930},
    {"ODV1", "ОДВ-1", 1160},
    {"UNDEFINED", "Undefined", 0},
    {"UPP", "УПП", 1220},
    {"UUONPU", "УУОН-ПУ", 1219},
    {"EFS1", "ЕФС-1", 1164},
    {"SZI_FSS", "СЗИ-ФСС", 0},
    {"RASCH_OPS_AFTE_4_0_8", "РасчОПС с 2023 года", 1548},
    {"DSV3", "ДСВ-3", 0},
    {"SZVDSO", "СЗВ-ДСО", 1837},
    {"SZVK", "СЗВ-К", 928},
}};

}  // namespace

std::string_view name(DocumentType t) { return rows[ordinal(t)].name; }
std::string_view getStringValue(DocumentType t) { return rows[ordinal(t)].stringValue; }
std::optional<std::int32_t> getCodeNsi(DocumentType t) {
    auto code = rows[ordinal(t)].codeNsi;
    // DSV3 holds 0 and gives none.
    return code == 0 ? std::nullopt : std::optional<std::int32_t>{code};
}

}  // namespace mirt::values
