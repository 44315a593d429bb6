// Oracle tests over the embedded rule catalogue and dictionaries, read through the real start-up path.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "log/Logger.h"
#include "dictionaries/MdmCacheService.h"
#include "dictionaries/CacheConfig.h"
#include "dictionaries/CacheSourceOfflinePort.h"
#include "dictionaries/DictionaryBackedChecks.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "support/DictionaryCacheStack.h"
#include "support/EmbeddedCatalogueBlocks.h"

namespace {

using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using mirt::log::Level;

// stack comes first because service refers to the cache inside it, and members are built in the
// order they are declared. The constructor runs the start-up initializer while a capture is alive
// and copies the warnings out, as the capture ends with the constructor.
struct Started {
    mirt::testing::DictionaryCacheStack stack{{}, true};
    mirt::dictionaries::MdmCacheService& service = stack.cache;
    std::vector<std::string> warnings;
    Started() {
        mirt::log::ScopedLogCapture capture;
        mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(service).afterSingletonsInstantiated();
        warnings = capture.messages(Level::WARN);
    }
};

// The dictionaries are loaded at the first call and shared by the tests of this process, so
// whichever test runs first pays for the load and sees the same state as the rest. Tests should
// only read from it: a change would show in those that follow.
Started& started() {
    static Started s;
    return s;
}

// Asks the cache for the rows with the query CacheConfig builds for ЕФС-1. The vector is returned
// by value, so iterators may be compared only when they come from one result kept in a local
// variable.
std::vector<DictionaryVerificationCodes> efs1Rows() {
    return started().service.getObjectCollection<DictionaryVerificationCodes>(
        mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("ЕФС-1").query);
}

TEST(EmbeddedCatalogue, Efs1SelectionHas322DistinctCodesInOrder) {
    auto rows = efs1Rows();
    ASSERT_EQ(rows.size(), 322u);
    std::set<std::string> codes;
    for (const auto& r : rows) codes.insert(*r.verificationCode);
    EXPECT_EQ(codes.size(), 322u);
    EXPECT_EQ(rows[0].verificationCode, "АФ.КСФ.1.1");
    EXPECT_EQ(rows[1].verificationCode, "АФ.СХ.1.1");
    EXPECT_EQ(rows[2].verificationCode, "АФ.ЭП.1.1");
    EXPECT_EQ(rows[3].verificationCode, "ВС.Б-ЕНСИ.1.1");
    // The strict comparison also rules out equal neighbours. It dereferences verificationCode, so
    // every row needs one.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(*rows[i - 1].verificationCode, *rows[i].verificationCode);
    const auto at = [&](std::string_view code) {
        return std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.verificationCode == code; });
    };
    // Vector iterators compare by position, so "less" means "stands earlier". The codes are
    // ordered as text, which puts 1.100 between 1.10 and 1.11.
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.10"), at("ВС.ЕФС-ОСС.1.100"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.100"), at("ВС.ЕФС-ОСС.1.11"));
}

TEST(EmbeddedCatalogue, ResultCodeDistribution) {
    std::map<std::string, int> counts;
    for (const auto& r : efs1Rows()) counts[*r.resultCode]++;
    // The counts add up to the whole selection: 2 + 47 + 259 + 14 = 322. The loop below holds in
    // one direction only: a code starting with "АФ." must have result 50, but a row with 50 may
    // have another prefix.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"10", 2}, {"20", 47}, {"30", 259}, {"50", 14}}));
    for (const auto& r : efs1Rows()) {
        if (r.verificationCode->starts_with("АФ.")) {
            EXPECT_EQ(r.resultCode, "50") << *r.verificationCode;
        }
    }
}

TEST(EmbeddedCatalogue, FirstRowAndKeyedEntry) {
    // A map keeps one entry per key, so 322 entries are possible only while the verification codes
    // are distinct.
    auto byCode = started().service.getObjectMap("verificationCode", DictionaryVerificationCodes::dictionaryClass());
    EXPECT_EQ(byCode->size(), 322u);
    ASSERT_NE(mirt::dictionaries::findRecord<DictionaryVerificationCodes>(*byCode, "АФ.КСФ.1.1"), nullptr);
    const auto& first = *mirt::dictionaries::findRecord<DictionaryVerificationCodes>(*byCode, "АФ.КСФ.1.1");
    EXPECT_EQ(first.code, "1");
    EXPECT_EQ(first.resultCode, "50");
    EXPECT_EQ(first.group, "Проверка файла на well-formed");
    EXPECT_EQ(first.isEfs2026, true);
    // The trailing space belongs to the text and must come through untrimmed.
    EXPECT_TRUE(mirt::dictionaries::findRecord<DictionaryVerificationCodes>(*byCode, "ВС.Б-ЕНСИ.1.2")
                    ->condition->ends_with("управления "));
    EXPECT_EQ(mirt::dictionaries::findRecord<DictionaryOKVED>(*byCode, "АФ.КСФ.1.1"), nullptr);  // another record type
    // blockTable dereferences the group of every row it keeps and uses it as the block's name, so
    // a row without one would break it.
    for (const auto& r : efs1Rows()) {
        EXPECT_EQ(r.condition->find_first_of("<>\n"), std::string::npos) << *r.verificationCode;
        EXPECT_FALSE(r.group->empty());
    }
}

// The protocol lists the checks block by block: a block where its first row appears,
// filtered by the two format-only code sets.
std::vector<std::pair<std::string, int>> blockTable(const std::set<std::string>& dropped) {
    // A vector and a linear search are used instead of a map, because the order in which blocks
    // first appear is part of the result and a map would sort them by name. A block whose rows are
    // all dropped does not appear at all, rather than with a count of 0.
    std::vector<std::pair<std::string, int>> blocks;
    for (const auto& r : efs1Rows()) {
        if (dropped.contains(*r.verificationCode)) continue;
        auto it = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == *r.group; });
        if (it == blocks.end())
            blocks.emplace_back(*r.group, 1);
        else
            ++it->second;
    }
    return blocks;
}

TEST(EmbeddedCatalogue, BlockTableByFormat) {
    // The sets are used crosswise: a format's table comes from dropping the codes that belong only
    // to the other one. Thus onlyOld is dropped to get y2026 and only2026 to get other, while
    // blank keeps every row. A code that becomes specific to one format has to be added here and
    // the counts in kEmbeddedCatalogueBlocks changed with it.
    const std::set<std::string> only2026{"ВС.ЕФС-ОСС.1.121",   "ВС.ЕФС-ОСС.1.127",    "ВС.ЕФС-ОСС.1.128",
                                         "ВС.ЕФС-СЗВ-ТД.1.27", "ВС.ЕФС-СЗВ-ТД.1.29",  "ВС.Б-ЕНСИ.1.1",
                                         "ВС.Б-ЕНСИ.1.2",      "ВС.Б-ЕНСИ.1.3",       "ВС.Б-ЕНСИ.1.4",
                                         "ВС.Б-ЕНСИ.1.5",      "ВС.Б-ЕФС-СЗВ-ТД.1.2", "ВС.Б-ЕФС-СЗВ-СТАЖ.1.5",
                                         "ВС.Б-ЕФС-СЗПГос.1.3"};
    const std::set<std::string> onlyOld{"ВС.ЕФС-СЗВ-СТАЖ.1.46", "ВС.ЕФС-СЗВ-СТАЖ.1.48", "ВС.ЕФС-СЗПГос.1.4",
                                        "ВСЗЛ.Б-ДСВ-3.1.2", "ВС.ЕФС-1.1.11"};
    std::vector<std::pair<std::string, int>> y2026, other, blank;
    for (const auto& e : mirt::testing::kEmbeddedCatalogueBlocks) {
        y2026.emplace_back(e.block, e.y2026);
        // blockTable never yields a block with 0 rows, so such an entry must be left out here too
        // or the vectors would differ in length.
        if (e.other) other.emplace_back(e.block, e.other);
        blank.emplace_back(e.block, e.blank);
    }
    EXPECT_EQ(blockTable(onlyOld), y2026);
    EXPECT_EQ(blockTable(only2026), other);
    EXPECT_EQ(blockTable({}), blank);
    auto rows = efs1Rows();
    std::vector<std::string> block16;
    for (const auto& r : rows)
        if (r.group == "Блок проверок ОСС документа ЕФС-1") block16.push_back(*r.verificationCode);
    // Text order again: 1.10 follows 1.1 directly, and 1.99 ends the block although codes with
    // larger numbers, such as 1.121, exist.
    EXPECT_EQ(block16.front(), "ВС.ЕФС-ОСС.1.1");
    EXPECT_EQ(block16[1], "ВС.ЕФС-ОСС.1.10");
    EXPECT_EQ(block16.back(), "ВС.ЕФС-ОСС.1.99");
}

TEST(EmbeddedDictionaries, MedicalConditionCodesGiveTheAllowedValues) {
    auto& service = started().service;
    // Joins two dictionaries: kindOfConditions of a row is looked up as a code to get the short
    // name, under which the row's codeOfConditions is collected. A kind without a short name gives
    // a null result and its row is left out.
    auto shortNames = service.getMap("code", "shortname", DictionaryConempmedorganiz::dictionaryClass());
    std::map<std::string, std::set<std::string>> allowed;
    for (const auto& r : service.getObjectCollection<DictionaryCodconditempmedicorg>()) {
        if (auto s = mirt::dictionaries::findText(*shortNames, *r.kindOfConditions))
            allowed[*s].insert(*r.codeOfConditions);
    }
    const std::map<std::string, std::set<std::string>> expected{{"ВМП", {"0", "1", "2", "3", "4"}},
                                                                {"УОМП", {"0", "1", "2", "3"}},
                                                                {"ПС", {"0", "1", "2"}},
                                                                {"ФМП", {"0", "1"}},
                                                                {"РМБ", {"0", "1"}},
                                                                {"РСМП", {"0", "1"}},
                                                                {"ФАП", {"0", "1"}},
                                                                {"0", {"0"}}};
    EXPECT_EQ(allowed, expected);
    // The expected sets hold 5 + 4 + 3 + 2 + 2 + 2 + 2 + 1 = 21 values, as many as there are rows.
    // So no row is lost in the join and no pair of name and code occurs twice.
    EXPECT_EQ(service.getObjectCollection<DictionaryCodconditempmedicorg>().size(), 21u);
}

TEST(EmbeddedDictionaries, ClassifierLookups) {
    auto& service = started().service;
    // field is a pointer to a member, which lets one lambda search different record types. An
    // empty optional never equals a value, so rows lacking the field simply do not match.
    const auto has = [](const auto& rows, auto field, std::string_view value) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.*field == value; });
    };
    auto oksm = service.getObjectCollection<DictionaryOKSM>();
    EXPECT_TRUE(has(oksm, &DictionaryOKSM::code, "643"));
    EXPECT_TRUE(has(oksm, &DictionaryOKSM::code, "810"));  // withdrawn code kept as archived
    EXPECT_TRUE(std::none_of(oksm.begin(), oksm.end(), [](const auto& r) { return r.fullName.has_value(); }));
    auto okz = service.getObjectCollection<DictionaryOKZ>();
    EXPECT_EQ(okz.size(), 618u);
    EXPECT_TRUE(has(okz, &DictionaryOKZ::codeOKZ, "2264.7"));
    EXPECT_FALSE(has(okz, &DictionaryOKZ::codeOKZ, "2264"));
    auto okved = service.getObjectCollection<DictionaryOKVED>();
    EXPECT_TRUE(has(okved, &DictionaryOKVED::code, "01.11"));
    auto okogu = service.getObjectCollection<DictionaryOKOGU>();
    // The optional is dereferenced for every row, so each OKOGU row must have a code, and its
    // length is counted in bytes.
    EXPECT_TRUE(std::all_of(okogu.begin(), okogu.end(), [](const auto& r) { return r.code->size() == 7; }));
    // Here the arguments are the field to search by, the field to return and the value sought: the
    // row whose categoryCode is ЮЛ01 has code 1.
    EXPECT_EQ(service.get("categoryCode", "code", "ЮЛ01", DictionaryPolicyholderCategory::dictionaryClass()), "1");
}

TEST(EmbeddedDictionaries, EmptyDictionariesGiveOneWarningNamingTheirChecks) {
    auto& s = started();
    // The whole list is compared, so an extra warning from anywhere in the captured start-up, or a
    // change of order, fails the test too. A dictionary that gets rows, or a new check that
    // depends on an empty one, means changing these texts.
    EXPECT_EQ(s.warnings,
              (std::vector<std::string>{"Справочник ProfessionCode пуст: проверки ВС.ЕФС-СЗВ-СТАЖ.1.32 не выполняются",
                                        "Справочник Profemstatemunicins пуст: проверки ВС.Б-ЕНСИ.1.5 не выполняются"}));
}

}  // namespace
