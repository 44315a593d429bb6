#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "mdm/core/cache/CacheEntry.h"
#include "mdm/core/dictionary/DictionaryJsonReader.h"
#include "mirt/mdm/DictionaryType.h"

namespace mirt::mdm {

// Reads one embedded dictionary file into records, anew on every call.
class JsonLoader {
public:
    using ResourceFinder = std::function<std::optional<std::string_view>(std::string_view)>;

    // The finder defaults to the embedded resources.
    explicit JsonLoader(const ::mdm::core::dictionary::DictionaryJsonReader& objectMapper, ResourceFinder finder = {});

    // Records in file order; std::runtime_error "Ошибка загрузки словаря: ..." (with the cause nested) on failure.
    ::mdm::core::cache::RecordList getDictionary(DictionaryType type) const;

private:
    const ::mdm::core::dictionary::DictionaryJsonReader& objectMapper_;
    ResourceFinder finder_;
};

}  // namespace mirt::mdm
