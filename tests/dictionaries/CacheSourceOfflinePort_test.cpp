/*
 * Runs the offline cache source over small JSON dictionaries held in memory. A request names a
 * dictionary class and may carry a query; the port loads the matching text through the loader and
 * reader and returns the records. The verification codes are filtered and sorted on the way, while
 * OKZ comes back whole even with a query. A failed load reaches the caller as an exception whose
 * text starts in a fixed way.
 */
#include "dictionaries/CacheSourceOfflinePort.h"

#include <gtest/gtest.h>

#include <map>

#include "dictionaries/CacheConfig.h"

namespace {

using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using mirt::dictionaries::CacheSourceOfflinePort;
using mirt::dictionaries::JsonLoader;

// A small catalogue in file order ("Code" as text), with a repeated verification code.
const char* kCatalogue = R"([
{"Code": 1, "VerificationCode": "АФ.КСФ.1.1", "DocumentsList": "СЗВ-М, ЕФС-1"},
{"Code": 10, "VerificationCode": "ВС.ЕФС-ОСС.1.11", "DocumentsList": "ЕФС-1"},
{"Code": 100, "VerificationCode": "ВС.СЗВ-ДСО.1.16", "DocumentsList": "СЗВ-ДСО"},
{"Code": 2, "VerificationCode": "ВС.ЕФС-ОСС.1.100", "DocumentsList": "ЕФС-1"},
{"Code": 3, "VerificationCode": "ВС.СЗВ-ДСО.1.16", "DocumentsList": "СЗВ-ДСО"},
{"Code": 4, "VerificationCode": "ВС.ЕФС-ОСС.1.10", "DocumentsList": "СЗВ-СТАЖ, ЕФС-1"},
{"Code": 5, "VerificationCode": "АФ.СХ.1.1", "DocumentsList": "ОДВ-1"}
])";

class OfflinePortTest : public ::testing::Test {
protected:
    // The transparent std::less<> lets the loader's lambda search by string_view without building
    // a string. OKVED is left out on purpose of the missing-file case, and OKSM has an object
    // where Code must be text, so its reading fails.
    std::map<std::string, std::string, std::less<>> files{{"dictionary/VerificationCodes.json", kCatalogue},
                                                          {"dictionary/OKZ.json", R"([{"Code": "2"}, {"Code": "1"}])"},
                                                          {"dictionary/OKSM.json", R"([{"Code": {}}])"}};
    DictionaryJsonReader reader;
    // The loader receives views into the strings of files, so an entry must stay unchanged while a
    // load uses it. std::nullopt stands for a file that does not exist. The members are declared
    // in the order they depend on each other: files, reader, loader, port.
    JsonLoader loader{reader, [this](std::string_view name) -> std::optional<std::string_view> {
                          auto it = files.find(name);
                          if (it == files.end()) return std::nullopt;
                          return std::string_view(it->second);
                      }};
    CacheSourceOfflinePort port{loader};

    // Writes each row as verification code, "#" and Code, so that the two rows with
    // ВС.СЗВ-ДСО.1.16 can be told apart as #100 and #3. Both fields are dereferenced, so a row
    // added to the catalogue needs both.
    std::vector<std::string> codes(std::optional<std::vector<mirt::dictionaries::Query>> query) {
        MdmGenerateBuilder r{.targetMdmClass = &DictionaryVerificationCodes::dictionaryClass(),
                             .resultIsObject = true,
                             .resultIsCollect = true,
                             .query = std::move(query)};
        std::vector<std::string> out;
        for (const auto& rec : port.getResult(r)) {
            const auto& row = std::get<DictionaryVerificationCodes>(*rec);
            out.push_back(*row.verificationCode + "#" + *row.code);
        }
        return out;
    }
    static std::vector<mirt::dictionaries::Query> value(std::string v) {
        return {mirt::dictionaries::Query{.field = "DocumentsList", .operator_ = "LIKE", .value = std::move(v)}};
    }
};

TEST_F(OfflinePortTest, CatalogueIsFilteredByDocumentTypeAndOrderedByCode) {
    // The order is that of the verification code as text, not of its numbers or of Code: "1.10"
    // comes before "1.100", and that before "1.11", because the first differing character decides.
    // Equal codes keep their file order, so #100 stands before #3.
    const std::vector<std::string> efs1{"АФ.КСФ.1.1#1", "ВС.ЕФС-ОСС.1.10#4", "ВС.ЕФС-ОСС.1.100#2",
                                        "ВС.ЕФС-ОСС.1.11#10"};
    const std::vector<std::string> all{"АФ.КСФ.1.1#1",       "АФ.СХ.1.1#5",        "ВС.ЕФС-ОСС.1.10#4",
                                       "ВС.ЕФС-ОСС.1.100#2", "ВС.ЕФС-ОСС.1.11#10", "ВС.СЗВ-ДСО.1.16#100",
                                       "ВС.СЗВ-ДСО.1.16#3"};
    // The expected rows follow from dropping every percent sign and looking for the rest,
    // case-sensitively, inside DocumentsList. "Е%ФС-1" thus finds the same four rows as "ЕФС-1",
    // one of them listing "СЗВ-М, ЕФС-1", and "%" leaves an empty text, which every row contains.
    const struct {
        const char* name;
        std::optional<std::vector<mirt::dictionaries::Query>> query;
        std::vector<std::string> expected;
    } cases[] = {
        {"no query keeps every row, stable for equal codes", std::nullopt, all},
        {"percent signs around", value("%ЕФС-1%"), efs1},
        {"no percent signs", value("ЕФС-1"), efs1},
        {"percent sign inside", value("Е%ФС-1"), efs1},
        {"only a percent sign keeps all", value("%"), all},
        {"lower case keeps none", value("%ефс-1%"), {}},
        {"other form", value("%СЗВ-ДСО%"), {"ВС.СЗВ-ДСО.1.16#100", "ВС.СЗВ-ДСО.1.16#3"}},
        {"field and operator are not read",
         std::vector{mirt::dictionaries::Query{.field = "Group", .operator_ = "=", .value = "%ЕФС-1%"}}, efs1},
        {"only the first query counts",
         std::vector{mirt::dictionaries::Query{.value = "%ОДВ-1%"}, mirt::dictionaries::Query{.value = "%ЕФС-1%"}},
         {"АФ.СХ.1.1#5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes(c.query), c.expected);
    }
    // The query that CacheConfig builds must select the same rows as the handwritten ones.
    EXPECT_EQ(codes(mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("ЕФС-1").query), efs1);
}

TEST_F(OfflinePortTest, OtherDictionariesComeBackWholeInFileOrder) {
    MdmGenerateBuilder r{.targetMdmClass = &DictionaryOKZ::dictionaryClass(),
                         .resultIsObject = true,
                         .resultIsCollect = true,
                         .query = value("%x%")};
    // The query "%x%" fits neither row, yet both are expected, with "2" still ahead of "1".
    auto rows = port.getResult(r);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::get<DictionaryOKZ>(*rows[0]).code, "2");
    auto again = port.getResult(r);
    EXPECT_NE(rows[0], again[0]);  // read anew on every call
}

TEST_F(OfflinePortTest, LoadFailuresNameTheDictionary) {
    const struct {
        const char* name;
        const DictionaryClass& type;
        std::string message;
    } cases[] = {
        {"missing file", DictionaryOKVED::dictionaryClass(),
         "Ошибка загрузки словаря: json справочника dictionary/OKVED.json не найден"},
        {"unreadable file", DictionaryOKSM::dictionaryClass(), "Ошибка загрузки словаря: "},
        {"no dictionary kind", DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass(),
         "Справочник не указан в enumclass mdm.core.dictionary.DictionaryDirchecksxmlRaschOPSSvedUpl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            port.getResult({.targetMdmClass = &c.type, .resultIsObject = true, .resultIsCollect = true});
            ADD_FAILURE() << "no error";
        } catch (const std::exception& ex) {
            // rfind from position 0 finds the text only at the very start, so this is a prefix
            // check: whatever the parser adds after "Ошибка загрузки словаря: " may vary.
            EXPECT_EQ(std::string(ex.what()).rfind(c.message, 0), 0u) << ex.what();
        }
    }
}

}  // namespace
