/*
 * Keeps members in a vector in order of first insertion, with a hash index from key to position:
 * lookups go through the index, iteration through the vector, and put keeps the two in step.
 */
#include "dictionaries/CacheEntry.h"

namespace mirt::dictionaries {

// The pointer leads into members_, so a later put that grows the vector invalidates it.
const CacheValue* CacheEntry::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &members_[it->second].second;
}

void CacheEntry::put(std::string key, CacheValue value) {
    auto [it, inserted] = index_.try_emplace(key, members_.size());
    if (inserted)
        members_.emplace_back(std::move(key), std::move(value));
    else
        members_[it->second].second = std::move(value);
}

std::optional<std::string> findText(const CacheEntry& entry, const std::string& key) {
    const CacheValue* value = entry.find(key);
    if (!value) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    if (const auto* b = std::get_if<bool>(value)) return std::string(*b ? "true" : "false");
    return std::nullopt;
}

std::string_view kindName(const CacheValue& value) {
    // The numbers are positions in the CacheValue variant: reordering its alternatives would
    // silently change these names.
    switch (value.index()) {
        case 0:
            return "java.lang.String";
        case 1:
            return "java.lang.Boolean";
        case 2:
            return "mdm.core.dictionary.record";
        case 3:
            return "java.util.List";
        default:
            return "java.util.Set";
    }
}

}  // namespace mirt::dictionaries
