/*
 * Loads the rows of one dictionary, trying the packed form first and the JSON text second, and
 * returns them as records sharing one block of memory. Both paths use the same descriptor and end
 * in the same sharing step.
 */
#include "dictionaries/JsonLoader.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/PackedDictionary.h"
#include "resources/EmbeddedResources.h"

namespace mirt::dictionaries {

namespace {

// The records as the cache keeps them: one block for all of them, each record shared through it.
::mirt::dictionaries::RecordList shared(std::vector<::mirt::dictionaries::DictionaryRecord>&& rows) {
    auto block = std::make_shared<const std::vector<::mirt::dictionaries::DictionaryRecord>>(std::move(rows));
    ::mirt::dictionaries::RecordList records;
    records.reserve(block->size());
    // Each entry points at its row but shares ownership of the whole block, so one retained record
    // keeps all rows alive. The block is const and never reallocates, so the row addresses hold.
    for (const auto& row : *block) records.emplace_back(block, &row);
    return records;
}

}  // namespace

JsonLoader::JsonLoader(const ::mirt::dictionaries::DictionaryJsonReader& objectMapper, ResourceFinder finder,
                       ResourceFinder packedFinder)
    : objectMapper_(objectMapper),
      packedFinder_(packedFinder ? std::move(packedFinder)
                    : finder     ? ResourceFinder()
                                 : ResourceFinder(&resources::findPackedDictionary)),
      finder_(finder ? std::move(finder) : ResourceFinder(&resources::find)) {}

::mirt::dictionaries::RecordList JsonLoader::getDictionary(DictionaryType type) const {
    // Outside the try, so an unknown kind surfaces as std::invalid_argument without the loading
    // prefix.
    const std::string_view name = resourcePath(type);
    try {
        if (packedFinder_) {
            if (const auto form = packedFinder_(name)) {
                // An empty result falls through to the JSON; an exception does not, and is wrapped
                // below.
                if (auto rows = unpackDictionary(*form, dictionaryClass(type))) return shared(std::move(*rows));
            }
        }
        auto bytes = finder_(name);
        if (!bytes) throw std::runtime_error("json справочника " + std::string(name) + " не найден");
        return shared(objectMapper_.read(*bytes, dictionaryClass(type)));
    } catch (const std::bad_alloc&) {
        // the want of memory is said as it is, not as a fault of the dictionary
        throw;
    } catch (const std::exception& ex) {
        // A missing file reads "Ошибка загрузки словаря: json справочника dictionary/OKZ.json не
        // найден".
        std::throw_with_nested(std::runtime_error(std::string("Ошибка загрузки словаря: ") + ex.what()));
    }
}

}  // namespace mirt::dictionaries
