/*
 * Fills the request cache from the configured list and has a cron schedule trigger its refresh.
 * Requests are turned into entries in a private map, which is then merged into a copy of the
 * published one, so the published map is replaced and not edited. The configuration object is held
 * by the service and asked again on each fill or check.
 */
#include "mdm/core/cache/MdmCacheService.h"

#include <algorithm>
#include <stdexcept>

#include "common/logging/Logger.h"
#include "common/record/ValueText.h"
#include "mdm/core/cache/util/MdmCacheUtils.h"

namespace mdm::core::cache {

namespace {
const common::logging::Logger kLog{"mdm.core.cache.MdmCacheService"};
}  // namespace

MdmCacheService::MdmCacheService(const service::NsiRequestService& nsiRequestService,
                                 const AbstractCacheConfig& cacheConfig, const std::string& cacheTtl,
                                 bool isUpdatedCache)
    : AbstractCacheService(nsiRequestService, false, isUpdatedCache), abstractCacheConfig_(cacheConfig) {
    // The callback captures this, so the scheduler is created last, once the base and the
    // configuration are in place.
    scheduler_ = std::make_unique<CacheRefreshScheduler>(CronExpression::parse(cacheTtl), [this] { cacheAutoUpdate(); });
}

// The scheduler goes first, while the members its callback works on still exist.
MdmCacheService::~MdmCacheService() { scheduler_.reset(); }

std::vector<MdmGenerateBuilder> MdmCacheService::cacheConfig() const { return abstractCacheConfig_.cacheConfig(); }

void MdmCacheService::checkCache(const MdmGenerateBuilder& request) const {
    const auto configured = cacheConfig();
    // A request passes only if it equals a configured one as a whole; the cache key plays no part
    // here.
    if (std::find(configured.begin(), configured.end(), request) != configured.end()) return;
    throw std::invalid_argument("Для запроса " + request.toString() + " нет конфигурации в методе cacheConfig");
}

void MdmCacheService::initCache() {
    kLog.info("Запрос в НСИ для заполнения кэша при старте сервиса");
    // Held from the first load to publish, so another holder of the lock cannot publish between
    // the snapshot and the merge.
    std::lock_guard guard(lock_);
    // Entries gather here first: if a request throws, publish is not reached and the old map stays
    // in place.
    CacheMap fresh;
    for (const MdmGenerateBuilder& request : cacheConfig()) {
        kLog.debug(
            "Отображение запроса для получения данных - Справочник: {}, Ключ: {}, Целевое поле: {}, Флаги: "
            "resultIsObject={}, resultIsCollect={}",
            request.targetMdmClass ? request.targetMdmClass->simpleName() : "null", request.key.value_or("null"),
            request.targetFieldName.value_or("null"), common::record::valueText(request.resultIsObject),
            common::record::valueText(request.resultIsCollect));
        fresh[util::generateCacheKey(request)] =
            std::make_shared<const CacheEntry>(nsiRequestService_.generateCache(request));
    }
    kLog.info("Кэш из НСИ запрошен");
    auto merged = std::make_shared<CacheMap>(*snapshot());
    // Fresh entries win and other keys survive: published {A, B} with fresh {B, C} gives A, the
    // new B and C.
    for (auto& [key, entry] : fresh) (*merged)[key] = std::move(entry);
    publish(std::move(merged));
}

}  // namespace mdm::core::cache
