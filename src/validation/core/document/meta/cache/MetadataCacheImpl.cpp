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
    return "MetadataKey(fieldName=" + std::string(fieldName) + ", position=" + text(position) + ", parentId=" + text(parentId) +
           ", idInDocument=" + text(idInDocument) + ")";
}

namespace {

std::size_t keyHash(std::string_view name, std::optional<std::int32_t> position,
                    std::optional<std::int64_t> parentId) {
    std::size_t h = std::hash<std::string_view>{}(name);
    h = h * 31 + (position ? std::hash<std::int32_t>{}(*position) : 7);
    h = h * 31 + (parentId ? std::hash<std::int64_t>{}(*parentId) : 11);
    return h ^ (h >> 29);
}

std::size_t idHash(std::int64_t id) {
    auto h = static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

std::uint32_t MetadataCacheImpl::find(const MetadataKey& key) const {
    if (keySlots_.empty()) return NONE;
    const std::size_t mask = keySlots_.size() - 1;
    for (std::size_t i = keyHash(key.fieldName, key.position, key.parentId) & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = keySlots_[i];
        if (slot == 0) return NONE;
        if (entries_[slot - 1].key == key) return slot - 1;
    }
}

std::uint32_t MetadataCacheImpl::findChildren(std::int64_t parentId) const {
    if (parentSlots_.empty()) return NONE;
    const std::size_t mask = parentSlots_.size() - 1;
    for (std::size_t i = idHash(parentId) & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = parentSlots_[i];
        if (slot == 0) return NONE;
        if (children_[slot - 1].parentId == parentId) return slot - 1;
    }
}

void MetadataCacheImpl::growKeys() {
    std::vector<std::uint32_t> slots(keySlots_.empty() ? 1024 : keySlots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
        const auto& k = entries_[e].key;
        std::size_t i = keyHash(k.fieldName, k.position, k.parentId) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = e + 1;
    }
    keySlots_ = std::move(slots);
}

void MetadataCacheImpl::growParents() {
    std::vector<std::uint32_t> slots(parentSlots_.empty() ? 256 : parentSlots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t c = 0; c < children_.size(); ++c) {
        std::size_t i = idHash(children_[c].parentId) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = c + 1;
    }
    parentSlots_ = std::move(slots);
}

void MetadataCacheImpl::addChild(std::int64_t parentId, std::uint32_t entry) {
    std::uint32_t c = findChildren(parentId);
    if (c == NONE) {
        if ((children_.size() + 1) * 2 > parentSlots_.size()) growParents();
        c = static_cast<std::uint32_t>(children_.size());
        children_.push_back(Children{parentId, NONE, NONE});
        const std::size_t mask = parentSlots_.size() - 1;
        std::size_t i = idHash(parentId) & mask;
        while (parentSlots_[i] != 0) i = (i + 1) & mask;
        parentSlots_[i] = c + 1;
    }
    auto& list = children_[c];
    if (list.first == NONE) list.first = entry;
    else entries_[list.last].nextSibling = entry;
    list.last = entry;
}

void MetadataCacheImpl::store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& a) {
    std::lock_guard lock(mutex_);
    if (a.owner) owners_.push_back(a.owner);
    entries_.reserve(entries_.size() + a.xmlElementMetadata.size());
    for (const auto* r : a.xmlElementMetadata) {
        if (!r) continue;
        const MetadataKey key{r->aggregateAttributeName ? r->aggregateAttributeName->view() : std::string_view{},
                              r->aggregatePosition, r->parentId, r->idInDocument};
        std::uint32_t e = find(key);
        if (e != NONE && entries_[e].live) {
            entries_[e].record = r;  // the key keeps its first idInDocument
            continue;
        }
        if (e == NONE) {
            if ((entries_.size() + 1) * 2 > keySlots_.size()) growKeys();
            e = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back(Entry{key, r, NONE, true});
            const std::size_t mask = keySlots_.size() - 1;
            std::size_t i = keyHash(key.fieldName, key.position, key.parentId) & mask;
            while (keySlots_[i] != 0) i = (i + 1) & mask;
            keySlots_[i] = e + 1;
        } else {
            entries_[e] = Entry{key, r, NONE, true};  // a cleared key comes back as new
        }
        ++live_;
        if (key.parentId) addChild(*key.parentId, e);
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

MetaRecord MetadataCacheImpl::getXmlElementMetadata(std::string_view fieldName, std::int32_t position,
                                                    std::optional<std::int64_t> parentId) const {
    {
        std::lock_guard lock(mutex_);
        const std::uint32_t e = find(MetadataKey{fieldName, position, parentId, std::nullopt});
        if (e != NONE && entries_[e].live)
            return MetaRecord{entries_[e].record, owners_.empty() ? nullptr : owners_.back()};
    }
    log_.debug("Мета данные с именем атрибута = {}, позицией = {} и parentId = {} не найдены !", fieldName, position,
               text(parentId));
    throw MetadataCacheNotFoundException("Не найдены мета данные с именем, позицией и parentId: " +
                                         std::string(fieldName) + ", " + std::to_string(position) + ", " +
                                         text(parentId));
}

void MetadataCacheImpl::clear(std::int64_t parentId) {
    std::lock_guard lock(mutex_);
    clearLocked(parentId);
}

void MetadataCacheImpl::clearLocked(std::int64_t parentId) {
    const std::uint32_t c = findChildren(parentId);
    if (c == NONE) return;
    std::uint32_t e = children_[c].first;
    children_[c].first = children_[c].last = NONE;
    while (e != NONE) {
        auto& entry = entries_[e];
        const std::uint32_t next = entry.nextSibling;
        entry.live = false;
        entry.nextSibling = NONE;
        --live_;
        if (!entry.key.idInDocument) throw std::runtime_error("Данные по идентификатору метаданных должны быть заполнены");
        clearLocked(*entry.key.idInDocument);
        e = next;
    }
}

std::size_t MetadataCacheImpl::size() const {
    std::lock_guard lock(mutex_);
    return live_;
}

}  // namespace validation::core::document::meta::cache
