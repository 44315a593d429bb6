#include "validation/core/document/meta/cache/MetadataCacheImpl.h"

#include <exception>
#include <functional>

#include "validation/core/document/utils/MetadataUtils.h"

namespace validation::core::document::meta::cache {

namespace {

template <class T>
std::string text(const std::optional<T>& v) {
    return v ? std::to_string(*v) : std::string("null");
}

}  // namespace

std::string MetadataKey::toString() const {
    return "MetadataKey(fieldName=" + fieldName + ", position=" + text(position) + ", parentId=" + text(parentId) +
           ", idInDocument=" + text(idInDocument) + ")";
}

std::size_t MetadataKeyHash::operator()(const MetadataKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.fieldName);
    h = h * 31 + (k.position ? std::hash<std::int32_t>{}(*k.position) : 7);
    h = h * 31 + (k.parentId ? std::hash<std::int64_t>{}(*k.parentId) : 11);
    return h;
}

void MetadataCacheImpl::store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& a) {
    std::lock_guard lock(mutex_);
    if (a.owner) owners_.push_back(a.owner);
    for (const auto* r : a.xmlElementMetadata) {
        if (!r) continue;
        MetadataKey key{r->aggregateAttributeName ? r->aggregateAttributeName->str() : std::string{},
                        r->aggregatePosition, r->parentId, r->idInDocument};
        auto [it, inserted] = cacheStore_.try_emplace(key, Entry{r});
        if (!inserted) {
            it->second.record = r;  // the key keeps its first idInDocument
        } else if (key.parentId) {
            children_[*key.parentId].push_back(std::move(key));
        }
    }
}

void MetadataCacheImpl::loadMetadata(const Service& service, std::int64_t aggregateId,
                                     common::enums::DocumentType documentType, std::int32_t position,
                                     const std::string& name) {
    try {
        store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, name, position));
    } catch (const std::exception& e) {
        log_.error("Ошибка при запросе набора мета данных с именем {}", name);
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

void MetadataCacheImpl::loadListMetadata(const Service& service, std::int64_t aggregateId,
                                         common::enums::DocumentType documentType, std::int32_t firstPosition,
                                         std::int32_t lastPosition, const std::string& name,
                                         std::optional<std::int64_t> parentId) {
    try {
        store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, name,
                                                                   firstPosition, lastPosition, parentId));
    } catch (const std::exception& e) {
        log_.error("Ошибка при запросе набора мета данных с именем {}", name);
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

void MetadataCacheImpl::loadListMetadata(const Service& service, std::int64_t aggregateId,
                                         common::enums::DocumentType documentType,
                                         const std::vector<std::int32_t>& positions, std::int32_t deepLevel) {
    store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, positions, "ZL",
                                                               deepLevel));
}

MetaRecord MetadataCacheImpl::getXmlElementMetadata(const std::string& fieldName, std::int32_t position,
                                                    std::optional<std::int64_t> parentId) const {
    {
        std::lock_guard lock(mutex_);
        auto it = cacheStore_.find(MetadataKey{fieldName, position, parentId, std::nullopt});
        if (it != cacheStore_.end()) return MetaRecord{it->second.record, owners_.empty() ? nullptr : owners_.back()};
    }
    log_.debug("Мета данные с именем атрибута = {}, позицией = {} и parentId = {} не найдены !", fieldName, position,
               text(parentId));
    throw MetadataCacheNotFoundException("Не найдены мета данные с именем, позицией и parentId: " + fieldName + ", " +
                                         std::to_string(position) + ", " + text(parentId));
}

void MetadataCacheImpl::clear(std::int64_t parentId) {
    std::lock_guard lock(mutex_);
    clearLocked(parentId);
}

void MetadataCacheImpl::clearLocked(std::int64_t parentId) {
    auto it = children_.find(parentId);
    if (it == children_.end()) return;
    std::vector<MetadataKey> keys = std::move(it->second);
    children_.erase(it);
    for (const auto& key : keys) {
        cacheStore_.erase(key);
        if (!key.idInDocument) throw std::runtime_error("Данные по идентификатору метаданных должны быть заполнены");
        clearLocked(*key.idInDocument);
    }
}

std::size_t MetadataCacheImpl::size() const {
    std::lock_guard lock(mutex_);
    return cacheStore_.size();
}

}  // namespace validation::core::document::meta::cache
