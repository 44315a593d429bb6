#pragma once

// "ВС.ЕФС-СЗВ-СТАЖ.1.32": an ОУТ 27-1 or 27-2 position is a code of the list-position dictionary.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include "dictionaries/AbstractCacheService.h"
#include "rules/staj/StajRuleSupport.h"

namespace mirt::rules::staj {

class Efs_szvStaj_1_32_Validator final : public StajRule {
public:
    using CodeSet = std::unordered_set<std::string>;
    static constexpr std::int64_t RELOAD_AFTER_MS = 21'600'000;

    using StajRule::StajRule;
    framework::ValidationResults validate() override;

    // Whether the rule is on: the list-position dictionary of the cache, loaded or refreshed here,
    // is not empty; off without a cache. A failure of the dictionary passes out.
    static bool usable(const dictionaries::AbstractCacheService* cacheService);

    // Loads the set when it is absent, older than six hours at nowMs, or was loaded from another
    // dictionary cache; one load at a time.
    static void initOrUpdateCache(const dictionaries::AbstractCacheService& cacheService, std::int64_t nowMs);
    static void initOrUpdateCache(const dictionaries::AbstractCacheService& cacheService);
    // The published set, read without the lock; null before the first load.
    static std::shared_ptr<const CodeSet> dictionaryProfessionCodeCache();
    static std::int64_t lastUpdateTime();

private:
    static void refreshLocked(const dictionaries::AbstractCacheService& cacheService, std::int64_t nowMs);

    static std::mutex lock_;
    static std::shared_ptr<const CodeSet> cache_;  // guarded by atomic loads and stores
    static std::atomic<std::int64_t> lastUpdateTime_;
    static std::atomic<const void*> source_;
};

}  // namespace mirt::rules::staj
