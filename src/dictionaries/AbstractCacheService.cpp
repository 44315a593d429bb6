/*
 * Answers dictionary lookups from a map that updateCache builds from the configured requests and
 * publishes whole. Each getter describes what it wants as an MdmGenerateBuilder, and getFrom finds
 * an entry only if a configured request generated the same key. Entries are shared and const, so a
 * caller may go on using one after a later update has replaced the map.
 */
#include "dictionaries/AbstractCacheService.h"

#include <new>
#include <stdexcept>

#include "log/Logger.h"
#include "dictionaries/MdmErrors.h"
#include "dictionaries/MdmKeyConst.h"
#include "dictionaries/MdmCacheUtils.h"
#include "dictionaries/MdmRequest.h"

namespace mirt::dictionaries {

namespace {

const log::Logger kLog{"mdm.core.cache.AbstractCacheService"};

// getFrom reports a miss as null; this turns it into MissingValueError for the getters that must
// have an entry.
std::shared_ptr<const CacheEntry> require(std::shared_ptr<const CacheEntry> entry,
                                          const dictionaries::DictionaryClass& type) {
    if (!entry) throw MissingValueError("Кэш для класса " + type.qualifiedName() + " отсутствует");
    return entry;
}

}  // namespace

// The cache starts as an empty map rather than a null pointer, so there is a map to search before
// the first update.
AbstractCacheService::AbstractCacheService(const dictionaries::NsiRequestService& nsiRequestService, bool isLazyInit,
                                           bool isUpdatedCache)
    : nsiRequestService_(nsiRequestService),
      isLazyInit_(isLazyInit),
      isUpdatedCache_(isUpdatedCache),
      cache_(std::make_shared<const CacheMap>()) {}

// Logs success only, since updateCache has already logged a failure.
void AbstractCacheService::cacheAutoUpdate() {
    if (!isUpdatedCache_) return;
    if (updateCache()) kLog.info("Данные кэша автоматически обновлены");
}

// A request that is not cached gives null, not an error. Failures in building the key or searching
// are logged and rethrown as invalid_argument, but checkCache runs outside the try, so its
// exceptions reach the caller unwrapped.
std::shared_ptr<const CacheEntry> AbstractCacheService::getFrom(const MdmGenerateBuilder& request) const {
    checkCache(request);
    try {
        const std::string key = dictionaries::generateCacheKey(request);
        // One snapshot serves both find and end(), so an update published in between cannot mix
        // iterators of two maps.
        auto map = snapshot();
        auto it = map->find(key);
        return it == map->end() ? nullptr : it->second;
    } catch (const std::bad_alloc&) {
        // This handler has to precede the one for std::exception, which would otherwise catch
        // bad_alloc too and build message strings while memory is short.
        throw;  // said where the check ends
    } catch (const std::exception& ex) {
        const std::string type = request.targetMdmClass ? request.targetMdmClass->qualifiedName() : "null";
        kLog.error(ex, "Ошибка при получении кэша по запросу {} для класса {}", request.toString(), type);
        // Must be called inside the handler, where the current exception is still there to be
        // nested.
        std::throw_with_nested(std::invalid_argument("Ошибка при получении кэша по запросу " + request.toString() +
                                                     " для класса " + type));
    }
}

// Looks up one field value. An absent cache is an error, but a value not found in it gives
// nullopt. Booleans are returned as "true" or "false".
std::optional<std::string> AbstractCacheService::get(std::string_view key, std::string_view targetField,
                                                     const std::optional<std::string>& value,
                                                     const dictionaries::DictionaryClass& type) const {
    const MdmGenerateBuilder request{.key = std::string(key),
                                     .targetMdmClass = &type,
                                     .resultIsObject = false,
                                     .resultIsCollect = false,
                                     .targetFieldName = std::string(targetField)};
    // Serves only the messages: unlike the request used for the search, it includes the value
    // looked for.
    const dictionaries::MdmRequestGetBuilder lookup{
        .key = std::string(key), .value = value, .targetFieldName = std::string(targetField)};

    std::shared_ptr<const CacheEntry> entry;
    const CacheValue* member = nullptr;
    try {
        entry = getFrom(request);
        if (!entry) throw MissingValueError("Кэш по запросу " + request.toString() + " отсутствует");
        // Without a value the OBJECT member is fetched, only so that its kind can be checked
        // below; the result is then nullopt.
        member = entry->find(value ? *value : std::string(keyWord(MdmKeyConst::OBJECT)));
    } catch (const std::bad_alloc&) {
        throw;  // said where the check ends
    } catch (const std::exception& ex) {
        kLog.error(ex, "Ошибка при получении кэша по запросу {} для класса {}", lookup.toString(),
                   type.qualifiedName());
        // A failure inside getFrom arrives already wrapped and gets a second layer here. The
        // MissingValueError thrown above is nested as well, so callers see invalid_argument,
        // whereas getMap lets it through as it is.
        std::throw_with_nested(std::invalid_argument("Ошибка при получении кэша по запросу " + lookup.toString() +
                                                     " для класса " + type.qualifiedName()));
    }
    // A member that was not found passes this check. One that was found must be a string or a
    // bool, which the std::get<bool> at the end depends on.
    if (member && !std::holds_alternative<std::string>(*member) && !std::holds_alternative<bool>(*member))
        throw std::invalid_argument("Значение кэша по запросу " + lookup.toString() +
                                    " не является значением поля: " + std::string(kindName(*member)));
    if (!value) return std::nullopt;
    const CacheValue* found = entry->find(*value);
    if (!found) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(found)) return *s;
    return std::string(std::get<bool>(*found) ? "true" : "false");
}

// Builds the same request as get, so both read the same entry; here the caller receives all of it.
std::shared_ptr<const CacheEntry> AbstractCacheService::getMap(std::string_view key, std::string_view targetField,
                                                               const dictionaries::DictionaryClass& type) const {
    return require(getFrom({.key = std::string(key),
                            .targetMdmClass = &type,
                            .resultIsObject = false,
                            .resultIsCollect = false,
                            .targetFieldName = std::string(targetField)}),
                   type);
}

std::shared_ptr<const CacheEntry> AbstractCacheService::getObjectMap(std::string_view key,
                                                                     const dictionaries::DictionaryClass& type) const {
    return require(
        getFrom({.key = std::string(key), .targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = false}),
        type);
}

RecordList AbstractCacheService::getObjectCollection(const dictionaries::DictionaryClass& type,
                                                     const QueryList& query) const {
    // The temporary entry lives until the end of the full expression, and recordsOf returns its
    // own list, so nothing refers to the entry afterwards.
    return recordsOf(*getCollectionEntry(type, query), type);
}

std::shared_ptr<const CacheEntry> AbstractCacheService::getCollectionEntry(const dictionaries::DictionaryClass& type,
                                                                           const QueryList& query) const {
    return require(getFrom({.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true, .query = query}),
                   type);
}

// An entry without a COLLECTION member gives an empty list, while a member of another kind throws.
// A single record that is not of the given class fails the whole call.
RecordList AbstractCacheService::recordsOf(const CacheEntry& entry, const dictionaries::DictionaryClass& type) {
    const CacheValue* member = entry.find(std::string(keyWord(MdmKeyConst::COLLECTION)));
    if (!member) return {};
    const auto* list = std::get_if<RecordList>(member);
    if (!list)
        throw std::invalid_argument("Ожидалась коллекция, но получен другой тип: " + std::string(kindName(*member)));
    for (const RecordPtr& record : *list)
        if (!type.holds(*record))
            throw std::invalid_argument("Объект полученный из кэша не является экземпляром " + type.qualifiedName());
    return *list;
}

// The new map is filled aside and published only when every request has succeeded. If the second
// of three requests throws, the first result is discarded, the previous map goes on serving and
// false is returned. Running out of memory ends the same way, as bad_alloc is caught here too.
bool AbstractCacheService::updateCache() {
    // Held for the whole rebuild, so that two updates cannot overlap and publish their maps out of
    // order.
    std::lock_guard guard(lock_);
    try {
        auto map = std::make_shared<CacheMap>();
        for (const MdmGenerateBuilder& request : cacheConfig())
            (*map)[dictionaries::generateCacheKey(request)] =
                std::make_shared<const CacheEntry>(nsiRequestService_.generateCache(request));
        publish(std::move(map));
        return true;
    } catch (const std::exception& ex) {
        kLog.error(ex, "Данные кэша не были обновлены ");
        return false;
    }
}

}  // namespace mirt::dictionaries
