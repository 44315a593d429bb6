/*
 * Checks how JSON dictionary text becomes typed records. The reader takes the text and a
 * DictionaryClass, which decides the record type and the keys that are read, and returns the rows
 * as variants in file order. Keys must match exactly, unknown ones are skipped, and a field
 * without a value stays empty. A document that is broken anywhere gives an exception and no rows.
 */
#include "dictionaries/DictionaryJsonReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace mirt::dictionaries;

struct ReaderCase {
    const char* name;
    const char* json;
    // Boils the records down to one text, so a single table can check a field, a whole record or
    // just the number of rows. A plain function pointer is enough, as the lambda used below
    // captures nothing.
    std::string (*first)(const std::vector<DictionaryRecord>&);
    const char* expected;
};

// "<empty>" keeps a missing field apart from an empty text, and at(0) throws if no row was read
// instead of reading past the end.
std::string okzCode(const std::vector<DictionaryRecord>& r) {
    return std::get<DictionaryOKZ>(r.at(0)).code.value_or("<empty>");
}
std::string okzControl(const std::vector<DictionaryRecord>& r) {
    return std::get<DictionaryOKZ>(r.at(0)).control.value_or("<empty>");
}
std::string okzCodes(const std::vector<DictionaryRecord>& r) {
    std::string out;
    for (const auto& x : r) out += std::get<DictionaryOKZ>(x).code.value_or("<empty>") + ";";
    return out;
}
std::string asText(const std::vector<DictionaryRecord>& r) { return toString(r.at(0)); }

const ReaderCase kCases[] = {
    {"integer becomes its text", R"([{"Code": 10, "Code_Zap": 2264}])", asText,
     "DictionaryOKZ(code=10, codeZap=2264, name=null, control=null, codeOKZ=null)"},
    {"text code stays text", R"([{"Code": "1"}])", okzCode, "1"},
    {"integer and text codes in one file", R"([{"Code": "1"}, {"Code": 10}])", okzCodes, "1;10;"},
    {"null leaves the field empty", R"([{"Code": null, "Control": "7"}])", okzCode, "<empty>"},
    {"absent key leaves the field empty", R"([{"Code": "5"}])", okzControl, "<empty>"},
    {"lower-case key is not the field's key", R"([{"code": "5"}])", okzCode, "<empty>"},
    {"_system and unknown keys are skipped",
     R"([{"Code": "5", "Parent": "1", "_system": {"id": "9", "code": "5", "startDate": "2023-07-11T00:00:00"}}])",
     asText, "DictionaryOKZ(code=5, codeZap=null, name=null, control=null, codeOKZ=null)"},
    {"nested arrays of unread keys are skipped",
     R"([{"INCLUDES": [{"a": [1, 2, {"b": null}]}], "Code": "7", "NOTINCLUDES": []}])", okzCode, "7"},
    {"escaped key text is matched after unescaping", R"([{"C\u006fde": "8"}])", okzCode, "8"},
    {"later duplicate key wins", R"([{"Code": "1", "Code": "2"}])", okzCode, "2"},
    {"empty array gives no records", "[]",
     [](const std::vector<DictionaryRecord>& r) { return std::to_string(r.size()); }, "0"},
};

TEST(DictionaryJsonReader, ReadsRowsByExactKeys) {
    DictionaryJsonReader reader;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto records = reader.read(c.json, DictionaryOKZ::dictionaryClass());
        EXPECT_EQ(c.first(records), c.expected);
    }
}

TEST(DictionaryJsonReader, FlagsAndCatalogueMapping) {
    DictionaryJsonReader reader;
    // Field names differ from their keys: efs1_2026 fills isEfs2026 and DocumentsList fills
    // documentList. The second row spells documentsList with a small d, so its field stays empty
    // and prints as null.
    auto rows = reader.read(
        R"([{"Code": 1, "Group": "Проверка файла на well-formed", "Condition": "c", "efs1_2026": true, "ResultCode": 50,
             "DocumentsList": "ЕФС-1", "VerificationCode": "АФ.КСФ.1.1", "_system": {"id": "1"}},
            {"Code": 2, "ResultCode": 30, "Date": "2023-07-11T00:00:00", "documentsList": "ЕФС-1"}])",
        DictionaryVerificationCodes::dictionaryClass());
    ASSERT_EQ(rows.size(), 2u);
    const auto& a = std::get<DictionaryVerificationCodes>(rows[0]);
    EXPECT_EQ(a.code, "1");
    EXPECT_EQ(a.resultCode, "50");
    EXPECT_EQ(a.verificationCode, "АФ.КСФ.1.1");
    EXPECT_EQ(a.isEfs2026, true);
    EXPECT_EQ(a.documentList, "ЕФС-1");
    const auto& b = std::get<DictionaryVerificationCodes>(rows[1]);
    // A flag absent from the row stays without a value, which is not the same as false.
    EXPECT_FALSE(b.isEfs2026.has_value());
    EXPECT_FALSE(b.documentList.has_value());
    EXPECT_EQ(toString(rows[1]),
              "DictionaryVerificationCodes(code=2, verificationCode=null, condition=null, resultCode=30, group=null, "
              "documentList=null, isEfs2026=null)");
    // The cast to Base makes the comparison cover the base part alone.
    EXPECT_EQ(static_cast<const Base&>(a), Base{});  // base fields never filled from a file
}

// The reader must not merge rows with the same code, although such rows compare equal even when
// their JSON differs in Version1. Equality therefore cannot be used to tell two versions of a code
// apart.
TEST(DictionaryJsonReader, RowsWithSameCodeStayApartAndCompareEqual) {
    DictionaryJsonReader reader;
    auto rows = reader.read(R"([{"Code": "01.11.39", "Version1": "1.0"}, {"Code": "01.11.39", "Version1": "2.0"}])",
                            DictionaryOKVED::dictionaryClass());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], rows[1]);
}

// The key the record reads for fullName is not "FullName", so the text is passed over like any
// unknown key. The embedded OKSM rows are expected to show the same: none has a full name.
TEST(DictionaryJsonReader, OksmFullNameKeyDiffersFromFile) {
    DictionaryJsonReader reader;
    auto rows =
        reader.read(R"([{"Code": "004", "FullName": "Исламская Республика"}])", DictionaryOKSM::dictionaryClass());
    EXPECT_FALSE(std::get<DictionaryOKSM>(rows.at(0)).fullName.has_value());
}

TEST(DictionaryJsonReader, BadDocumentFailsWhole) {
    // One bad element fails the whole read: the good row ahead of {"x": 1} is not returned either.
    // A number may become text, but neither "true" nor 1 passes for a flag. The trailing " x"
    // shows that the reader has to look beyond the closing bracket.
    const struct {
        const char* name;
        const char* json;
        const DictionaryClass& type;
    } cases[] = {
        {"object where text expected", R"([{"Code": "1"}, {"Code": {"x": 1}}])", DictionaryOKZ::dictionaryClass()},
        {"array where text expected", R"([{"Code": ["1"]}])", DictionaryOKZ::dictionaryClass()},
        {"text where flag expected", R"([{"RootNode": "true"}])", DictionaryProfessionCode::dictionaryClass()},
        {"number where flag expected", R"([{"efs1_2026": 1}])", DictionaryVerificationCodes::dictionaryClass()},
        {"top level not an array", R"({"Code": "1"})", DictionaryOKZ::dictionaryClass()},
        {"element not an object", R"([{"Code": "1"}, 5])", DictionaryOKZ::dictionaryClass()},
        {"truncated document", R"([{"Code": "1"})", DictionaryOKZ::dictionaryClass()},
        {"not JSON at all", "Code=1", DictionaryOKZ::dictionaryClass()},
        {"trailing garbage", R"([{"Code": "1"}] x)", DictionaryOKZ::dictionaryClass()},
    };
    DictionaryJsonReader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(reader.read(c.json, c.type), std::runtime_error);
    }
}

}  // namespace
