#pragma once

#include <array>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "dictionaries/CacheEntry.h"
#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/DictionaryType.h"

namespace mirt::dictionaries {

// Reads one embedded dictionary file into records, anew on every call. Read ahead, every kind is
// read once on a thread of its own from construction on: the first call for a kind takes those
// records (or that failure), later calls read anew.
class JsonLoader {
public:
    using ResourceFinder = std::function<std::optional<std::string_view>(std::string_view)>;

    // The finder defaults to the embedded resources.
    explicit JsonLoader(const ::mirt::dictionaries::DictionaryJsonReader& objectMapper, ResourceFinder finder = {},
                        bool readAhead = false);
    ~JsonLoader();  // waits for the reading ahead
    JsonLoader(const JsonLoader&) = delete;
    JsonLoader& operator=(const JsonLoader&) = delete;

    // Records in file order; std::runtime_error "Ошибка загрузки словаря: ..." (with the cause nested) on failure.
    ::mirt::dictionaries::RecordList getDictionary(DictionaryType type) const;

private:
    ::mirt::dictionaries::RecordList read(DictionaryType type) const;

    const ::mirt::dictionaries::DictionaryJsonReader& objectMapper_;
    ResourceFinder finder_;
    mutable std::mutex aheadMutex_;
    mutable std::array<std::future<::mirt::dictionaries::RecordList>, kDictionaryTypes.size()> ahead_;
    std::thread reader_;
};

}  // namespace mirt::dictionaries
