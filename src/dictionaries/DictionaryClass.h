#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dictionaries/DictionaryRecords.h"

namespace mirt::dictionaries {

enum class FieldKind { Text, Flag };

// One own field of a record type: its member name and the key it is read from.
struct DictionaryField {
    std::string_view member;
    std::string_view key;
    FieldKind kind;
};

// Value of one field: absent, text or flag.
using FieldValue = std::variant<std::monostate, std::string, bool>;

// Text of a present value ("true"/"false" for a flag); empty optional when absent.
std::optional<std::string> fieldText(const FieldValue& value);

// Describes one record type: names, own fields, and access to them by index. Exactly one
// instance exists per type, so types compare by the descriptor's address.
class DictionaryClass {
public:
    virtual ~DictionaryClass() = default;

    virtual std::string_view simpleName() const = 0;
    virtual std::string_view dictionaryName() const = 0;
    virtual std::span<const DictionaryField> fields() const = 0;
    virtual DictionaryRecord create() const = 0;
    // A new empty record of the type at the end of `records`, made in place.
    virtual DictionaryRecord& emplaceInto(std::vector<DictionaryRecord>& records) const = 0;
    virtual bool holds(const DictionaryRecord& record) const = 0;
    virtual FieldValue get(const DictionaryRecord& record, std::size_t field) const = 0;
    virtual void setText(DictionaryRecord& record, std::size_t field, std::string value) const = 0;
    virtual void setFlag(DictionaryRecord& record, std::size_t field, bool value) const = 0;

    // "mdm.core.dictionary.DictionaryOKVED"
    std::string qualifiedName() const;
    // "class mdm.core.dictionary.DictionaryOKVED"
    std::string typeText() const;
    // Index of the own field with this member name, if the type declares one.
    std::optional<std::size_t> fieldByMember(std::string_view member) const;
    // Index of the own field read from this key (exact match), if any.
    std::optional<std::size_t> fieldByKey(std::string_view key) const;
};

}  // namespace mirt::dictionaries
