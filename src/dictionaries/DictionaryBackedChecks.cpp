/*
 * Ties verification codes to the dictionaries they depend on and warns about those for which the
 * cache has no records. The helper walks the fixed check table, asks the cache for each entry's
 * collection and gathers the codes of the empty ones; the public routine then logs one line per
 * gathered dictionary.
 */
#include "dictionaries/DictionaryBackedChecks.h"

#include <array>
#include <algorithm>
#include <vector>

#include "log/Logger.h"

namespace mirt::dictionaries {

namespace {

const log::Logger kLog{"mirt.mdm.MdmOfflineConfiguration"};

// Empty dictionaries with their checks, in the order of the check table.
std::vector<std::pair<const dictionaries::DictionaryClass*, std::string>> emptyWithChecks(
    const ::mirt::dictionaries::AbstractCacheService& cache) {
    std::vector<std::pair<const dictionaries::DictionaryClass*, std::string>> off;
    for (const auto& check : dictionaryBackedChecks()) {
        if (!cache.getObjectCollection(*check.dictionary).empty()) continue;
        // Descriptors are compared by address, as there is one per type. Two checks on the same
        // empty dictionary share one entry, their codes joined as "A, B".
        auto it = std::find_if(off.begin(), off.end(), [&](const auto& e) { return e.first == check.dictionary; });
        if (it == off.end()) {
            off.emplace_back(check.dictionary, std::string(check.verificationCode));
        } else {
            it->second += ", ";
            it->second += check.verificationCode;
        }
    }
    return off;
}

}  // namespace

std::span<const DictionaryBackedCheck> dictionaryBackedChecks() {
    // Built on the first call and kept until exit, so the returned span stays valid.
    static const std::array<DictionaryBackedCheck, 2> kChecks{
        DictionaryBackedCheck{&dictionaries::DictionaryProfessionCode::dictionaryClass(), "ВС.ЕФС-СЗВ-СТАЖ.1.32"},
        DictionaryBackedCheck{&dictionaries::DictionaryProfemstatemunicins::dictionaryClass(), "ВС.Б-ЕНСИ.1.5"}};
    return kChecks;
}

void warnEmptyDictionaries(const ::mirt::dictionaries::AbstractCacheService& cache) {
    for (const auto& [dictionary, codes] : emptyWithChecks(cache))
        kLog.warn("Справочник {} пуст: проверки {} не выполняются", dictionary->dictionaryName(), codes);
}

}  // namespace mirt::dictionaries
