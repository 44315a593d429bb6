#pragma once

// Rule codes whose rule classes are still to come (the section rule issues). The assembly
// marks the place of each one with notYetBuilt(code); none of them checks anything yet.

#include <string_view>

namespace validation::core::document::efs1 {

inline constexpr std::string_view kCodesStillToCome[] = {
    // reference codes
    "ВС.Б-ЕНСИ.1.5",
    // contributions section: the whole walk of addOssValidators and the taxable base
    "ВС.ЕФС-ОСС.1.1 to 1.131 but 1.7, 1.127 and the assembled 1.9, 1.15 to 1.18, 1.21, 1.116, 1.128",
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
