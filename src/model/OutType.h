/*
 * Defines the set of codes through one list macro, which is expanded both into the type and, in
 * OutType.cpp, into the array of texts. Because both come from the same rows, a constant and its
 * text cannot drift apart. code() goes from constant to text and getOutTypeByString goes back.
 */
#pragma once

#include "model/CodeTable.h"

namespace mirt::model {

// Each row pairs an identifier with its text. Texts that start with a digit get a CODE_ prefix,
// since a C++ name cannot: "27-1" becomes CODE_27_1. Row order fixes the index used by code():
// ZP12A is 0, CODE_27_1 is 1, and a row inserted between them shifts the later ones. Keep the
// texts distinct, as a look-up returns one constant at most. The Cyrillic letters count in the
// match, so a Latin look-alike does not fit. Each row but the last needs its trailing backslash,
// and a line comment inside the list would swallow the rows after it.
#define MIRT_OUT_TYPE_LIST(X)  \
    X(ZP12A, "ЗП12А")          \
    X(CODE_27_1, "27-1")       \
    X(ZP12B, "ЗП12Б")          \
    X(CODE_27_2, "27-2")       \
    X(ZP12V, "ЗП12В")          \
    X(CODE_27_3, "27-3")       \
    X(ZP12G, "ЗП12Г")          \
    X(CODE_27_4, "27-4")       \
    X(ZP12D, "ЗП12Д")          \
    X(CODE_27_5, "27-5")       \
    X(ZP12E, "ЗП12Е")          \
    X(CODE_27_6, "27-6")       \
    X(ZP12ZH, "ЗП12Ж")         \
    X(CODE_27_7, "27-7")       \
    X(ZP12Z, "ЗП12З")          \
    X(CODE_27_8, "27-8")       \
    X(ZP12I, "ЗП12И")          \
    X(CODE_27_9, "27-9")       \
    X(ZP12K, "ЗП12К")          \
    X(CODE_27_10, "27-10")     \
    X(ZP12L, "ЗП12Л")          \
    X(ZP12M, "ЗП12М")          \
    X(CODE_28_OS, "28-ОС")     \
    X(CODE_27_OS, "27-ОС")     \
    X(ZP12O, "ЗП12О")          \
    X(CODE_28_PZH, "28-ПЖ")    \
    X(CODE_27_PZH, "27-ПЖ")    \
    X(SEV26, "СЕВ26")          \
    X(CODE_28_SEV, "28-СЕВ")   \
    X(ZP78GR, "ЗП78ГР")        \
    X(CODE_27_11GR, "27-11ГР") \
    X(ZP78VP, "ЗП78ВП")        \
    X(CODE_27_11VP, "27-11ВП") \
    X(ZP78FL, "ЗП78ФЛ")        \
    X(CODE_27_12, "27-12")     \
    X(ZP78SS, "ЗП78СС")        \
    X(CODE_28_SP, "28-СП")     \
    X(CODE_27_SP, "27-СП")     \
    X(ZP80PD, "ЗП80ПД")        \
    X(CODE_28_PD, "28-ПД")     \
    X(CODE_27_PD, "27-ПД")     \
    X(ZP80RK, "ЗП80РК")        \
    X(CODE_28_PDRK, "28-ПДРК") \
    X(CODE_27_PDRK, "27-ПДРК") \
    X(ZP81GD, "ЗП81ГД")        \
    X(CODE_28_GD, "28-ГД")     \
    X(CODE_27_GD, "27-ГД")     \
    X(ZP81SM, "ЗП81СМ")        \
    X(CODE_28_SM, "28-СМ")     \
    X(CODE_27_SM, "27-СМ")     \
    X(HIRURGD, "ХИРУРГД")      \
    X(CODE_28_GDHR, "28-ГДХР") \
    X(CODE_27_GDHR, "27-ГДХР") \
    X(HIRURSM, "ХИРУРСМ")      \
    X(CODE_28_SMHR, "28-СМХР") \
    X(CODE_27_SMHR, "27-СМХР") \
    X(TVORCH15, "ТВОРЧ15")     \
    X(TVORCH20, "ТВОРЧ20")     \
    X(TVORCH25, "ТВОРЧ25")     \
    X(TVORCH30, "ТВОРЧ30")     \
    X(SAMOLET, "САМОЛЕТ")      \
    X(SPECAV, "СПЕЦАВ")        \
    X(SPASAV, "СПАСАВ")        \
    X(UCHLET, "УЧЛЕТ")         \
    X(VYSSHPIL, "ВЫСШПИЛ")     \
    X(NORMAPR, "НОРМАПР")      \
    X(NORMSP, "НОРМСП")        \
    X(REAKTIVN, "РЕАКТИВН")    \
    X(LETRAB, "ЛЕТРАБ")        \
    X(LETISP, "ЛЕТИСП")        \
    X(OPYTISP, "ОПЫТИСП")      \
    X(ISPKLS1, "ИСПКЛС1")      \
    X(ITSISP, "ИТСИСП")        \
    X(ITSMAV, "ИТСМАВ")        \
    X(INSPEKT, "ИНСПЕКТ")      \
    X(UVD, "УВД")              \
    X(CODE_27_14, "27-14")     \
    X(ITS, "ИТС")              \
    X(CODE_27_15, "27-15")

// Codes of special working conditions and long-service conditions of a service line.
MIRT_CODE_TABLE_BEGIN(OutType, MIRT_OUT_TYPE_LIST)
std::string_view code() const;
// The constant whose code equals the text exactly, or nothing.
static std::optional<OutType> getOutTypeByString(std::optional<std::string_view> text);
// The declarations above belong to the type opened by MIRT_CODE_TABLE_BEGIN and are defined in
// OutType.cpp, so change them together.
MIRT_CODE_TABLE_END

}  // namespace mirt::model
