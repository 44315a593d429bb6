/*
 * Turns one dictionary file into shared, immutable records: the path comes from the kind, the
 * bytes from the finder, and the rows from the JSON reader. Nothing is kept between calls.
 */
#include "mirt/mdm/JsonLoader.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "common/resources/EmbeddedResources.h"

namespace mirt::mdm {

// An empty finder is replaced here, so finder_ can be called without a check; the reader is held
// by reference and must outlive the loader.
JsonLoader::JsonLoader(const ::mdm::core::dictionary::DictionaryJsonReader& objectMapper, ResourceFinder finder)
    : objectMapper_(objectMapper), finder_(finder ? std::move(finder) : ResourceFinder(&common::resources::find)) {}

::mdm::core::cache::RecordList JsonLoader::getDictionary(DictionaryType type) const {
    const std::string_view name = resourcePath(type);
    try {
        auto bytes = finder_(name);
        if (!bytes) throw std::runtime_error("json справочника " + std::string(name) + " не найден");
        auto rows = objectMapper_.read(*bytes, dictionaryClass(type));
        ::mdm::core::cache::RecordList records;
        records.reserve(rows.size());
        for (auto& row : rows)
            records.push_back(std::make_shared<const ::mdm::core::dictionary::DictionaryRecord>(std::move(row)));
        return records;
    } catch (const std::exception& ex) {
        // A file that is not found is wrapped here too, since it is thrown inside the same try.
        std::throw_with_nested(std::runtime_error(std::string("Ошибка загрузки словаря: ") + ex.what()));
    }
}

}  // namespace mirt::mdm
