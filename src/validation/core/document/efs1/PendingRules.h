#pragma once

// Rule codes whose rule classes are still to come (the section rule issues). The assembly
// marks the place of each one with notYetBuilt(code); none of them checks anything yet.

#include <string_view>

namespace validation::core::document::efs1 {

inline constexpr std::string_view kCodesStillToCome[] = {
    // title page and report level
    "ВС.ЕФС-1.1.1", "ВС.ЕФС-1.1.2", "ВС.ЕФС-1.1.3", "ВС.ЕФС-1.1.4", "ВС.ЕФС-1.1.5", "ВС.ЕФС-1.1.7",
    "ВС.ЕФС-1.1.8", "ВС.ЕФС-1.1.9", "ВС.ЕФС-1.1.10", "ВС.ЕФС-1.1.13", "ВС.ЕФС-1.1.14", "ВСЗЛ.ФИО.1.1 (head)",
    "ВС.Б-ЕНСИ.1.1", "ВС.Б-ЕНСИ.1.2", "ВС.Б-ЕНСИ.1.3", "ВС.Б-ЕНСИ.1.4", "ВС.Б-ЕНСИ.1.5",
    // contributions section: the whole walk of addOssValidators and the taxable base
    "ВС.ЕФС-ОСС.1.1 to 1.131 but 1.7, 1.127 and the assembled 1.9, 1.15 to 1.18, 1.21, 1.116, 1.128",
    // payment records and early pension
    "ВС.ЕФС-ДСВ.1.1", "ВС.ЕФС-ДСВ.1.2", "ВС.ЕФС-ДСВ.1.3", "ВС.ЕФС-ДСВ.1.4", "ВС.ЕФС-ДСВ.1.5", "ВС.ЕФС-ДСВ.1.6",
    "ВС.ЕФС-ДСВ.1.7", "ВС.ЕФС-ДСВ.1.8", "ВС.ЕФС-ДСВ.1.9", "ВС.ЕФС-ДНП.1.1", "ВС.ЕФС-ДНП.1.2", "ВС.ЕФС-ДНП.1.4",
    "ВС.ЕФС-ДНП.1.5", "ВС.ЕФС-ДНП.1.6",
    // labour events
    "ВС.ЕФС-СЗВ-ТД.1.1", "ВС.ЕФС-СЗВ-ТД.1.2", "ВС.ЕФС-СЗВ-ТД.1.3", "ВС.ЕФС-СЗВ-ТД.1.4", "ВС.ЕФС-СЗВ-ТД.1.5",
    "ВС.ЕФС-СЗВ-ТД.1.6", "ВС.ЕФС-СЗВ-ТД.1.10", "ВС.ЕФС-СЗВ-ТД.1.11", "ВС.ЕФС-СЗВ-ТД.1.12", "ВС.ЕФС-СЗВ-ТД.1.15",
    "ВС.ЕФС-СЗВ-ТД.1.23", "ВС.ЕФС-СЗВ-ТД.1.24", "ВС.ЕФС-СЗВ-ТД.1.25", "ВС.ЕФС-СЗВ-ТД.1.26", "ВС.ЕФС-СЗВ-ТД.1.27",
    "ВС.ЕФС-СЗВ-ТД.1.28", "ВС.ЕФС-СЗВ-ТД.1.29",
    // public-service pay
    "ВС.ЕФС-СЗПГос.1.1 to 1.24",
};

// Marks the place of a rule still to come; makes nothing.
inline void notYetBuilt(std::string_view) {}

}  // namespace validation::core::document::efs1
