// The packed form of a dictionary file: it gives back the records it was made of, every field as
// it was (absent, empty, a text of any bytes, a flag), or the failure it holds, with its message;
// a form that is damaged, of another layout or of another type's fields is not used.
#include "dictionaries/PackedDictionary.h"

#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/DictionaryRecords.h"
#include "dictionaries/DictionaryType.h"
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mirt::dictionaries;

std::vector<DictionaryRecord> catalogueRows() {
    DictionaryVerificationCodes full;
    full.code = "1";
    full.verificationCode = "АФ.КСФ.1.1";
    full.condition = std::string("a text\0with a zero byte and \"quotes\"", 36);
    full.resultCode = "50";
    full.group = "";
    full.documentList = "ЕФС-1";
    full.isEfs2026 = true;
    DictionaryVerificationCodes sparse;
    sparse.code = "2";
    sparse.isEfs2026 = false;
    return {full, sparse, DictionaryVerificationCodes{}};
}

TEST(PackedDictionary, GivesBackTheRecordsItWasMadeOf) {
    const auto& type = DictionaryVerificationCodes::dictionaryClass();
    const auto rows = catalogueRows();
    const auto back = unpackDictionary(packDictionary(rows, type), type);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rows);
    const auto none = unpackDictionary(packDictionary({}, type), type);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// The failure the reader gave for a file is given again, as the same failure, with its message.
TEST(PackedDictionary, GivesTheFailureItHolds) {
    const auto& type = DictionaryOKSM::dictionaryClass();
    const DictionaryJsonReader reader;
    for (const std::string json : {"[{\"Code\": ", "{\"Code\": 1}", "[{\"Code\": {}}]", "[1]"}) {
        SCOPED_TRACE(json);
        std::string message;
        try {
            reader.read(json, type);
            FAIL() << "read";
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        const std::string form = packFailure(message);
        try {
            unpackDictionary(form, type);
            FAIL() << "unpacked";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(typeid(e), typeid(std::runtime_error));
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(PackedDictionary, ADamagedOrForeignFormIsNotUsed) {
    const auto& type = DictionaryVerificationCodes::dictionaryClass();
    const std::string good = packDictionary(catalogueRows(), type);
    const std::size_t payload = 8 + 1 + 4 + type.fields().size() + 8 + 8;
    auto changed = [&](std::size_t at) {
        std::string out = good;
        out[at] = static_cast<char>(out[at] ^ 0x01);
        return out;
    };
    const struct {
        const char* name;
        std::string form;
    } cases[] = {
        {"another magic", changed(0)},
        {"another kind", changed(8)},
        {"another count of fields", changed(9)},
        {"a field of another kind", changed(13 + type.fields().size() - 1)},
        {"payload length changed", changed(payload - 16)},
        {"digest changed", changed(payload - 1)},
        {"payload byte changed", changed(payload + 7)},
        {"last byte changed", changed(good.size() - 1)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"header cut short", good.substr(0, 12)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(unpackDictionary(c.form, type));
    }
    // made for a type of other fields
    EXPECT_FALSE(unpackDictionary(good, DictionaryOKZ::dictionaryClass()));
    const std::vector<DictionaryRecord> okved{DictionaryOKVED{}};
    EXPECT_FALSE(
        unpackDictionary(packDictionary(okved, DictionaryOKVED::dictionaryClass()), DictionaryOKSM::dictionaryClass()));
}

// Every embedded file's form holds what the JSON reader gives for it (JsonLoader's test compares
// them through the loader, failures included).
TEST(PackedDictionary, EmbeddedFormsHoldWhatTheReaderGives) {
    const DictionaryJsonReader reader;
    for (DictionaryType type : kDictionaryTypes) {
        const auto name = resourcePath(type);
        SCOPED_TRACE(std::string(name));
        const auto json = mirt::resources::find(name);
        const auto form = mirt::resources::findPackedDictionary(name);
        ASSERT_TRUE(json);
        ASSERT_TRUE(form);
        const auto records = unpackDictionary(*form, dictionaryClass(type));
        ASSERT_TRUE(records);
        EXPECT_EQ(*records, reader.read(*json, dictionaryClass(type)));
    }
}

}  // namespace
