/*
 * Shapes the source's rows into one cache entry according to the request's two flags. Each mapped
 * or grouped branch first drops rows whose needed fields are absent, then reads the key and stores
 * the row or its target value under it. Groups are collected in local vectors and put into the
 * entry once complete. Errors met while filtering or converting are rethrown with a general
 * message and the cause nested inside.
 */
#include "dictionaries/NsiRequestService.h"

#include <algorithm>
#include <stdexcept>

#include "dictionaries/MdmErrors.h"
#include "dictionaries/MdmKeyConst.h"

namespace mirt::dictionaries {

namespace {

using dictionaries::CacheEntry;
using dictionaries::FieldValue;
using dictionaries::RecordList;
using dictionaries::RecordPtr;

// An error of entry building that carries its cause.
[[noreturn]] void failWith(const std::string& text) { std::throw_with_nested(std::runtime_error(text)); }

// The member name is looked up in the record's own class at run time, so a misspelled name in a
// request shows up only once a row is read.
FieldValue readField(const RecordPtr& record, const std::optional<std::string>& member) {
    if (!member) throw MissingValueError("field name is absent");
    const auto& type = dictionaries::classOf(*record);
    auto index = type.fieldByMember(*member);
    if (!index) throw std::invalid_argument("No field " + *member + " in " + type.qualifiedName());
    return type.get(*record, *index);
}

bool present(const FieldValue& v) { return !std::holds_alternative<std::monostate>(v); }

bool keepForObject(const RecordPtr& record, const MdmGenerateBuilder& r) {
    try {
        return present(readField(record, r.key));
    } catch (...) {
        failWith("Ошибка при фильтрации поля для НСИ запроса");
    }
}

// The target field is tested first, so a row without it is dropped before its key is read.
bool keepForValue(const RecordPtr& record, const MdmGenerateBuilder& r) {
    try {
        if (!present(readField(record, r.targetFieldName))) return false;
        return present(readField(record, r.key));
    } catch (...) {
        failWith("Ошибка при фильтрации целевого поля для НСИ запроса");
    }
}

// Expects a text or a flag; std::get throws on an absent value, which keepForValue has already
// filtered out.
dictionaries::CacheValue toValue(const FieldValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return std::get<bool>(v);
}

// The optional text is dereferenced, so call this only after a filter has found the key field
// present.
std::string keyText(const RecordPtr& record, const MdmGenerateBuilder& r) {
    return *dictionaries::fieldText(readField(record, r.key));
}

}  // namespace

CacheEntry NsiRequestService::generateCache(const MdmGenerateBuilder& r) const {
    // The source is asked before the flags are checked, so its failure comes ahead of a
    // missing-flag error.
    RecordList records = source_.getCache(r);
    if (!r.resultIsCollect) throw MissingValueError("resultIsCollect is absent");
    if (!r.resultIsObject) throw MissingValueError("resultIsObject is absent");
    CacheEntry entry;

    if (*r.resultIsCollect) {
        // With a key or a target field set, an object request goes on to the grouped records
        // below, where an absent key fails on the first row.
        if (*r.resultIsObject && !r.targetFieldName && !r.key) {
            entry.put(std::string(keyWord(MdmKeyConst::COLLECTION)), std::move(records));
            return entry;
        }
        if (!*r.resultIsObject) {
            std::vector<std::pair<std::string, dictionaries::ValueSet>> groups;
            // Maps a key to its position in groups, which keeps the keys in order of first
            // appearance.
            std::unordered_map<std::string, std::size_t> at;
            for (const auto& record : records) {
                if (!keepForValue(record, r)) continue;
                std::string k;
                FieldValue v;
                try {
                    k = keyText(record, r);
                    v = readField(record, r.targetFieldName);
                } catch (...) {
                    failWith("Ошибка при преобразовании целевого поля для НСИ запроса");
                }
                // The index is taken before the group is appended. For keys A, B, A the positions
                // are 0, 1 and again 0, so the third row joins the first group.
                auto [it, fresh] = at.try_emplace(k, groups.size());
                if (fresh) groups.emplace_back(k, dictionaries::ValueSet{});
                auto& items = groups[it->second].second.items;
                // A repeated value is skipped, and the rest keep the order of the rows.
                if (std::find(items.begin(), items.end(), v) == items.end()) items.push_back(std::move(v));
            }
            for (auto& [k, set] : groups) entry.put(k, std::move(set));
            return entry;
        }
        std::vector<std::pair<std::string, dictionaries::RecordSet>> groups;
        std::unordered_map<std::string, std::size_t> at;
        for (const auto& record : records) {
            if (!keepForObject(record, r)) continue;
            std::string k = keyText(record, r);
            auto [it, fresh] = at.try_emplace(k, groups.size());
            if (fresh) groups.emplace_back(k, dictionaries::RecordSet{});
            auto& items = groups[it->second].second.items;
            // Records are compared by content, not by pointer, so two separate but equal rows
            // count once.
            bool seen = std::any_of(items.begin(), items.end(), [&](const RecordPtr& p) { return *p == *record; });
            if (!seen) items.push_back(record);
        }
        for (auto& [k, set] : groups) entry.put(k, std::move(set));
        return entry;
    }

    if (!*r.resultIsObject) {
        for (const auto& record : records) {
            if (!keepForValue(record, r)) continue;
            try {
                entry.put(keyText(record, r), toValue(readField(record, r.targetFieldName)));
            } catch (...) {
                failWith("Ошибка при преобразовании целевого поля для НСИ запроса");
            }
        }
        return entry;
    }

    // Here the stored value is the shared record itself rather than one of its fields.
    for (const auto& record : records) {
        if (!keepForObject(record, r)) continue;
        try {
            entry.put(keyText(record, r), record);
        } catch (...) {
            failWith("Ошибка при преобразовании объекта для НСИ запроса");
        }
    }
    return entry;
}

}  // namespace mirt::dictionaries
