/*
 * Runs the check catalogue over the dictionary cache and checks which rows it gives, in what
 * order, and how an ЕФС-1 protocol is filled up from them. A local Cache builds the dictionaries
 * from a small JSON text or from the embedded resources; the tests then put the catalogue and the
 * service for empty checks on top, or the whole protocol generation down to its XML bytes. Codes
 * are ordered as text, so 1.10 stands before 1.2. Several counts and codes are exact figures of
 * the embedded catalogue, so a change to that resource needs them changed with it.
 */
#include "protocol/ProtocolTestKit.h"

#include "resources/EmbeddedResources.h"
#include "support/DictionaryCacheStack.h"
#include "support/EmbeddedCatalogueBlocks.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace upp::test;

// The dictionary cache over the embedded files, or over one rule catalogue given as JSON.
struct Cache {
    // The lambda is the stack's source of files. Without JSON each name is looked up in the
    // embedded resources; with it the rule catalogue gets that text and any other dictionary an
    // empty list, so a test sees its own rows alone.
    explicit Cache(std::optional<std::string> catalogueJson = std::nullopt)
        : json(std::move(catalogueJson)), stack([this](std::string_view name) -> std::optional<std::string_view> {
              if (!json) return mirt::resources::find(name);
              if (name == "dictionary/VerificationCodes.json") return std::string_view(*json);
              return std::string_view("[]");
          }) {
        cache.initCache();
    }

    // The order of these members matters: the lambda in stack reads json and returns views into
    // it, so json is built first and destroyed last, and cache refers into stack. The lambda also
    // holds this, so a Cache must stay where it was built.
    std::optional<std::string> json;
    mirt::testing::DictionaryCacheStack stack;
    mirt::dictionaries::MdmCacheService& cache = stack.cache;
};

TEST(CacheCheckCatalogue, EfsRowsInCodeOrderFromTheCache) {
    Cache c(R"([
{"Code": 1, "Group": "Б2", "Condition": "c <1>", "ResultCode": 30, "DocumentsList": "ЕФС-1", "VerificationCode": "ВС.ЕФС-ОСС.1.2"},
{"Code": 2, "Group": "Б1", "Condition": "c2", "ResultCode": 30, "DocumentsList": "СЗВ-М, ЕФС-1", "VerificationCode": "ВС.ЕФС-ОСС.1.10"},
{"Code": 3, "Group": "Б3", "Condition": "c3", "ResultCode": 30, "DocumentsList": "СЗВ-М", "VerificationCode": "ВС.А.1.1"}
])");
    mirt::protocol::CacheCheckCatalogue catalogue(c.cache);
    // Kept in a variable of its own so that what rows refers to stays alive.
    const auto held = catalogue.rowsForDocumentGroup("ЕФС-1");
    const auto& rows = *held;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].verificationCode, "ВС.ЕФС-ОСС.1.10");
    EXPECT_EQ(rows[1], (mirt::protocol::CheckCatalogueRow{"ВС.ЕФС-ОСС.1.2", "c <1>", "Б2", "ЕФС-1"}));
    // These three rows do not satisfy requireRaschOpsChecks, which has to throw; the type of the
    // exception is left open.
    EXPECT_ANY_THROW(catalogue.requireRaschOpsChecks());
}

// The embedded catalogue completes the empty ЕФС-1 check list block by block.
TEST(CacheCheckCatalogue, EmbeddedCatalogueBlocksPerFormat) {
    Cache c;
    mirt::protocol::CacheCheckCatalogue catalogue(c.cache);
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    for (auto [format, column] : {std::pair<const char*, int>{"2026-06-01", 0}, {"2024-01-01", 1}, {"", 2}}) {
        SCOPED_TRACE(format);
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& r : mirt::testing::kEmbeddedCatalogueBlocks) {
            // The column goes with the format version: 0 for 2026-06-01, 1 for 2024-01-01, 2 for a
            // blank one. A block with a count of zero is not expected at all, so the service must
            // leave it out and not return it empty.
            const int n = column == 0 ? r.y2026 : column == 1 ? r.other : r.blank;
            if (n > 0) expected.emplace_back(r.block, n);
        }
        std::vector<std::pair<std::string, int>> actual;
        for (const auto& b :
             service.getAllGroupsByDocumentType(mirt::values::DocumentType::EFS1, {}, 1, std::string(format))) {
            // A block without a name shows up as "null" in the comparison, where value() would
            // throw and hide the other differences.
            actual.emplace_back(b.name.value_or("null"), static_cast<int>(b.validationResults->size()));
            for (const auto& r : *b.validationResults) EXPECT_EQ(r.resultCode, 0);
        }
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace

namespace {

// The search goes on one character past the start of each find, so overlapping finds count too:
// "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(CacheCheckCatalogue, ReadingFailureProtocolOverTheEmbeddedCatalogue) {
    Cache c;
    // The clock and the ids are fixed, so the output does not change from run to run.
    mirt::protocol::ProtocolGeneration generation(c.cache, {.afVgnMarshallerOnlyUse = false,
                                                            .namespaceBase = "http://efs1.invalid",
                                                            .clock = FrozenClock{},
                                                            .ids = [] { return std::string("id"); }});
    mirt::engine::results::ValidationErrorDto error;
    error.lineNumber = 1;
    error.path = "/";
    error.objectValue = "XML";
    mirt::report::records::Efs1Dto header;  // the minimal header of an unreadable report
    header.processId = "mirt-1";
    header.isAf2Format = false;
    const auto bytes = generation.uppProcessService().generateUpp(
        header, 0, std::vector{generation.xmlXsdErrorCreator().createValidationGroup(error)}, "bad.xml");
    // The start of the attribute, or the space in the next line, is part of the text sought, so
    // closing tags and elements with longer names are not counted.
    EXPECT_EQ(count(bytes, "<УПП:Проверка ID="), 322u) << "blank format version: every ЕФС-1 check";
    EXPECT_EQ(count(bytes, "<УПП:БлокПроверок "), 29u);
    EXPECT_EQ(count(bytes, "<УПП:Ошибка>"), 1u);
    // The place of this check in the text; the protocol's one error and a result code of 50 have
    // to come after it.
    const auto check = bytes.find("<УПП:Проверка ID=\"АФ.КСФ.1.1\">");
    ASSERT_NE(check, std::string::npos);
    EXPECT_LT(check, bytes.find("<УПП:Ошибка>"));
    EXPECT_NE(bytes.find("<УПП:КодРезультата>50</УПП:КодРезультата>", check), std::string::npos);
    EXPECT_NE(bytes.find("<РезультатПроверки>Документ не принят</РезультатПроверки>"), std::string::npos);
}

}  // namespace

namespace {

TEST(CacheCheckCatalogue, EmbeddedCatalogueOrderAndCleanedConditions) {
    Cache c;
    mirt::protocol::CacheCheckCatalogue catalogue(c.cache);
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    // A check with one error, passed in by the caller as if already found, to see where it lands
    // among the catalogue's checks and that its result code of 30 survives.
    mirt::engine::results::ValidationResultDto old;
    old.validationCode = "ВС.ЕФС-СЗВ-СТАЖ.1.46";
    old.description = "своё";
    old.resultCode = 30;
    old.validationErrors = std::vector<mirt::engine::results::ValidationErrorDto>(1);
    mirt::engine::results::ValidationGroupDto given;
    given.name = "Блок проверок информации подраздела 1.2 ЕФС-1";
    given.validationResults = std::vector{old};

    // Returns a copy of the block's checks. A missing block is noted as a failure and gives an
    // empty list, on which the assertions after each call stop the test before anything is
    // indexed.
    auto find = [](const auto& blocks, std::string_view name) {
        for (const auto& b : blocks)
            if (b.name == std::optional<std::string>(name)) return *b.validationResults;
        ADD_FAILURE() << "no block " << name;
        return std::vector<mirt::engine::results::ValidationResultDto>{};
    };
    for (const char* format : {"2026-06-01", "2024-01-01"}) {
        SCOPED_TRACE(format);
        const auto blocks =
            service.getAllGroupsByDocumentType(mirt::values::DocumentType::EFS1, {given}, 1, std::string(format));
        const auto events = find(blocks, "Проверки по БД сведений о мероприятии кадрового учета");
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2].validationCode, "ВС.Б-МП.1.5");
        EXPECT_EQ(events.back().validationCode, "ВС.Б-СТРАХОВАТЕЛЬ.1.5");
        const auto oss = find(blocks, "Блок проверок ОСС документа ЕФС-1");
        ASSERT_GE(oss.size(), 3u);
        // In text order a code comes right before those it is the beginning of: 1.1, 1.10, 1.100.
        // For the same reason 1.99 is last, although 100 is the greater number.
        EXPECT_EQ(oss[0].validationCode, "ВС.ЕФС-ОСС.1.1");
        EXPECT_EQ(oss[1].validationCode, "ВС.ЕФС-ОСС.1.10");
        EXPECT_EQ(oss[2].validationCode, "ВС.ЕФС-ОСС.1.100");
        EXPECT_EQ(oss.back().validationCode, "ВС.ЕФС-ОСС.1.99");
        for (const auto& b : blocks)
            for (const auto& r : *b.validationResults) {
                ASSERT_TRUE(r.description) << *r.validationCode;
                // back() may not be called on an empty string, so an empty description is passed
                // over.
                if (r.description->empty()) continue;
                EXPECT_EQ(r.description->find("\u00a0"), std::string::npos) << *r.validationCode;
                EXPECT_NE(r.description->back(), ' ') << *r.validationCode;
            }
        // the older-format check with errors: in place for 2024, kept at the block end for 2026
        const auto staj = find(blocks, "Блок проверок информации подраздела 1.2 ЕФС-1");
        const auto it = std::find_if(staj.begin(), staj.end(),
                                     [](const auto& r) { return r.validationCode == "ВС.ЕФС-СЗВ-СТАЖ.1.46"; });
        ASSERT_NE(it, staj.end());
        EXPECT_EQ(it->resultCode, 30);
        // Compares two truths, so it binds both formats: for 2026-06-01 the check must be the last
        // of its block, for 2024-01-01 it must not be.
        EXPECT_EQ(std::string(format) == "2026-06-01", it == staj.end() - 1);
    }
}

}  // namespace
