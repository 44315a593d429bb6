#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "dictionaries/DictionaryClass.h"

namespace mirt::dictionaries {

using RecordPtr = std::shared_ptr<const dictionaries::DictionaryRecord>;
using RecordList = std::vector<RecordPtr>;

// Distinct records (by value) found under one key.
struct RecordSet {
    RecordList items;
};

// Distinct field values found under one key.
struct ValueSet {
    std::vector<dictionaries::FieldValue> items;
};

// A member of an entry: a field value (text or flag), a record, the whole-dictionary list,
// or a group of records or values.
using CacheValue = std::variant<std::string, bool, RecordPtr, RecordList, RecordSet, ValueSet>;

// One cache entry: key text to value. Members keep the position of their first insertion;
// putting an existing key replaces its value. Never changed once it is in the cache.
class CacheEntry {
public:
    using Member = std::pair<std::string, CacheValue>;

    const CacheValue* find(const std::string& key) const;
    void put(std::string key, CacheValue value);
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    std::vector<Member>::const_iterator begin() const { return members_.begin(); }
    std::vector<Member>::const_iterator end() const { return members_.end(); }

private:
    std::vector<Member> members_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The record of type T under `key` of an object map, or null when there is none.
template <class T>
const T* findRecord(const CacheEntry& entry, const std::string& key) {
    const CacheValue* value = entry.find(key);
    const RecordPtr* record = value ? std::get_if<RecordPtr>(value) : nullptr;
    return record && *record ? std::get_if<T>(record->get()) : nullptr;
}

// The text under `key` of a value map (a flag as "true"/"false"), absent when there is none.
std::optional<std::string> findText(const CacheEntry& entry, const std::string& key);

// Name of the kind of a member, for error texts.
std::string_view kindName(const CacheValue& value);

}  // namespace mirt::dictionaries
