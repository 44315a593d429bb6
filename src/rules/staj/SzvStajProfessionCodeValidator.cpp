/*
 * Checks list positions against a set of dictionary codes that is held in static members and so
 * shared by every instance and thread. usable() loads or refreshes the set, and validate() merely
 * reads what is published, so a load has to come first: with no set, every 27-1 or 27-2 position
 * is reported. Loads run under a mutex, while readers take the set through an atomic shared
 * pointer.
 */
#include "rules/staj/SzvStajProfessionCodeValidator.h"

#include <chrono>

namespace mirt::rules::staj {

std::mutex Efs_szvStaj_1_32_Validator::lock_;
std::shared_ptr<const Efs_szvStaj_1_32_Validator::CodeSet> Efs_szvStaj_1_32_Validator::cache_;
std::atomic<std::int64_t> Efs_szvStaj_1_32_Validator::lastUpdateTime_{0};
// Holds the address of the cache the set came from, for comparison only; it is not dereferenced.
std::atomic<const void*> Efs_szvStaj_1_32_Validator::source_{nullptr};

bool Efs_szvStaj_1_32_Validator::usable(const dictionaries::AbstractCacheService* cacheService) {
    if (!cacheService) return false;
    initOrUpdateCache(*cacheService);
    const auto codes = dictionaryProfessionCodeCache();
    return codes && !codes->empty();
}

std::shared_ptr<const Efs_szvStaj_1_32_Validator::CodeSet> Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache() {
    // The returned pointer keeps its set alive even if a refresh replaces it meanwhile.
    return std::atomic_load(&cache_);
}

std::int64_t Efs_szvStaj_1_32_Validator::lastUpdateTime() { return lastUpdateTime_.load(); }

void Efs_szvStaj_1_32_Validator::refreshLocked(const dictionaries::AbstractCacheService& cacheService,
                                               std::int64_t nowMs) {
    const auto current = dictionaryProfessionCodeCache();
    // The limit is inclusive: a set aged exactly 21,600,000 ms is kept, one millisecond more
    // reloads it.
    if (current && source_.load() == &cacheService && nowMs - lastUpdateTime_.load() <= RELOAD_AFTER_MS) return;
    // The new set is built aside, so an exception from the dictionary leaves the old set, source
    // and time stamp in place.
    auto fresh = std::make_shared<CodeSet>();
    for (const auto& row : cacheService.getObjectCollection<dictionaries::DictionaryProfessionCode>())
        if (row.code) fresh->insert(lowerCase(*row.code));
    // the set is complete before it is published, the time stamp after it
    std::atomic_store(&cache_, std::shared_ptr<const CodeSet>(std::move(fresh)));
    source_ = &cacheService;
    // Stamped last: a thread on the unlocked path that still sees an old time goes to the lock and
    // checks again there. An empty dictionary is stamped too, so it is not read again until the
    // limit passes.
    lastUpdateTime_ = nowMs;
}

void Efs_szvStaj_1_32_Validator::initOrUpdateCache(const dictionaries::AbstractCacheService& cacheService) {
    using namespace std::chrono;
    const auto now = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    // A fresh set from this cache needs no lock: the rule is made for every ОУТ block of a report.
    if (dictionaryProfessionCodeCache() && source_.load() == &cacheService &&
        now() - lastUpdateTime_.load() <= RELOAD_AFTER_MS)
        return;
    std::lock_guard guard(lock_);
    // the clock is read under the lock: a thread that waited for a load finds the fresh set
    refreshLocked(cacheService, now());
}

void Efs_szvStaj_1_32_Validator::initOrUpdateCache(const dictionaries::AbstractCacheService& cacheService,
                                                   std::int64_t nowMs) {
    std::lock_guard guard(lock_);
    refreshLocked(cacheService, nowMs);
}

framework::ValidationResults Efs_szvStaj_1_32_Validator::validate() {
    const auto* out = valueAs<model::Out>();
    if (!out || !out->outType ||
        (*out->outType != model::OutType::CODE_27_1 && *out->outType != model::OutType::CODE_27_2))
        return {};
    if (!out->listPosition) return sectionError();
    const auto codes = dictionaryProfessionCodeCache();
    // Both sides are in lower case, so the case of letters in the report does not matter.
    if (codes && codes->count(lowerCase(*out->listPosition))) return {};
    return sectionError();
}

}  // namespace mirt::rules::staj
