#pragma once

// Binding tables of the generated schema records: what the generic binder needs
// to know of a record class, its properties, enumerations and element declarations.
// Everything here is constant data produced by tools/xsdbind.

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "values/Decimal.h"
#include "values/DateTime.h"

// The records have nested classes named OUT, IN and the like: <windows.h> defines
// macros of those names and must stay out of every unit that sees them.
#if defined(_WINDOWS_) || defined(OUT) || defined(IN)
#error "<windows.h> (or a macro OUT/IN) is visible together with the schema records"
#endif

namespace mirt::xml {

// Unbounded integers are held exactly, as decimals of scale 0.
using BigInteger = values::Decimal;
using Bytes = std::vector<std::uint8_t>;

enum class ValueKind : std::uint8_t {
    Text,            // std::string, as read
    NormalizedText,  // std::string, tab/CR/LF become blanks
    CollapsedText,   // std::string, trimmed, inner white-space runs become one blank
    Year,            // std::string, trimmed of characters up to U+0020
    Time,            // std::string, trimmed
    Untyped,         // std::string, the text content of an element without a type
    Enum,            // enum class : std::uint16_t
    Date,            // mirt::values::LocalDate
    DateTime,        // mirt::values::OffsetDateTime
    Decimal,         // mirt::values::Decimal, scale kept
    Int32,           // std::int32_t
    BigInteger,      // BigInteger
    Boolean,         // bool
    Bytes,           // Bytes (base64)
    Record,          // a generated record class
};

enum class PropertyKind : std::uint8_t {
    Element,           // one element (or a list of it)
    Attribute,         // an attribute of the element
    Value,             // the text of a simple-content element
    RecordChoiceList,  // list of std::variant over the alternatives' records
    GeneralList,       // list of ElementValue (mixed, repeated groups, "content")
    Any,               // a wildcard
};

struct ClassInfo;

struct EnumInfo {
    std::string_view name;  // qualified class name, e.g. "efs1.kdl.types._2026_01_01.TipKodTU"
    const std::string_view* values;
    const std::string_view* names;
    std::uint16_t count;
    std::any (*toAny)(std::uint16_t index);
    int (*ofAny)(const std::any& value);  // index of the constant held, -1 for none
};

// An element declaration of an object factory (global, or scoped to a record class).
struct ElementDecl {
    std::string_view ns;
    std::string_view localName;
    std::u16string_view ns16;
    std::u16string_view localName16;
    ValueKind kind;
    const ClassInfo* scope;       // null for a global element
    const ClassInfo* record;      // for ValueKind::Record
    const EnumInfo* enumeration;  // for ValueKind::Enum
    std::string_view emptyValue;  // the declaration's fixed or default value: what an empty element reads as
    bool blankIsEmpty;            // white space alone is empty content too (the type collapses it)
};

// An element together with its declaration: items of general lists, results of
// the factories' element creators.
struct ElementValue {
    const ElementDecl* decl = nullptr;  // null for a wildcard element or a text piece
    std::any value;                     // empty: absent; std::string for text pieces
    bool nil = false;
    std::string ns;         // set for wildcard elements only
    std::string localName;  // set for wildcard elements only
};

struct Alternative {
    std::string_view localName;
    std::u16string_view ns16;
    std::u16string_view localName16;
    const ClassInfo* record;
    void* (*add)(void* field);  // appends a new alternative to the list, returns the record
};

struct PropertyInfo {
    std::string_view name;
    PropertyKind kind;
    ValueKind valueKind;
    bool required;
    bool list;
    bool plain;  // required single int or boolean held without std::optional
    std::string_view ns;
    std::string_view localName;
    std::u16string_view ns16;
    std::u16string_view localName16;
    void* (*field)(void* record);
    const ClassInfo* record;          // for ValueKind::Record
    const EnumInfo* enumeration;      // for ValueKind::Enum
    void* (*addRecord)(void* field);  // for ValueKind::Record: set or append a new record, returns it
    void (*putEnum)(void* field, std::uint16_t index);
    const Alternative* alternatives;  // RecordChoiceList
    std::uint16_t alternativeCount;
    const ElementDecl* const* admits;  // GeneralList: the element declarations it takes
    std::uint16_t admitCount;
    bool mixed;
    bool wildcard;
    bool (*appendText)(std::string& out, const void* record);  // value text; returns whether set
    bool id;                                                   // an xs:ID attribute
    // Element: the declaration's fixed or default value, what the element reads as when present with
    // empty content (an absent element stays absent). Empty for none and for attributes.
    std::string_view emptyValue;
    bool blankIsEmpty;  // white space alone is empty content too (the type collapses it)
};

struct ClassInfo {
    std::string_view name;      // qualified class name, nested classes joined by "."
    std::string_view textName;  // the same with nested classes joined by "$"
    std::string_view typeNs;
    std::string_view typeName;  // empty for an anonymous type
    std::string_view rootNs;
    std::string_view rootName;  // set for a root-element class
    const ClassInfo* base;
    void* (*toBase)(void* record);
    const PropertyInfo* properties;  // own properties, schema order
    std::uint16_t propertyCount;
    bool unordered;  // xs:all
    void* (*create)();
    void (*destroy)(void* record);
    std::any (*makeAny)();
    void* (*anyPtr)(std::any& value);
    const ClassInfo* const* derived;  // known derived classes, also of other packages
    std::uint16_t derivedCount;
};

// Maps generated enumerations to their tables; specialised in the generated headers.
// Record classes carry their table as the static member kClass.
template <class T>
struct Traits;

// Enumerations: value text, lookup by value and by constant name.
struct EnumError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

std::uint16_t enumIndexOfValue(const EnumInfo& info, std::string_view text);  // throws EnumError(text)
std::uint16_t enumIndexOfName(const EnumInfo& info, std::string_view name);   // throws EnumError
int findEnumValue(const EnumInfo& info, std::string_view text);               // -1 when none

template <class E>
std::string_view value(E e) {
    return Traits<E>::info().values[static_cast<std::uint16_t>(e)];
}
template <class E>
std::string_view constantName(E e) {
    return Traits<E>::info().names[static_cast<std::uint16_t>(e)];
}
template <class E>
E fromValue(std::string_view text) {
    return static_cast<E>(enumIndexOfValue(Traits<E>::info(), text));
}
template <class E>
E valueOf(std::string_view name) {
    return static_cast<E>(enumIndexOfName(Traits<E>::info(), name));
}
template <class T>
const ClassInfo& classOf() {
    return T::kClass;
}

}  // namespace mirt::xml
