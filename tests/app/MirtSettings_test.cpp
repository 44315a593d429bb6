/*
 * Pins what the settings loader yields and what it refuses, both for the document embedded in the
 * program and for small YAML texts written here. Each load takes its variables from a map passed
 * through environmentOf. The MirtSettings tests cover single values, overrides, failed conversions
 * and the agreement of two ways of loading. The ElementPathTable tests take the xml part of the
 * loaded settings, a tree of path nodes, and check the flat table of path to attribute built from
 * it. Expected failures arrive as SettingsError, and several tests compare its full text, so
 * rewording a message or resizing the embedded table means changing the expectations here too.
 */
#include "app/MirtSettings.h"

#include "resources/EmbeddedResources.h"
#include "app/EmbeddedSettingsTable.h"
#include "app/Placeholders.h"
#include "app/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using mirt::app::loadEmbeddedSettings;
using mirt::app::MirtSettings;
using mirt::app::SettingsError;
using mirt::config::testing::environmentOf;

// The variable map is empty, so these values come from the embedded document alone; changing a
// default there must be matched here.
TEST(MirtSettings, EmbeddedDefaultsWithoutEnvironment) {
    const MirtSettings s = loadEmbeddedSettings(environmentOf({}));
    EXPECT_FALSE(s.app.afVgnMarshallerOnlyUse);
    EXPECT_EQ(s.app.metadataLimit, 2500);
    EXPECT_EQ(s.app.zlLimit, 200);
    EXPECT_EQ(s.app.stajExperiencePeriodLimit, 600);
    EXPECT_EQ(s.app.multiThread.saveZl, 16);
    EXPECT_EQ(s.app.multiThread.saveMeta, 32);
    EXPECT_EQ(s.app.runtimeMode, "offline");
    EXPECT_EQ(s.application.title, "МИРТ");
    EXPECT_EQ(s.application.version, "0.2.0-SNAPSHOT");
    EXPECT_EQ(s.containerApplicationType, "none");
    EXPECT_EQ(s.tlkMdm.cacheTtl, "0 0 21 * * *");
    // The schedule text is kept as written and also parsed into sets. Testing hour 21 alone would
    // pass for a schedule that runs every hour, so the count of 1 is needed to show that 21 is the
    // only hour.
    EXPECT_TRUE(s.tlkMdm.cacheSchedule.hours().test(21));
    EXPECT_EQ(s.tlkMdm.cacheSchedule.hours().count(), 1u);
    EXPECT_TRUE(s.tlkMdm.updated);
    EXPECT_EQ(s.batchSizeZl, 10);
    EXPECT_EQ(s.loggingConfig, "logging/default");
}

TEST(MirtSettings, EnvironmentOverridesPlaceholders) {
    const MirtSettings s = loadEmbeddedSettings(environmentOf({{"ZL_LIMIT", "500"},
                                                               {"METADATA_LIMIT", " 100 "},
                                                               {"ZL_THREAD_COUNT", "4"},
                                                               {"METADATA_THREAD_COUNT", "8"},
                                                               {"STAJ_EXPERIENCE_LIMIT", "-1"},
                                                               {"TLK_MDM_CACHE_TTL", "0 30 */2 * * MON-FRI"},
                                                               {"TLK_MDM_CACHE_UPDATED", "FALSE"}}));
    EXPECT_EQ(s.app.zlLimit, 500);
    // Blanks around a number are dropped, so " 100 " reads as 100; other trailing characters are
    // refused, as "12x" shows in the next test.
    EXPECT_EQ(s.app.metadataLimit, 100);
    EXPECT_EQ(s.app.multiThread.saveZl, 4);
    EXPECT_EQ(s.app.multiThread.saveMeta, 8);
    // A negative number is accepted for this limit: -1 arrives unchanged.
    EXPECT_EQ(s.app.stajExperiencePeriodLimit, -1);
    EXPECT_EQ(s.tlkMdm.cacheTtl, "0 30 */2 * * MON-FRI");
    EXPECT_EQ(s.tlkMdm.cacheSchedule.hours().count(), 12u);
    EXPECT_EQ(s.tlkMdm.cacheSchedule.daysOfWeek().count(), 5u);
    EXPECT_FALSE(s.tlkMdm.updated);
}

TEST(MirtSettings, ValueThatDoesNotConvertStopsTheStart) {
    // Each case sets one variable and leaves the rest at defaults that load, so a throw can only
    // come from that value. A variable set to empty text is an error and does not fall back to the
    // default. 2147483648 is one above the largest 32-bit signed integer; "0 0 21 * *" has five
    // fields where six are needed; hour 25 is outside 0 to 23.
    const std::pair<const char*, const char*> cases[] = {
        {"ZL_LIMIT", "abc"},
        {"ZL_LIMIT", ""},
        {"ZL_LIMIT", "12x"},
        {"ZL_LIMIT", "2147483648"},
        {"METADATA_LIMIT", "1.5"},
        {"ZL_THREAD_COUNT", "0x10"},
        {"TLK_MDM_CACHE_UPDATED", "maybe"},
        {"TLK_MDM_CACHE_TTL", "0 0 21 * *"},
        {"TLK_MDM_CACHE_TTL", "0 0 25 * * *"},
        {"TLK_MDM_CACHE_TTL", "every day"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(std::string(name) + "=" + value);
        EXPECT_THROW(loadEmbeddedSettings(environmentOf({{name, value}})), SettingsError);
    }
}

TEST(MirtSettings, MalformedScheduleIsNamedInTheError) {
    try {
        loadEmbeddedSettings(environmentOf({{"TLK_MDM_CACHE_TTL", "0 0 25 * * *"}}));
        // Reached only if nothing was thrown; without it, a load that accepts hour 25 would let
        // the test pass unnoticed.
        FAIL() << "the schedule was taken";
    } catch (const SettingsError& e) {
        // EXPECT_STREQ compares characters, where EXPECT_EQ on two C strings would compare
        // pointers. The offending schedule is quoted in the message exactly as it was given.
        EXPECT_STREQ(e.what(), "Некорректное расписание: '0 0 25 * * *'");
    }
}

TEST(MirtSettings, BrokenDocumentIsASettingsError) {
    // The first text is not valid YAML, the second is valid but lacks most settings; callers see
    // the same exception type for both.
    EXPECT_THROW(mirt::app::loadSettings("app: [unclosed", environmentOf({})), SettingsError);
    EXPECT_THROW(mirt::app::loadSettings("app:\n  zlLimit: 1\n", environmentOf({})), SettingsError);
}

// The embedded settings are read from a document taken apart at build time: they must be what
// the whole document gives, failures and their messages included.
TEST(MirtSettings, PrebuiltTableReadsAsTheWholeDocument) {
    // Without a prebuilt table both loads below would read the whole document, and comparing them
    // would prove nothing.
    ASSERT_TRUE(mirt::app::embedded::prebuiltSettings()) << "the embedded settings are read whole at start";
    // Turns a load into a value or an error text, so that successes and failures can be compared
    // alike. Only SettingsError is caught; another exception type leaves the lambda and fails the
    // test.
    const auto read = [](auto load) -> std::pair<std::optional<MirtSettings>, std::string> {
        try {
            return {load(), ""};
        } catch (const SettingsError& e) {
            return {std::nullopt, e.what()};
        }
    };
    // Covers the defaults, a full set of valid overrides, a number that does not convert and a
    // schedule that does not parse, so both the success and the failure paths are compared.
    const std::map<std::string, std::string> environments[] = {
        {},
        {{"ZL_LIMIT", "500"},
         {"METADATA_LIMIT", " 100 "},
         {"ZL_THREAD_COUNT", "4"},
         {"METADATA_THREAD_COUNT", "8"},
         {"STAJ_EXPERIENCE_LIMIT", "-1"},
         {"TLK_MDM_CACHE_TTL", "0 30 */2 * * MON-FRI"},
         {"TLK_MDM_CACHE_UPDATED", "FALSE"}},
        {{"ZL_LIMIT", "abc"}},
        {{"TLK_MDM_CACHE_TTL", "every day"}},
    };
    for (const auto& vars : environments) {
        const auto environment = environmentOf(vars);
        const auto [prebuilt, prebuiltError] = read([&] { return loadEmbeddedSettings(environment); });
        const auto [whole, wholeError] =
            read([&] { return mirt::app::loadSettings(mirt::resources::get("application.yaml"), environment); });
        // Names only the first variable in key order: the set with seven overrides is traced as
        // "METADATA_LIMIT= 100 ".
        SCOPED_TRACE(vars.empty() ? std::string("no environment") : vars.begin()->first + "=" + vars.begin()->second);
        EXPECT_EQ(prebuiltError, wholeError);
        // Must stay an ASSERT: once both sides agree, checking whole alone is enough to make
        // dereferencing prebuilt below valid.
        ASSERT_EQ(prebuilt.has_value(), whole.has_value());
        // Both loads failed, and their messages have already been compared, so there are no values
        // to look at.
        if (!whole) continue;
        const MirtSettings& a = *prebuilt;
        const MirtSettings& b = *whole;
        EXPECT_EQ(a.app.afVgnMarshallerOnlyUse, b.app.afVgnMarshallerOnlyUse);
        EXPECT_EQ(a.app.metadataLimit, b.app.metadataLimit);
        EXPECT_EQ(a.app.zlLimit, b.app.zlLimit);
        EXPECT_EQ(a.app.stajExperiencePeriodLimit, b.app.stajExperiencePeriodLimit);
        EXPECT_EQ(a.app.multiThread.saveZl, b.app.multiThread.saveZl);
        EXPECT_EQ(a.app.multiThread.saveMeta, b.app.multiThread.saveMeta);
        EXPECT_EQ(a.app.runtimeMode, b.app.runtimeMode);
        EXPECT_EQ(a.application.title, b.application.title);
        EXPECT_EQ(a.application.version, b.application.version);
        EXPECT_EQ(a.containerApplicationType, b.containerApplicationType);
        EXPECT_EQ(a.tlkMdm.cacheTtl, b.tlkMdm.cacheTtl);
        EXPECT_EQ(a.tlkMdm.updated, b.tlkMdm.updated);
        EXPECT_EQ(a.batchSizeZl, b.batchSizeZl);
        EXPECT_EQ(a.loggingConfig, b.loggingConfig);
        // Compares the whole path table at once; a mismatch reports only that the comparison was
        // false, not which entry differs.
        EXPECT_TRUE(a.xml == b.xml);
    }
}

// Walks the tree depth first, counting each node before its children. It adds to nodes and
// attributes without clearing them, so the caller must start from zero and an empty set.
void countNodes(const std::vector<mirt::app::XmlAggregateMappingProperties::Mapping>& list, std::size_t& nodes,
                std::set<std::string>& attributes) {
    for (const auto& m : list) {
        ++nodes;
        // A node without an attribute is entered as empty text, so all such nodes together add one
        // to the number of distinct attributes.
        attributes.insert(m.attribute.value_or(""));
        if (m.mapping) countNodes(*m.mapping, nodes, attributes);
    }
}

TEST(ElementPathTable, CountsOfTheBuiltInTable) {
    const MirtSettings s = loadEmbeddedSettings(environmentOf({}));
    ASSERT_TRUE(s.xml.mapping);
    // Guards the indexing of both roots further down.
    ASSERT_EQ(s.xml.mapping->size(), 2u);
    std::size_t nodes = 0;
    std::set<std::string> attributes;
    countNodes(*s.xml.mapping, nodes, attributes);
    EXPECT_EQ(nodes, 805u);
    EXPECT_EQ(attributes.size(), 391u);

    std::size_t edzmt = 0, edkdl = 0;
    std::set<std::string> ignored;
    // The braces wrap a copy of one root in a list, so the root counts itself along with its
    // descendants. The two parts add up to the total above: 406 + 399 = 805.
    countNodes({(*s.xml.mapping)[0]}, edzmt, ignored);
    countNodes({(*s.xml.mapping)[1]}, edkdl, ignored);
    EXPECT_EQ((*s.xml.mapping)[0].xmlPath, "/ЭДЗМТ");
    EXPECT_EQ(edzmt, 406u);
    EXPECT_EQ((*s.xml.mapping)[1].xmlPath, "/ЭДКДЛ");
    EXPECT_EQ(edkdl, 399u);

    const auto flat = s.xml.getXmlAggregateMapping();
    // The flat table is keyed by full path and a repeated path keeps one entry, so 805 entries for
    // 805 nodes means that no two nodes share a path.
    EXPECT_EQ(flat.size(), 805u);

    const auto& collections = s.xml.getCollections();
    // Stops the test before front(), back() and index 10 are used on a list that may be too short.
    ASSERT_EQ(collections.size(), 21u);
    EXPECT_EQ(collections.front(), "СЗВ/ЗЛ");
    EXPECT_EQ(collections[10], "/ОснованиеДНП/ОУТ");
    EXPECT_EQ(collections.back(), "КодВФ");
}

TEST(ElementPathTable, FlatKeys) {
    // The settings object is a temporary that dies at the end of this statement; flat is held by
    // value, so it outlives it.
    const auto flat = loadEmbeddedSettings(environmentOf({})).xml.getXmlAggregateMapping();
    const std::pair<const char*, const char*> present[] = {
        {"/ЭДКДЛ", "edzmt"},
        {"/ЭДЗМТ/ЕФС-1", "efs1"},
        {"/ЭДКДЛ/ЕФС-1/Страхователь/РегНомер", "employerRegNumber"},
        {"/ЭДКДЛ/ЕФС-1/ОСС/РССВ/СуммаВыплИн/НаНачало", "paymentAmountAtBegin"},
        {"/ЭДКДЛ/ЕФС-1/ОСС/РССВ/СуммаВыплИн/НаКонец", "paymentAmountAtBegin"},
        {"/ЭДКДЛ/ЕФС-1/Страхователь/КодКатСтрахФЛ", "employerCodeKatFl"},
        {"/ЭДКДЛ/ЕФС-1/СтраховательЗаКоторого/КодКатСтрахФЛ", "employerForWhomCodeKatFl"},
        {"/ЭДЗМТ/ЕФС-1/ОСС/РССВ/ОблБаза/СКЕ/База/НаНачало/СуммаИнв", "baseAtBeginSumInvalid"},
        {"/ЭДКДЛ/ЕФС-1/ОСС/РПО/Результат/Оценки/Классы/Класс3/Подкласс3.1", "valuationsSubClass3_1"},
        {"/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ/СЗВ-СТАЖ/СтажевыйПериод/ЛьготныйСтаж/ДопСведенияИС", "additionallsCode"},
    };
    for (const auto& [key, attribute] : present) {
        SCOPED_TRACE(key);
        if (attribute) {
            // Checked first because at() throws on a missing key, which would end the test with a
            // less telling message.
            ASSERT_TRUE(flat.contains(key));
            EXPECT_EQ(flat.at(key), attribute);
        }
    }
    // Lookup is by exact text: a different letter case, a missing leading slash or an added
    // trailing slash finds nothing. The two roots also differ in content, so a path present under
    // one may be absent under the other.
    for (const char* absent :
         {"/ЭДЗМТ/ЕФС-1/Страхователь/КодКатСтрахФЛ", "/ЭДКДЛ/ЕФС-1/ОСС/РССВ/ОблБаза/СКЕ/База/НаНачало",
          "/ЭДКДЛ/ЕФС-1/страхователь", "ЭДКДЛ/ЕФС-1", "/ЭДКДЛ/ЕФС-1/"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(flat.contains(absent));
    }
}

// The mapping's entries: keys other than the three are ignored, a null value counts as absent, and
// a value of the wrong shape stops the start with a settings error naming it.
TEST(ElementPathTable, EntriesOfTheMapping) {
    // Holds the other settings a load needs and ends right after "mapping:", so each case can
    // append its list items, indented by four spaces, as the value of that key.
    const std::string settings = R"(
app: {afVgnMarshallerOnlyUse: "false", metadataLimit: 1, zlLimit: 1, stajExperiencePeriodLimit: 1,
      multiThread: {saveZl: 1, saveMeta: 1}, runtime: {mode: offline}}
application: {title: t, version: v}
container: {application-type: none}
tlk-mdm: {cache-ttl: "@daily", updated: "on"}
batch: {size: {zl: 1}}
logging: {config: logging/debug}
xml:
  mapping:
)";
    // Exactly one of flat and error is set in each case, and that choice says whether the load
    // should succeed.
    const struct {
        const char* name;
        const char* mapping;
        const char* flat;   // "path=attribute;" in key order, when it loads
        const char* error;  // the settings error's text, when it fails
    } cases[] = {
        {"other keys and null values", "    - {note: x, xmlPath: /A, attribute: ~, mapping: ~, [k]: v}\n", "/A=;",
         nullptr},
        {"nested entries", "    - {xmlPath: /A, mapping: [{attribute: b, xmlPath: /B}]}\n", "/A=;/A/B=b;", nullptr},
        {"entry that is no map", "    - /A\n", nullptr, "Элемент xml.mapping должен быть словарём"},
        {"path that is no text", "    - {xmlPath: [/A]}\n", nullptr,
         "Некорректное значение xmlPath в таблице путей xml.mapping"},
        {"attribute that is no text", "    - {xmlPath: /A, attribute: {a: b}}\n", nullptr,
         "Некорректное значение attribute в таблице путей xml.mapping"},
        {"children that are no list", "    - {xmlPath: /A, mapping: {xmlPath: /B}}\n", nullptr,
         "xml.mapping должен быть списком"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto s = mirt::app::loadSettings(settings + c.mapping, environmentOf({}));
            const auto table = s.xml.getXmlAggregateMapping();
            std::string flat;
            // Copying into a std::map puts the paths in key order, so the joined text does not
            // depend on the order in which the table itself is iterated. For the nested case it
            // becomes "/A=;/A/B=b;".
            for (const auto& [path, attribute] : std::map<std::string, std::string>(table.begin(), table.end()))
                flat += path + "=" + attribute + ";";
            // A null flat means that an error was expected, so getting here is a failure. The
            // ASSERT also keeps the null pointer out of the string comparison below.
            ASSERT_NE(c.flat, nullptr) << "loaded: " << flat;
            EXPECT_EQ(c.flat, flat);
        } catch (const SettingsError& e) {
            // The mirror check: a case that should have loaded has no error text, and the message
            // received is printed instead.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(ElementPathTable, LaterNodeWinsAndMissingMappingFails) {
    const auto s = mirt::app::loadSettings(R"(
app: {afVgnMarshallerOnlyUse: "TRUE", metadataLimit: 1, zlLimit: 1, stajExperiencePeriodLimit: 1,
      multiThread: {saveZl: 1, saveMeta: 1}, runtime: {mode: offline}}
application: {title: t, version: v}
container: {application-type: none}
tlk-mdm: {cache-ttl: "@daily", updated: "on"}
batch: {size: {zl: 1}}
logging: {config: logging/debug}
xml:
  mapping:
    - {xmlPath: /A, attribute: a, mapping: [{xmlPath: /B, attribute: first}, {xmlPath: /B, attribute: second}]}
    - {xmlPath: /C}
)",
                                           environmentOf({}));
    EXPECT_TRUE(s.app.afVgnMarshallerOnlyUse);
    const auto flat = s.xml.getXmlAggregateMapping();
    // Both children of /A build the key /A/B, and the one later in the list replaces "first".
    EXPECT_EQ(flat.at("/A/B"), "second");
    // A node without an attribute still gets an entry, with empty text as its value.
    EXPECT_EQ(flat.at("/C"), "");
    // Leaving collections out of the document gives an empty list, not an error.
    EXPECT_TRUE(s.xml.getCollections().empty());
    // A default-constructed object has no mapping at all, and asking it for the flat table throws;
    // it does not return an empty table.
    EXPECT_THROW(mirt::app::XmlAggregateMappingProperties{}.getXmlAggregateMapping(), SettingsError);
}

}  // namespace
