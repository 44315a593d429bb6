#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dictionaries/CacheEntry.h"
#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/DictionaryType.h"

namespace mirt::dictionaries {

// Reads one embedded dictionary file into records, anew on every call. The embedded files are
// read from their packed forms, made from them at build time (PackedDictionary.h), which give the
// records or the failure that reading the JSON gives, for a fraction of the work; a file without a
// usable form (none made, or damaged) is read from its JSON. Files of another finder are read
// from their JSON.
class JsonLoader {
public:
    using ResourceFinder = std::function<std::optional<std::string_view>(std::string_view)>;

    // The finder defaults to the embedded resources (and their packed forms).
    explicit JsonLoader(const ::mirt::dictionaries::DictionaryJsonReader& objectMapper, ResourceFinder finder = {});
    JsonLoader(const JsonLoader&) = delete;
    JsonLoader& operator=(const JsonLoader&) = delete;

    // Records in file order; std::runtime_error "Ошибка загрузки словаря: ..." (with the cause nested) on failure.
    ::mirt::dictionaries::RecordList getDictionary(DictionaryType type) const;

private:
    const ::mirt::dictionaries::DictionaryJsonReader& objectMapper_;
    bool packed_;  // the embedded files: their packed forms first (set before the finder is taken)
    ResourceFinder finder_;
};

}  // namespace mirt::dictionaries
