/*
 * Compares what JsonLoader gives when it reads packed forms with what it gives when it reads JSON,
 * for whole, damaged and substituted forms. Each test builds loaders over one reader with
 * different finders, turns every loader into a map from dictionary kind to text, and compares the
 * maps. A failure's message is kept in the map like any other result, so both ways must also fail
 * alike. The finders return views, so the strings behind them have to outlive the loader.
 */
#include "dictionaries/JsonLoader.h"

#include "dictionaries/DictionaryRecords.h"
#include "dictionaries/PackedDictionary.h"
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using mirt::dictionaries::DictionaryType;
using mirt::dictionaries::JsonLoader;

// What a loader gives for every kind: its records (each as its text form), or the failure's message.
std::map<DictionaryType, std::string> everyKind(const JsonLoader& loader) {
    std::map<DictionaryType, std::string> out;
    for (DictionaryType type : mirt::dictionaries::kDictionaryTypes) {
        // The try sits inside the loop, so one kind that fails does not hide the results of the
        // kinds after it.
        try {
            std::string records;
            for (const auto& record : loader.getDictionary(type))
                records += mirt::dictionaries::toString(*record) + "\n";
            // Stored only once the whole list is read; if a record throws midway, the text built
            // so far is dropped and the message takes its place.
            out[type] = records;
        } catch (const std::exception& e) {
            out[type] = std::string("failure: ") + e.what();
        }
    }
    return out;
}

// The embedded dictionaries read from their packed forms give what reading their JSON gives, record
// for record, every field, in file order; and every embedded file has its form.
TEST(JsonLoader, PackedFormsGiveWhatTheirJsonGives) {
    mirt::dictionaries::DictionaryJsonReader reader;
    const JsonLoader packed(reader);
    // This finder serves the same embedded JSON, but passing a finder without one for packed forms
    // makes the loader read the JSON itself.
    const JsonLoader json(reader, [](std::string_view name) { return mirt::resources::find(name); });
    const auto expected = everyKind(json);
    EXPECT_EQ(everyKind(packed), expected);
    // Two maps full of equal failures would also compare equal; this shows that real records were
    // read.
    EXPECT_NE(expected.at(DictionaryType::OKVED).find("DictionaryOKVED(code="), std::string::npos);
    for (DictionaryType type : mirt::dictionaries::kDictionaryTypes) {
        const auto name = mirt::dictionaries::resourcePath(type);
        if (mirt::resources::find(name)) {
            EXPECT_TRUE(mirt::resources::findPackedDictionary(name)) << name << " has no packed form";
        }
    }
}

// A packed form that is damaged is not used: every file is read from its JSON, whichever byte of
// every form changed; a whole form of another finder is read in its JSON's place.
TEST(JsonLoader, ADamagedPackedFormIsReadFromItsJson) {
    mirt::dictionaries::DictionaryJsonReader reader;
    const JsonLoader::ResourceFinder embedded = [](std::string_view name) { return mirt::resources::find(name); };
    const auto expected = everyKind(JsonLoader(reader, embedded));
    // Each position is worked out from the form's own length: for 100 bytes the three cases give
    // 0, 50 and 99.
    const struct {
        const char* name;
        std::size_t (*at)(std::size_t size);
    } cases[] = {
        {"its first byte", [](std::size_t) -> std::size_t { return 0; }},
        {"a byte amid it", [](std::size_t size) { return size / 2; }},
        {"its last byte", [](std::size_t size) { return size - 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string, std::less<>> damaged;
        for (DictionaryType type : mirt::dictionaries::kDictionaryTypes) {
            const auto name = mirt::dictionaries::resourcePath(type);
            const auto form = mirt::resources::findPackedDictionary(name);
            ASSERT_TRUE(form) << name;
            std::string bytes(*form);
            // Flipping one bit guarantees a different byte whatever was there, for example 0x41
            // becomes 0x40.
            bytes[c.at(bytes.size())] ^= 0x01;
            damaged.emplace(name, bytes);
        }
        const JsonLoader loader(reader, embedded, [&](std::string_view name) -> std::optional<std::string_view> {
            // The view points into the map, which lives until the end of this pass and so outlasts
            // the loader. Every kind was added above, so at() finds each name.
            return damaged.at(std::string(name));
        });
        EXPECT_EQ(everyKind(loader), expected);
    }
    mirt::dictionaries::DictionaryOKZ record;
    // This code marks the record's origin: seeing it in the result proves the form was read and
    // not the JSON.
    record.code = "from the form";
    const std::vector<mirt::dictionaries::DictionaryRecord> records{record};
    const std::string form =
        mirt::dictionaries::packDictionary(records, mirt::dictionaries::DictionaryOKZ::dictionaryClass());
    const JsonLoader loader(reader, embedded, [&](std::string_view name) -> std::optional<std::string_view> {
        if (name == mirt::dictionaries::resourcePath(DictionaryType::OKZ)) return std::string_view(form);
        // No form for the other kinds sends them to their JSON, so only the OKZ entry differs from
        // the expected map below.
        return std::nullopt;
    });
    auto read = expected;
    read[DictionaryType::OKZ] =
        "DictionaryOKZ(code=from the form, codeZap=null, name=null, control=null, codeOKZ=null)\n";
    EXPECT_EQ(everyKind(loader), read);
}

// Files of another finder are read from their JSON, anew at every call; failures come at the call.
TEST(JsonLoader, FilesOfAnotherFinderAreReadFromTheirJson) {
    // The OKZ codes run 2 then 1 to show that file order is kept and not sorted; OKSM has an
    // object where a text belongs; the kinds not listed here have no file.
    const std::map<std::string, std::string, std::less<>> files{
        {"dictionary/VerificationCodes.json", R"([{"Code": 1, "VerificationCode": "АФ.КСФ.1.1"}, {"Code": 2}])"},
        {"dictionary/OKZ.json", R"([{"Code": "2"}, {"Code": "1"}])"},
        {"dictionary/OKSM.json", R"([{"Code": {}}])"}};
    int reads = 0;
    const JsonLoader::ResourceFinder finder = [&](std::string_view name) -> std::optional<std::string_view> {
        // Counted before the lookup, so a file that is not found counts as a read too.
        ++reads;
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return std::string_view(it->second);
    };
    mirt::dictionaries::DictionaryJsonReader reader;
    const JsonLoader loader(reader, finder);
    const auto first = everyKind(loader);
    EXPECT_EQ(first.at(DictionaryType::OKZ),
              "DictionaryOKZ(code=2, codeZap=null, name=null, control=null, codeOKZ=null)\n"
              "DictionaryOKZ(code=1, codeZap=null, name=null, control=null, codeOKZ=null)\n");
    EXPECT_EQ(first.at(DictionaryType::OKVED),
              "failure: Ошибка загрузки словаря: json справочника dictionary/OKVED.json не найден");
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(first.at(DictionaryType::OKSM).rfind("failure: Ошибка загрузки словаря: ", 0), 0u);
    // One read per kind also shows that building the loader read nothing; the doubled count below
    // shows that neither records nor failures are kept between calls.
    EXPECT_EQ(reads, static_cast<int>(mirt::dictionaries::kDictionaryTypes.size()));
    EXPECT_EQ(everyKind(loader), first);
    EXPECT_EQ(reads, 2 * static_cast<int>(mirt::dictionaries::kDictionaryTypes.size()));
}

}  // namespace
