#include "dictionaries/JsonLoader.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "resources/EmbeddedResources.h"

namespace mirt::dictionaries {

namespace {

constexpr std::size_t indexOf(DictionaryType type) { return static_cast<std::size_t>(type); }

constexpr bool typesInEnumOrder() {
    for (std::size_t i = 0; i < kDictionaryTypes.size(); ++i) {
        if (indexOf(kDictionaryTypes[i]) != i) return false;
    }
    return true;
}
static_assert(typesInEnumOrder());

}  // namespace

JsonLoader::JsonLoader(const ::mirt::dictionaries::DictionaryJsonReader& objectMapper, ResourceFinder finder,
                       bool readAhead)
    : objectMapper_(objectMapper), finder_(finder ? std::move(finder) : ResourceFinder(&resources::find)) {
    if (!readAhead) return;
    std::array<std::promise<::mirt::dictionaries::RecordList>, kDictionaryTypes.size()> promises;
    for (std::size_t i = 0; i < promises.size(); ++i) ahead_[i] = promises[i].get_future();
    try {
        reader_ = std::thread([this, promises = std::move(promises)]() mutable {
            for (DictionaryType type : kDictionaryTypes) {
                auto& promise = promises[indexOf(type)];
                try {
                    promise.set_value(read(type));
                } catch (...) {
                    promise.set_exception(std::current_exception());
                }
            }
        });
    } catch (const std::system_error&) {
        for (auto& future : ahead_) future = {};  // no thread: every kind is read when asked for
    }
}

JsonLoader::~JsonLoader() {
    if (reader_.joinable()) reader_.join();
}

::mirt::dictionaries::RecordList JsonLoader::getDictionary(DictionaryType type) const {
    std::future<::mirt::dictionaries::RecordList> ahead;
    {
        const std::lock_guard lock(aheadMutex_);
        ahead = std::move(ahead_[indexOf(type)]);
    }
    if (ahead.valid()) return ahead.get();
    return read(type);
}

::mirt::dictionaries::RecordList JsonLoader::read(DictionaryType type) const {
    const std::string_view name = resourcePath(type);
    try {
        auto bytes = finder_(name);
        if (!bytes) throw std::runtime_error("json справочника " + std::string(name) + " не найден");
        auto rows = objectMapper_.read(*bytes, dictionaryClass(type));
        ::mirt::dictionaries::RecordList records;
        records.reserve(rows.size());
        for (auto& row : rows)
            records.push_back(std::make_shared<const ::mirt::dictionaries::DictionaryRecord>(std::move(row)));
        return records;
    } catch (const std::exception& ex) {
        std::throw_with_nested(std::runtime_error(std::string("Ошибка загрузки словаря: ") + ex.what()));
    }
}

}  // namespace mirt::dictionaries
