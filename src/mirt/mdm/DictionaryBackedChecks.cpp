/*
 * Ties dictionaries to the validation rules that depend on them and reports which rules are off
 * because their dictionary is empty in the cache. One function returns the rule codes as a set,
 * the other logs a warning per empty dictionary. Both walk the same static table, so an entry
 * added there reaches both.
 */
#include "mirt/mdm/DictionaryBackedChecks.h"

#include <array>
#include <map>

#include "common/logging/Logger.h"

namespace mirt::mdm {

namespace d = ::mdm::core::dictionary;

namespace {

const common::logging::Logger kLog{"mirt.mdm.MdmOfflineConfiguration"};

std::map<const d::DictionaryClass*, std::string> emptyWithChecks(const ::mdm::core::cache::AbstractCacheService& cache) {
    // Keyed by address, so the warnings come out in address order, not in table order.
    std::map<const d::DictionaryClass*, std::string> off;
    std::map<const d::DictionaryClass*, bool> empty;
    for (const auto& check : dictionaryBackedChecks()) {
        auto it = empty.find(check.dictionary);
        // The cache is asked once per dictionary, however many checks name it; their codes are
        // joined as "A, B".
        if (it == empty.end()) it = empty.emplace(check.dictionary, cache.getObjectCollection(*check.dictionary).empty()).first;
        if (!it->second) continue;
        auto& codes = off[check.dictionary];
        if (!codes.empty()) codes += ", ";
        codes += check.verificationCode;
    }
    return off;
}

}  // namespace

std::span<const DictionaryBackedCheck> dictionaryBackedChecks() {
    // Static storage keeps the returned span valid after the call.
    static const std::array<DictionaryBackedCheck, 2> kChecks{
        DictionaryBackedCheck{&d::DictionaryProfessionCode::dictionaryClass(), "ВС.ЕФС-СЗВ-СТАЖ.1.32"},
        DictionaryBackedCheck{&d::DictionaryProfemstatemunicins::dictionaryClass(), "ВС.Б-ЕНСИ.1.5"}};
    return kChecks;
}

std::set<std::string> checksOffForEmptyDictionaries(const ::mdm::core::cache::AbstractCacheService& cache) {
    std::set<std::string> codes;
    for (const auto& check : dictionaryBackedChecks())
        if (cache.getObjectCollection(*check.dictionary).empty()) codes.emplace(check.verificationCode);
    return codes;
}

void warnEmptyDictionaries(const ::mdm::core::cache::AbstractCacheService& cache) {
    for (const auto& [dictionary, codes] : emptyWithChecks(cache))
        kLog.warn("Справочник {} пуст: проверки {} не выполняются", dictionary->dictionaryName(), codes);
}

}  // namespace mirt::mdm
