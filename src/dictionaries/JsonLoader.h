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

    // The finders default to the embedded resources and their packed forms; a loader given another
    // finder of files alone reads no packed form.
    explicit JsonLoader(const ::mirt::dictionaries::DictionaryJsonReader& objectMapper, ResourceFinder finder = {},
                        ResourceFinder packedFinder = {});
    JsonLoader(const JsonLoader&) = delete;
    JsonLoader& operator=(const JsonLoader&) = delete;

    // Records in file order; std::runtime_error "Ошибка загрузки словаря: ..." (with the cause nested) on failure,
    // std::bad_alloc where memory runs out.
    ::mirt::dictionaries::RecordList getDictionary(DictionaryType type) const;

private:
    const ::mirt::dictionaries::DictionaryJsonReader& objectMapper_;
    ResourceFinder packedFinder_;  // read first, where it is set (set before the finder is taken)
    ResourceFinder finder_;
};

}  // namespace mirt::dictionaries
