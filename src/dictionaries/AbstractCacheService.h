#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionaries/MdmGenerateBuilder.h"
#include "dictionaries/CacheEntry.h"
#include "dictionaries/NsiRequestService.h"

namespace mirt::dictionaries {

// The dictionary cache: cache key to entry. Lookups read the current snapshot; a rebuild
// builds a complete new snapshot aside and publishes it in one step.
class AbstractCacheService {
public:
    using CacheMap = std::unordered_map<std::string, std::shared_ptr<const CacheEntry>>;
    using QueryList = std::optional<std::vector<dictionaries::Query>>;

    AbstractCacheService(const dictionaries::NsiRequestService& nsiRequestService, bool isLazyInit,
                         bool isUpdatedCache);
    virtual ~AbstractCacheService() = default;
    AbstractCacheService(const AbstractCacheService&) = delete;
    AbstractCacheService& operator=(const AbstractCacheService&) = delete;

    // Scheduled refresh: rebuilds everything when isUpdatedCache, else does nothing.
    virtual void cacheAutoUpdate();
    virtual std::vector<MdmGenerateBuilder> cacheConfig() const = 0;

    // Target field value stored under `value` in the value map of (key -> targetField).
    virtual std::optional<std::string> get(std::string_view key, std::string_view targetField,
                                           const std::optional<std::string>& value,
                                           const dictionaries::DictionaryClass& type) const;
    // Read-only value map (key text -> target value).
    virtual std::shared_ptr<const CacheEntry> getMap(std::string_view key, std::string_view targetField,
                                                     const dictionaries::DictionaryClass& type) const;
    // A new list of the whole dictionary (filtered by the query for the rule catalogue).
    virtual RecordList getObjectCollection(const dictionaries::DictionaryClass& type,
                                           const QueryList& query = std::nullopt) const;
    // The entry that list is read from: the same while the cache holds the same list, so that what
    // is made of a list is made once for it (recordsOf reads it).
    std::shared_ptr<const CacheEntry> getCollectionEntry(const dictionaries::DictionaryClass& type,
                                                         const QueryList& query = std::nullopt) const;
    // The list of a collection's entry, each record of the type.
    static RecordList recordsOf(const CacheEntry& entry, const dictionaries::DictionaryClass& type);
    // Read-only object map (key text -> record).
    virtual std::shared_ptr<const CacheEntry> getObjectMap(std::string_view key,
                                                           const dictionaries::DictionaryClass& type) const;
    // Rebuilds every configured entry; keeps the old snapshot and returns false on failure.
    virtual bool updateCache();

    // Throws when the request may not be answered.
    virtual void checkCache(const MdmGenerateBuilder& request) const = 0;

    // Typed copy of a whole dictionary.
    template <class T>
    std::vector<T> getObjectCollection(const QueryList& query = std::nullopt) const {
        std::vector<T> out;
        for (const RecordPtr& record : getObjectCollection(T::dictionaryClass(), query))
            out.push_back(std::get<T>(*record));
        return out;
    }

    bool isUpdatedCache() const { return isUpdatedCache_; }

protected:
    std::shared_ptr<const CacheEntry> getFrom(const MdmGenerateBuilder& request) const;
    // The current snapshot. The pointer is copied under a mutex held for the copy alone
    // (a rebuild never holds it while building), so readers never wait for a rebuild.
    std::shared_ptr<const CacheMap> snapshot() const {
        std::lock_guard guard(publishLock_);
        return cache_;
    }
    void publish(std::shared_ptr<const CacheMap> map) {
        std::lock_guard guard(publishLock_);
        cache_.swap(map);
    }  // the old snapshot is released here, outside the lock, or by its last reader

    const dictionaries::NsiRequestService& nsiRequestService_;
    const bool isLazyInit_;
    const bool isUpdatedCache_;
    std::mutex lock_;  // serialises rebuilds

private:
    mutable std::mutex publishLock_;
    std::shared_ptr<const CacheMap> cache_;
};

}  // namespace mirt::dictionaries
