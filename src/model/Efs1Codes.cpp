/*
 * Expands the list macros from the header into constant arrays and answers the tables' accessors
 * and lookups from them. The arrays of one table come from the same list, so entry i in each
 * belongs to the constant with ordinal i. Accessors index with v_; lookups scan for the key and
 * turn the found index back into a constant.
 */
#include "model/Efs1Codes.h"

namespace mirt::model {

// Must stand in mirt::model itself, because each expansion defines members of the class. The names
// array carries the class name, as in SouzTypeEfsNames, so the tables do not clash.
MIRT_CODE_TABLE_COMMON(StatementStatusTypeEfsTd, MIRT_STATEMENT_STATUS_LIST)
MIRT_CODE_TABLE_COMMON(SZPGosTypeEfs, MIRT_SZPGOS_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(ContractTypeEfs, MIRT_CONTRACT_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(ContractTermTypeEfs, MIRT_CONTRACT_TERM_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(AcademicDegreeTypeEfs, MIRT_ACADEMIC_DEGREE_LIST)
MIRT_CODE_TABLE_COMMON(SouzTypeEfs, MIRT_SOUZ_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(SpecialWorkingHoursTypeEfs, MIRT_SPECIAL_HOURS_TYPE_LIST)
MIRT_CODE_TABLE_COMMON(KppTypeEfs, MIRT_KPP_TYPE_LIST)

namespace {
// Becomes {1, 0}: SUBMITTED has ordinal 0 and value 1, CANCELLED the reverse, so the two must not
// be mixed up.
constexpr std::int32_t kStatusValues[] = {MIRT_STATEMENT_STATUS_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kStatusLabels[] = {MIRT_STATEMENT_STATUS_LIST(MIRT_CT_SECOND)};
constexpr std::int32_t kSzpValues[] = {MIRT_SZPGOS_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kSzpLabels[] = {MIRT_SZPGOS_TYPE_LIST(MIRT_CT_SECOND)};
constexpr std::int32_t kContract[] = {MIRT_CONTRACT_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::int32_t kTerm[] = {MIRT_CONTRACT_TERM_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kDegree[] = {MIRT_ACADEMIC_DEGREE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kSouz[] = {MIRT_SOUZ_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kHours[] = {MIRT_SPECIAL_HOURS_TYPE_LIST(MIRT_CT_FIRST)};
constexpr std::string_view kKpp[] = {MIRT_KPP_TYPE_LIST(MIRT_CT_FIRST)};
}  // namespace

using detail::find;
using detail::findText;

// The index is not checked; it relies on v_ being one of the listed enumerators.
std::int32_t StatementStatusTypeEfsTd::value() const { return kStatusValues[v_]; }
std::string_view StatementStatusTypeEfsTd::description() const { return kStatusLabels[v_]; }
// For 0 the scan passes entry 0, which holds 1, and stops at entry 1, CANCELLED. For 2 it finds
// nothing.
std::optional<StatementStatusTypeEfsTd> StatementStatusTypeEfsTd::findByValue(std::int32_t value) {
    return find<StatementStatusTypeEfsTd>(kStatusValues, value);
}

std::int32_t SZPGosTypeEfs::value() const { return kSzpValues[v_]; }
std::string_view SZPGosTypeEfs::description() const { return kSzpLabels[v_]; }
std::optional<SZPGosTypeEfs> SZPGosTypeEfs::getByIntegerValue(std::optional<std::int32_t> value) {
    // The integer find takes no absent key, so that case ends here; for text codes findText does
    // the same.
    if (!value) return std::nullopt;
    return find<SZPGosTypeEfs>(kSzpValues, *value);
}

std::int32_t ContractTypeEfs::value() const { return kContract[v_]; }
std::optional<ContractTypeEfs> ContractTypeEfs::getByValue(std::int32_t value) {
    return find<ContractTypeEfs>(kContract, value);
}

std::int32_t ContractTermTypeEfs::value() const { return kTerm[v_]; }
std::optional<ContractTermTypeEfs> ContractTermTypeEfs::getByValue(std::int32_t value) {
    return find<ContractTermTypeEfs>(kTerm, value);
}

std::string_view AcademicDegreeTypeEfs::code() const { return kDegree[v_]; }
std::optional<AcademicDegreeTypeEfs> AcademicDegreeTypeEfs::getAcademicDegreeType(
    std::optional<std::string_view> code) {
    return findText<AcademicDegreeTypeEfs>(kDegree, code);
}

std::string_view SouzTypeEfs::code() const { return kSouz[v_]; }
// The text "0" is an ordinary code that gives CODE_0; only an absent or unlisted code gives
// nothing.
std::optional<SouzTypeEfs> SouzTypeEfs::getSouzEfs(std::optional<std::string_view> code) {
    return findText<SouzTypeEfs>(kSouz, code);
}

std::string_view SpecialWorkingHoursTypeEfs::code() const { return kHours[v_]; }
std::optional<SpecialWorkingHoursTypeEfs> SpecialWorkingHoursTypeEfs::getByCode(std::optional<std::string_view> code) {
    return findText<SpecialWorkingHoursTypeEfs>(kHours, code);
}

std::string_view KppTypeEfs::code() const { return kKpp[v_]; }
// The scan does not need sorted codes, and CODE_600 does stand after CODE_631.
std::optional<KppTypeEfs> KppTypeEfs::getKppType(std::optional<std::string_view> code) {
    return findText<KppTypeEfs>(kKpp, code);
}

}  // namespace mirt::model
