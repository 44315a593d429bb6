/*
 * Defines the rows of the dictionaries as plain structs of optional fields over a common base, and
 * a variant that can hold a row of any of them. The structs carry no parsing code: each points to
 * its descriptor through a static dictionaryClass(), and generic code reads and fills rows through
 * that. A new record type needs a struct here, a place in the variant and a binding table in the
 * source file. A field without a binding is neither read from JSON nor printed.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "dictionaries/MdmBaseDictionaryDto.h"

namespace mirt::dictionaries {

// A forward declaration is enough because the structs only return references to it. Its own header
// includes this one for DictionaryRecord, so including it here would be circular.
class DictionaryClass;

using Text = std::optional<std::string>;
using Flag = std::optional<bool>;
using Base = dictionaries::MdmBaseDictionaryDto;

// One row of an embedded dictionary. The JSON key of each own field is given by the
// field table of the record's DictionaryClass (DictionaryRecords.cpp).

struct DictionaryVerificationCodes : Base {
    // Returned by the descriptor's dictionaryName().
    static constexpr std::string_view Name = "VerificationCodes";
    static const DictionaryClass& dictionaryClass();
    // Codes are kept as text: a JSON string "007" keeps its leading zeros, while a JSON number 7
    // is stored as "7".
    Text code;
    Text verificationCode;
    Text condition;
    Text resultCode;
    Text group;
    Text documentList;
    // Has three states: unset, false and true. Test for presence before using the value.
    Flag isEfs2026;
    // The defaulted comparison includes the base part, so rows with equal own fields but different
    // base data are unequal. An unset field also differs from an empty string.
    bool operator==(const DictionaryVerificationCodes&) const = default;
};

struct DictionaryProfessionCode : Base {
    static constexpr std::string_view Name = "ProfessionCode";
    static const DictionaryClass& dictionaryClass();
    Text staticId;
    Text code;
    // The JSON reader accepts only a boolean or null here; a string or a number fails the whole
    // document.
    Flag rootNode;
    Text parentCode;
    Text name;  // own field, distinct from the base record's name
    Text listNumber;
    bool operator==(const DictionaryProfessionCode&) const = default;
};

struct DictionaryConempmedorganiz : Base {
    static constexpr std::string_view Name = "Conempmedorganiz";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text shortname;
    bool operator==(const DictionaryConempmedorganiz&) const = default;
};

struct DictionaryCodconditempmedicorg : Base {
    static constexpr std::string_view Name = "Codconditempmedicorg";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text codeOfConditions;
    Text kindOfConditions;
    bool operator==(const DictionaryCodconditempmedicorg&) const = default;
};

struct DictionaryPolicyholderCategory : Base {
    static constexpr std::string_view Name = "PolicyholderCategory";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text categoryPolicyholder;
    Text categoryCode;
    bool operator==(const DictionaryPolicyholderCategory&) const = default;
};

// Only the code is kept; the reader skips the other keys of a row.
struct DictionaryOKVED : Base {
    static constexpr std::string_view Name = "OKVED";
    static const DictionaryClass& dictionaryClass();
    Text code;
    bool operator==(const DictionaryOKVED&) const = default;
};

struct DictionaryOKOGU : Base {
    static constexpr std::string_view Name = "OKOGU";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text shortName;
    bool operator==(const DictionaryOKOGU&) const = default;
};

struct DictionaryOKSM : Base {
    static constexpr std::string_view Name = "OKSM";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text fullName;  // key "fullName": the files carry "FullName", so it stays empty
    bool operator==(const DictionaryOKSM&) const = default;
};

struct DictionaryOKZ : Base {
    static constexpr std::string_view Name = "OKZ";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text codeZap;
    Text name;  // own field, distinct from the base record's name
    Text control;
    Text codeOKZ;
    bool operator==(const DictionaryOKZ&) const = default;
};

struct DictionaryProfemstatemunicins : Base {
    static constexpr std::string_view Name = "Profemstatemunicins";
    static const DictionaryClass& dictionaryClass();
    Text code;
    Text shortname;
    bool operator==(const DictionaryProfemstatemunicins&) const = default;
};

// Named by protocol generation; no file and no dictionary kind exist for it.
struct DictionaryDirchecksxmlRaschOPSSvedUpl : Base {
    static constexpr std::string_view Name = "DirchecksxmlRaschOPSSvedUpl";
    static const DictionaryClass& dictionaryClass();
    // Bound with an empty key, so the JSON reader never fills it; it can still be set through the
    // descriptor.
    Text name;
    bool operator==(const DictionaryDirchecksxmlRaschOPSSvedUpl&) const = default;
};

using DictionaryRecord =
    std::variant<DictionaryVerificationCodes, DictionaryProfessionCode, DictionaryConempmedorganiz,
                 DictionaryCodconditempmedicorg, DictionaryPolicyholderCategory, DictionaryOKVED, DictionaryOKOGU,
                 DictionaryOKSM, DictionaryOKZ, DictionaryProfemstatemunicins, DictionaryDirchecksxmlRaschOPSSvedUpl>;

// "DictionaryOKZ(code=..., codeZap=..., ...)": own fields only, "null" when empty.
std::string toString(const DictionaryRecord& record);

// The descriptor of the record's type.
const DictionaryClass& classOf(const DictionaryRecord& record);

}  // namespace mirt::dictionaries
