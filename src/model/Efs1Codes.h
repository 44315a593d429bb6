/*
 * Generates one small value class per list macro. MIRT_CODE_TABLE_BEGIN opens the class with its
 * enumerators and leaves a public section open, the table's own accessors and lookup follow, and
 * MIRT_CODE_TABLE_END closes it. The .cpp file expands the same lists into arrays, so a new row in
 * a list reaches the enumerators, names, codes and lookups together.
 */
#pragma once

// The code lists are laid out by hand.
// clang-format off

// Code tables of application statuses and public-service pay.

#include "model/CodeTable.h"

namespace mirt::model {

// Columns are name, value and label. Row order sets the ordinal, and comparing a constant with a
// plain integer compares that ordinal: SUBMITTED equals 0 there, although its value() is 1.
#define MIRT_STATEMENT_STATUS_LIST(X) \
    X(SUBMITTED, 1, "подано")         \
    X(CANCELLED, 0, "отменено")

// Values start at 1 and ordinals at 0, so CORRECTION has value 2 and ordinal 1.
#define MIRT_SZPGOS_TYPE_LIST(X)         \
    X(SOURCE, 1, "исходная")             \
    X(CORRECTION, 2, "корректирующая")   \
    X(CANCEL, 3, "отменяющая")

// Has no label column, so MIRT_CT_SECOND, which takes exactly three arguments, cannot be applied
// to it.
#define MIRT_CONTRACT_TYPE_LIST(X) \
    X(MAIN_JOB, 1)                 \
    X(PART_TIME_INTERNAL_JOB, 2)   \
    X(PART_TIME_EXTERNAL_JOB, 3)

#define MIRT_CONTRACT_TERM_TYPE_LIST(X) \
    X(EMPLOYMENT_CONTRACT, 1)           \
    X(FIXED_TERM_CONTRACT, 2)

// The names are Latin but the codes Cyrillic; a Latin "KN" does not match.
#define MIRT_ACADEMIC_DEGREE_LIST(X) \
    X(KN, "КН")                      \
    X(DN, "ДН")

#define MIRT_SOUZ_TYPE_LIST(X) \
    X(VMP, "ВМП")              \
    X(UOMP, "УОМП")            \
    X(PS, "ПС")                \
    X(FMP, "ФМП")              \
    X(RMB, "РМБ")              \
    X(RSMP, "РСМП")            \
    X(FAP, "ФАП")              \
    X(CODE_0, "0")

// NONE is a real constant with the code "0", distinct from the empty optional of a failed lookup.
#define MIRT_SPECIAL_HOURS_TYPE_LIST(X) \
    X(SRPR, "СРПР")                     \
    X(SRDR, "СРДР")                     \
    X(VPDN, "ВПДН")                     \
    X(VPDS, "ВПДС")                     \
    X(KCHNV, "КЧНВ")                    \
    X(KCHDD, "КЧДД")                    \
    X(KCHDC, "КЧДЧ")                    \
    X(NONE, "0")

// The CODE_ prefix is needed because an identifier cannot start with a digit. values() keeps this
// row order, so CODE_600 comes last.
#define MIRT_KPP_TYPE_LIST(X)                                                              \
    X(CODE_101, "101") X(CODE_102, "102") X(CODE_103, "103") X(CODE_201, "201")            \
    X(CODE_211, "211") X(CODE_212, "212") X(CODE_221, "221") X(CODE_231, "231")            \
    X(CODE_232, "232") X(CODE_233, "233") X(CODE_241, "241") X(CODE_242, "242")            \
    X(CODE_243, "243") X(CODE_251, "251") X(CODE_252, "252") X(CODE_253, "253")            \
    X(CODE_261, "261") X(CODE_271, "271") X(CODE_281, "281") X(CODE_282, "282")            \
    X(CODE_291, "291") X(CODE_301, "301") X(CODE_302, "302") X(CODE_311, "311")            \
    X(CODE_312, "312") X(CODE_313, "313") X(CODE_321, "321") X(CODE_331, "331")            \
    X(CODE_401, "401") X(CODE_411, "411") X(CODE_421, "421") X(CODE_431, "431")            \
    X(CODE_501, "501") X(CODE_601, "601") X(CODE_611, "611") X(CODE_621, "621")            \
    X(CODE_631, "631") X(CODE_600, "600")

// Status of an application ("СтатусЗаявления").
MIRT_CODE_TABLE_BEGIN(StatementStatusTypeEfsTd, MIRT_STATEMENT_STATUS_LIST)
    std::int32_t value() const;
    // Views a string literal, so the text outlives the object it was asked from.
    std::string_view description() const;
    static std::optional<StatementStatusTypeEfsTd> findByValue(std::int32_t value);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(SZPGosTypeEfs, MIRT_SZPGOS_TYPE_LIST)
    std::int32_t value() const;
    std::string_view description() const;
    // An absent value and an unlisted one both give nothing; a caller that must tell them apart
    // has to test the value first.
    static std::optional<SZPGosTypeEfs> getByIntegerValue(std::optional<std::int32_t> value);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(ContractTypeEfs, MIRT_CONTRACT_TYPE_LIST)
    std::int32_t value() const;
    // Takes the value, not the ordinal: 1 gives MAIN_JOB, 0 and 4 give nothing.
    static std::optional<ContractTypeEfs> getByValue(std::int32_t value);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(ContractTermTypeEfs, MIRT_CONTRACT_TERM_TYPE_LIST)
    std::int32_t value() const;
    static std::optional<ContractTermTypeEfs> getByValue(std::int32_t value);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(AcademicDegreeTypeEfs, MIRT_ACADEMIC_DEGREE_LIST)
    std::string_view code() const;
    static std::optional<AcademicDegreeTypeEfs> getAcademicDegreeType(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(SouzTypeEfs, MIRT_SOUZ_TYPE_LIST)
    std::string_view code() const;
    static std::optional<SouzTypeEfs> getSouzEfs(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(SpecialWorkingHoursTypeEfs, MIRT_SPECIAL_HOURS_TYPE_LIST)
    std::string_view code() const;
    static std::optional<SpecialWorkingHoursTypeEfs> getByCode(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

MIRT_CODE_TABLE_BEGIN(KppTypeEfs, MIRT_KPP_TYPE_LIST)
    std::string_view code() const;
    // Compares the whole text, so "0101" or "101 " finds nothing.
    static std::optional<KppTypeEfs> getKppType(std::optional<std::string_view> code);
MIRT_CODE_TABLE_END

}  // namespace mirt::model
// clang-format on
