/*
 * Defines four code tables, each from one list macro that pairs an enumerator with its report
 * text. The same list feeds the class declared here and the text array in the source file, so both
 * keep the same rows in the same order. A row's place is its numeric value: moving or inserting a
 * row renumbers the ones after it, which matters wherever the number itself is kept. Code read
 * from a report goes through the static look-up, and code() leads back to the text.
 */
#pragma once

// Code tables of length of service and early pension.

#include "model/CodeTable.h"

namespace mirt::model {

// Rows count from 0: RKS is 0, CH31 is 4 and OKU is 12, so code() of CH31 reads element 4, "Ч31".
// Some texts begin with others, as РКС does in РКСМ and РКСР, so a match has to cover the whole
// text.
#define MIRT_BASIS_TU_TYPE_LIST(X) \
    X(RKS, "РКС")                  \
    X(MKS, "МКС")                  \
    X(RKSM, "РКСМ")                \
    X(MKSR, "МКСР")                \
    X(CH31, "Ч31")                 \
    X(CH33, "Ч33")                 \
    X(CH34, "Ч34")                 \
    X(CH35, "Ч35")                 \
    X(CH36, "Ч36")                 \
    X(SELO, "СЕЛО")                \
    X(MKS_RKSR, "МКС-РКСР")        \
    X(RKSR, "РКСР")                \
    X(OKU, "ОКУ")

// The texts are Cyrillic while the enumerators are Latin. A text typed with Latin letters of the
// same shape is a different string and would not be found.
#define MIRT_GROUND_IS_TYPE_LIST(X) \
    X(SEZON, "СЕЗОН")               \
    X(POLE, "ПОЛЕ")                 \
    X(UIK104, "УИК104")             \
    X(VODOLAZ, "ВОДОЛАЗ")           \
    X(LEPRO, "ЛЕПРО")               \
    X(VIRUS, "ВИРУС")

// A non-empty code without a row here makes getByCode throw, so a new code needs its row before
// data with it can be read. Short texts open longer ones, such as КВАЛИФ in КВАЛИФОБ and КВАЛИФОЦ,
// or ЧАЭС in ЧАЭСКОМ.
#define MIRT_ADDITIONAL_IS_TYPE_LIST(X) \
    X(DETI, "ДЕТИ")                     \
    X(DEKRET, "ДЕКРЕТ")                 \
    X(DOGOVOR, "ДОГОВОР")               \
    X(UVPERIOD, "УВПЕРИОД")             \
    X(DLOTPUSK, "ДЛОТПУСК")             \
    X(ADMINISTR, "АДМИНИСТР")           \
    X(VRNETRUD, "ВРНЕТРУД")             \
    X(VAHTA, "ВАХТА")                   \
    X(MESYAC, "МЕСЯЦ")                  \
    X(KVALIF, "КВАЛИФ")                 \
    X(KVALIFOB, "КВАЛИФОБ")             \
    X(KVALIFOC, "КВАЛИФОЦ")             \
    X(OBSCHEST, "ОБЩЕСТ")               \
    X(SDKROV, "СДКРОВ")                 \
    X(OTSTRAN, "ОТСТРАН")               \
    X(PROSTOY, "ПРОСТОЙ")               \
    X(UCHOTPUSK, "УЧОТПУСК")            \
    X(MEDNETRUD, "МЕДНЕТРУД")           \
    X(NEOPLDOG, "НЕОПЛДОГ")             \
    X(NEOPLAVT, "НЕОПЛАВТ")             \
    X(DOPVYH, "ДОПВЫХ")                 \
    X(DLDETI, "ДЛДЕТИ")                 \
    X(DISPR, "ДИСПР")                   \
    X(CHAES, "ЧАЭС")                    \
    X(NEOPL, "НЕОПЛ")                   \
    X(DETIPRL, "ДЕТИПРЛ")               \
    X(ZGDS, "ЗГДС")                     \
    X(ZGD, "ЗГД")                       \
    X(ZGGS, "ЗГГС")                     \
    X(ZMS, "ЗМС")                       \
    X(ZMD, "ЗМД")                       \
    X(VOENSL, "ВОЕНСЛ")                 \
    X(CHAESKOM, "ЧАЭСКОМ")

// An identifier can't start with a digit or hold a hyphen, so such texts get a CODE_ prefix and
// underscores: "27-11ГР" is CODE_27_11GR. Texts have to stay unique, because a look-up by text can
// return only one of two rows that share it. A line comment can't go between rows: the trailing
// backslash would join the next rows to it.
#define MIRT_VL_FOR_DNP_TYPE_LIST(X) \
    X(ZP78GR, "ЗП78ГР")              \
    X(CODE_27_11GR, "27-11ГР")       \
    X(ZP78VP, "ЗП78ВП")              \
    X(CODE_27_11VP, "27-11ВП")       \
    X(ZP78FL, "ЗП78ФЛ")              \
    X(CODE_27_12, "27-12")           \
    X(ZP78SS, "ЗП78СС")              \
    X(CODE_28_SP, "28-СП")           \
    X(CODE_27_SP, "27-СП")           \
    X(ZP80PD, "ЗП80ПД")              \
    X(CODE_28_PD, "28-ПД")           \
    X(CODE_27_PD, "27-ПД")           \
    X(ZP80RK, "ЗП80РК")              \
    X(CODE_28_PDRK, "28-ПДРК")       \
    X(CODE_27_PDRK, "27-ПДРК")       \
    X(ZP81GD, "ЗП81ГД")              \
    X(CODE_28_GD, "28-ГД")           \
    X(CODE_27_GD, "27-ГД")           \
    X(ZP81SM, "ЗП81СМ")              \
    X(CODE_28_SM, "28-СМ")           \
    X(CODE_27_SM, "27-СМ")           \
    X(HIRURGD, "ХИРУРГД")            \
    X(CODE_28_GDHR, "28-ГДХР")       \
    X(CODE_27_GDHR, "27-ГДХР")       \
    X(HIRURSM, "ХИРУРСМ")            \
    X(CODE_28_SMHR, "28-СМХР")       \
    X(CODE_27_SMHR, "27-СМХР")       \
    X(TVORCH15, "ТВОРЧ15")           \
    X(TVORCH20, "ТВОРЧ20")           \
    X(TVORCH20V, "ТВОРЧ20В")         \
    X(TVORCH25, "ТВОРЧ25")           \
    X(TVORCH25V, "ТВОРЧ25В")         \
    X(TVORCH30, "ТВОРЧ30")           \
    X(TVORCH30V, "ТВОРЧ30В")         \
    X(SAMOLET, "САМОЛЕТ")            \
    X(SPECAV, "СПЕЦАВ")              \
    X(SPASAV, "СПАСАВ")              \
    X(UCHLET, "УЧЛЕТ")               \
    X(VYSSHPIL, "ВЫСШПИЛ")           \
    X(NORMAPR, "НОРМАПР")            \
    X(NORMSP, "НОРМСП")              \
    X(REAKTIVN, "РЕАКТИВН")          \
    X(LETRAB, "ЛЕТРАБ")              \
    X(LETISP, "ЛЕТИСП")              \
    X(OPYTISP, "ОПЫТИСП")            \
    X(ISPKLS1, "ИСПКЛС1")            \
    X(ITSISP, "ИТСИСП")              \
    X(ITSMAV, "ИТСМАВ")              \
    X(INSPEKT, "ИНСПЕКТ")            \
    X(UVD, "УВД")                    \
    X(CODE_27_14, "27-14")           \
    X(ITS, "ИТС")                    \
    X(CODE_27_15, "27-15")           \
    X(CODE_27_PDDO, "27-ПДДО")

// Territorial conditions (ТУ).
MIRT_CODE_TABLE_BEGIN(BasisTuType, MIRT_BASIS_TU_TYPE_LIST)
std::string_view code() const;
// Nothing for an absent code or one outside the table.
static std::optional<BasisTuType> getBasisTuTypeByString(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

// Ground for counting service (ИС).
MIRT_CODE_TABLE_BEGIN(GroundIsType, MIRT_GROUND_IS_TYPE_LIST)
std::string_view code() const;
// Uses the same helper as getBasisTuTypeByString, so an absent or unknown code gives nothing and
// raises no error. A caller that must tell the two apart has to check the code itself.
static std::optional<GroundIsType> getByString(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

// Additional information for counting service (ДопСведенияИС).
MIRT_CODE_TABLE_BEGIN(AdditionalIsType, MIRT_ADDITIONAL_IS_TYPE_LIST)
std::string_view code() const;
// Nothing for an absent or empty code; std::runtime_error for any other unknown code.
static std::optional<AdditionalIsType> getByCode(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

// Ground of long service or early pension (ВЛ).
MIRT_CODE_TABLE_BEGIN(VlForDnpType, MIRT_VL_FOR_DNP_TYPE_LIST)
std::string_view code() const;
// Nothing for an absent code; std::invalid_argument for a present unknown one.
static std::optional<VlForDnpType> getByStringCode(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

}  // namespace mirt::model
