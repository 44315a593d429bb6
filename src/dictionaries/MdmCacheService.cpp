#include "dictionaries/MdmCacheService.h"

#include <algorithm>
#include <future>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "log/Logger.h"
#include "values/ValueText.h"
#include "dictionaries/MdmCacheUtils.h"

namespace mirt::dictionaries {

namespace {
const log::Logger kLog{"mdm.core.cache.MdmCacheService"};
}  // namespace

// The entries of the start-up fill in request order; none when one of them failed.
struct MdmCacheService::PreparedFill {
    std::future<std::optional<std::vector<std::shared_ptr<const CacheEntry>>>> entries;
};

MdmCacheService::MdmCacheService(const dictionaries::NsiRequestService& nsiRequestService,
                                 const AbstractCacheConfig& cacheConfig, const std::string& cacheTtl,
                                 bool isUpdatedCache)
    : AbstractCacheService(nsiRequestService, false, isUpdatedCache), abstractCacheConfig_(cacheConfig) {
    scheduler_ =
        std::make_unique<CacheRefreshScheduler>(CronExpression::parse(cacheTtl), [this] { cacheAutoUpdate(); });
}

MdmCacheService::~MdmCacheService() { scheduler_.reset(); }

std::vector<MdmGenerateBuilder> MdmCacheService::cacheConfig() const { return abstractCacheConfig_.cacheConfig(); }

void MdmCacheService::checkCache(const MdmGenerateBuilder& request) const {
    const auto configured = cacheConfig();
    if (std::find(configured.begin(), configured.end(), request) != configured.end()) return;
    throw std::invalid_argument("Для запроса " + request.toString() + " нет конфигурации в методе cacheConfig");
}

void MdmCacheService::prepareInitCache() {
    if (prepared_) return;
    try {
        auto fill = std::make_unique<PreparedFill>();
        fill->entries =
            std::async(std::launch::async, [this]() -> std::optional<std::vector<std::shared_ptr<const CacheEntry>>> {
                try {
                    std::vector<std::shared_ptr<const CacheEntry>> entries;
                    for (const MdmGenerateBuilder& request : cacheConfig())
                        entries.push_back(
                            std::make_shared<const CacheEntry>(nsiRequestService_.generateCache(request)));
                    return entries;
                } catch (...) {
                    return std::nullopt;
                }
            });
        prepared_ = std::move(fill);
    } catch (const std::system_error&) {
        // no thread: initCache builds them
    }
}

void MdmCacheService::initCache() {
    kLog.info("Запрос в НСИ для заполнения кэша при старте сервиса");
    std::lock_guard guard(lock_);
    std::optional<std::vector<std::shared_ptr<const CacheEntry>>> prepared;
    if (prepared_ && prepared_->entries.valid()) prepared = prepared_->entries.get();
    const std::vector<MdmGenerateBuilder> requests = cacheConfig();
    if (prepared && prepared->size() != requests.size()) prepared.reset();
    CacheMap fresh;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const MdmGenerateBuilder& request = requests[i];
        kLog.debug(
            "Отображение запроса для получения данных - Справочник: {}, Ключ: {}, Целевое поле: {}, Флаги: "
            "resultIsObject={}, resultIsCollect={}",
            request.targetMdmClass ? request.targetMdmClass->simpleName() : "null", request.key.value_or("null"),
            request.targetFieldName.value_or("null"), values::valueText(request.resultIsObject),
            values::valueText(request.resultIsCollect));
        fresh[dictionaries::generateCacheKey(request)] =
            prepared ? std::move((*prepared)[i])
                     : std::make_shared<const CacheEntry>(nsiRequestService_.generateCache(request));
    }
    kLog.info("Кэш из НСИ запрошен");
    auto merged = std::make_shared<CacheMap>(*snapshot());
    for (auto& [key, entry] : fresh) (*merged)[key] = std::move(entry);
    publish(std::move(merged));
}

}  // namespace mirt::dictionaries
