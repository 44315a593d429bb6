/*
 * Fills the dictionary cache with every configured request at start and turns away requests that
 * the configuration does not list. The fill builds all entries in a private map under the lock,
 * then merges them into a copy of the current snapshot and publishes that copy in one step. The
 * scheduler runs the inherited cacheAutoUpdate on the cron schedule.
 */
#include "dictionaries/MdmCacheService.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "log/Logger.h"
#include "values/ValueText.h"
#include "dictionaries/MdmCacheUtils.h"

namespace mirt::dictionaries {

namespace {
const log::Logger kLog{"mdm.core.cache.MdmCacheService"};
}  // namespace

// The scheduler's callback captures this, so the configuration reference is initialised ahead of
// the scheduler.
MdmCacheService::MdmCacheService(const dictionaries::NsiRequestService& nsiRequestService,
                                 const AbstractCacheConfig& cacheConfig, const std::string& cacheTtl,
                                 bool isUpdatedCache)
    : AbstractCacheService(nsiRequestService, false, isUpdatedCache),
      abstractCacheConfig_(cacheConfig),
      scheduler_(
          cacheTtl, [this] { cacheAutoUpdate(); }) {}

MdmCacheService::~MdmCacheService() = default;

std::vector<MdmGenerateBuilder> MdmCacheService::cacheConfig() const { return abstractCacheConfig_.cacheConfig(); }

// Equality leaves out orderByFields, so a request that differs from a configured one only in its
// ordering passes.
void MdmCacheService::checkCache(const MdmGenerateBuilder& request) const {
    const auto configured = cacheConfig();
    if (std::find(configured.begin(), configured.end(), request) != configured.end()) return;
    throw std::invalid_argument("Для запроса " + request.toString() + " нет конфигурации в методе cacheConfig");
}

void MdmCacheService::initCache() {
    kLog.info("Запрос в НСИ для заполнения кэша при старте сервиса");
    std::lock_guard guard(lock_);
    CacheMap fresh;
    for (const MdmGenerateBuilder& request : cacheConfig()) {
        kLog.debug(
            "Отображение запроса для получения данных - Справочник: {}, Ключ: {}, Целевое поле: {}, Флаги: "
            "resultIsObject={}, resultIsCollect={}",
            request.targetMdmClass ? request.targetMdmClass->simpleName() : "null", request.key.value_or("null"),
            request.targetFieldName.value_or("null"), values::valueText(request.resultIsObject),
            values::valueText(request.resultIsCollect));
        // An exception here leaves only the local map half filled. Requests with equal key text
        // share one slot, and the later one wins.
        fresh[dictionaries::generateCacheKey(request)] =
            std::make_shared<const CacheEntry>(nsiRequestService_.generateCache(request));
    }
    kLog.info("Кэш из НСИ запрошен");
    // Merging into a copy keeps entries stored under other keys.
    auto merged = std::make_shared<CacheMap>(*snapshot());
    for (auto& [key, entry] : fresh) (*merged)[key] = std::move(entry);
    publish(std::move(merged));
}

}  // namespace mirt::dictionaries
