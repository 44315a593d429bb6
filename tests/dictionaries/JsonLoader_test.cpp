#include "dictionaries/JsonLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>

namespace {

using mirt::dictionaries::DictionaryType;
using mirt::dictionaries::JsonLoader;

// What a loader gives for every kind: the codes of its records, or the failure's message.
std::map<DictionaryType, std::string> everyKind(const JsonLoader& loader) {
    std::map<DictionaryType, std::string> out;
    for (DictionaryType type : mirt::dictionaries::kDictionaryTypes) {
        try {
            std::string codes;
            for (const auto& record : loader.getDictionary(type)) {
                std::visit(
                    [&codes](const auto& row) {
                        if constexpr (requires { row.code; }) codes += row.code.value_or("-");
                        codes += ";";
                    },
                    *record);
            }
            out[type] = codes;
        } catch (const std::exception& e) {
            out[type] = std::string("failure: ") + e.what();
        }
    }
    return out;
}

// Read ahead, a loader gives what it gives reading when asked, failures included (at the call,
// not at construction); each kind's first call takes what was read ahead, later calls read anew.
TEST(JsonLoader, ReadingAheadGivesWhatReadingWhenAskedGives) {
    const std::map<std::string, std::string, std::less<>> files{
        {"dictionary/VerificationCodes.json", R"([{"Code": 1, "VerificationCode": "АФ.КСФ.1.1"}, {"Code": 2}])"},
        {"dictionary/OKZ.json", R"([{"Code": "2"}, {"Code": "1"}])"},
        {"dictionary/OKSM.json", R"([{"Code": {}}])"}};
    std::atomic<int> reads{0};
    const JsonLoader::ResourceFinder finder = [&](std::string_view name) -> std::optional<std::string_view> {
        ++reads;
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return std::string_view(it->second);
    };
    mirt::dictionaries::DictionaryJsonReader reader;
    const JsonLoader whenAsked(reader, finder);
    const auto expected = everyKind(whenAsked);
    EXPECT_EQ(expected.at(DictionaryType::OKZ), "2;1;");
    EXPECT_EQ(expected.at(DictionaryType::OKVED).rfind("failure: Ошибка загрузки словаря: json справочника", 0), 0u);
    EXPECT_EQ(expected.at(DictionaryType::OKSM).rfind("failure: Ошибка загрузки словаря: ", 0), 0u);

    reads = 0;
    const JsonLoader ahead(reader, finder, true);
    EXPECT_EQ(everyKind(ahead), expected);
    EXPECT_EQ(reads, static_cast<int>(mirt::dictionaries::kDictionaryTypes.size()));
    EXPECT_EQ(everyKind(ahead), expected);
    EXPECT_EQ(reads, 2 * static_cast<int>(mirt::dictionaries::kDictionaryTypes.size()));
}

}  // namespace
