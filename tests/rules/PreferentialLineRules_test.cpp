// One more ЛьготныйСтаж line in the first service period of the valid 2026-01-01 report, read
// through the reading road, mapped and assembled as a batch is: what the line's rules find and
// whether its СОУТ gets its rule.

#include <gtest/gtest.h>

#include "log/Logger.h"
#include "reading/ReadingTestSupport.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "support/DictionaryCacheStack.h"
#include "support/OfflineEngineParts.h"
#include "rules/Efs1Common.h"

#include <algorithm>

namespace {

using mirt::report::records::PersonDto;
using mirt::rules::Efs1Common;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::ValidatorPtr;

// Indices here count from 1, so [3] is the line that withLine adds after the fixture's two. check
// reaches the same line with experienceInfos->at(2), which counts from 0; move both together.
constexpr std::string_view kLinePath = "/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[1]/СЗВ-СТАЖ[1]/СтажевыйПериод[1]/ЛьготныйСтаж[3]";
constexpr std::string_view kSoutRule = "ВС.ЕФС-СЗВ-СТАЖ.1.47";

struct Row {
    const char* name;
    const char* line;                         // the children of the added ЛьготныйСтаж
    // Empty leaves the value read from the XML. When set, it lets a row test a code that differs
    // from its own XML, as the row with БЕЗР in the text and "7" in the store does.
    std::optional<std::string> storedGround;  // ИС Основание as the store holds it, in place of the read one
    // Compared as a whole vector, so the order of the errors counts and an empty list demands that
    // the line has none.
    std::vector<std::string> findings;        // "code result" of each error on the line or its children
    bool soutRule;                            // ВС.ЕФС-СЗВ-СТАЖ.1.47 is made for the line
};

struct Checked {
    std::vector<std::string> findings;
    long soutRules = 0;
};

// The report with the line added after the two lines of the first person's first period.
std::string withLine(const char* line) {
    std::string report = reading_test::fixture("valid-report.xml");
    // Matches only where a ЛьготныйСтаж is the last child of its period, and the spaces and
    // newline must equal those of the fixture. The search stops at the first such place.
    const std::string anchor = "            </ЛьготныйСтаж>\n          </СтажевыйПериод>";
    const auto at = report.find(anchor);
    EXPECT_NE(at, std::string::npos);
    // Offset of the second line of the anchor, so the new element goes between the two closing
    // tags and stays inside the period.
    const auto end = at + anchor.find("          </СтажевыйПериод>");
    report.insert(end, std::string("            <ЛьготныйСтаж>\n") + line + "            </ЛьготныйСтаж>\n");
    return report;
}

// Builds its own reader, dictionaries and document on each call, so nothing read for one row
// reaches the next. The dictionary initializer runs before Efs1Common::fromCache takes the cache,
// and initValidators before the batch is made.
Checked check(const std::string& report, const std::optional<std::string>& storedGround) {
    mirt::testing::OfflineEngineParts parts;
    reading_test::Reader reader;
    mirt::testing::DictionaryCacheStack dictionaries{{}, true};
    mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(dictionaries.cache).afterSingletonsInstantiated();
    mirt::engine::Efs1ValidationSourcePort source;
    mirt::engine::PersonsBatchLoaderPort loader;
    const auto id = reader.run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01, report, "p", "f.xml");

    auto assembly = std::make_shared<Efs1Common>(Efs1Common::fromCache(dictionaries.cache), &dictionaries.cache);
    mirt::engine::Efs1DocumentFactory factory(parts.header, parts.metadataMapper, nullptr, parts.settings, nullptr,
                                              assembly);
    auto doc = factory.createEfs1Validation(source.load(*reader.read(), std::string("p")));
    doc->initValidators();
    const auto stored = loader.loadBatch(*reader.read(), id, 0, 10);
    std::vector<const PersonDto*> dtos;
    for (const auto& p : stored.persons) dtos.push_back(&p);
    // Declared outside the if because dtos[0] may point to it until toZls has run.
    PersonDto first = *dtos.at(0);
    if (storedGround) {
        // The change comes after loadBatch and before toZls, so the mapper sees the replaced code
        // while the XML keeps its own.
        first.szvstajs->at(0).experiencePeriods->at(0).experienceInfos->at(2).isGroundCode = storedGround;
        dtos[0] = &first;
    }
    const auto batch = doc->initAndvalidateBatchPersonsListValidators(parts.persons.toZls(dtos, parts.settings, 0));

    Checked out;
    // Counts the rule over the whole batch, not just the added line, which is why the test
    // subtracts a baseline.
    out.soutRules =
        std::count_if(batch.localValidatorList.begin(), batch.localValidatorList.end(), [](const ValidatorPtr& rule) {
            return *dynamic_cast<const BasicValidator&>(*rule).info().verificationCode == kSoutRule;
        });
    for (const auto& result : doc->validateByList({}, batch.localValidatorList)) {
        if (!result->isError()) continue;
        for (const auto& error : *result->errors)
            if (error.validationObject.meta && error.validationObject.meta->getPath().starts_with(kLinePath))
                out.findings.push_back(*result->info.verificationCode + " " + std::to_string(error.resultCode));
    }
    return out;
}

// The rows work in pairs. An empty СОУТ gets its rule without an error, while one with only Номер
// gets the rule and result 30. A childless ИС alone gives ВСЗЛ.ЛСТАЖ.1.1, but none once НЕОПЛАВТ
// stands beside it.
TEST(PreferentialLineRules, BlocksThatCountByTheirElement) {
    mirt::log::ScopedLogCapture quiet;
    // Taken from the unchanged fixture, so rules made for its other lines cancel out below.
    const long soutRulesBefore = check(reading_test::fixture("valid-report.xml"), std::nullopt).soutRules;
    const Row rows[] = {
        {"only an empty СОУТ", "              <ВС:СОУТ/>\n", std::nullopt, {}, true},
        {"СОУТ with Номер only",
         "              <ВС:СОУТ>\n                <ВС:Номер>7А</ВС:Номер>\n"
         "              </ВС:СОУТ>\n",
         std::nullopt,
         {"ВС.ЕФС-СЗВ-СТАЖ.1.47 30"},
         true},
        {"only an ИС of Основание БЕЗР",
         "              <ВС:ИС>\n                <ВС:Основание>БЕЗР</ВС:Основание>\n              </ВС:ИС>\n",
         std::nullopt,
         {},
         false},
        {"only an ИС of Основание 7, as stored",
         "              <ВС:ИС>\n                <ВС:Основание>БЕЗР</ВС:Основание>\n              </ВС:ИС>\n",
         std::string("7"),
         {},
         false},
        {"НЕОПЛАВТ with an ИС of Основание БЕЗР",
         "              <ВС:ИС>\n                <ВС:Основание>БЕЗР</ВС:Основание>\n              </ВС:ИС>\n"
         "              <ВС:ДопСведенияИС>НЕОПЛАВТ</ВС:ДопСведенияИС>\n",
         std::nullopt,
         {"ВС.ЕФС-СЗВ-СТАЖ.1.40 20"},
         false},
        {"only an ИС without children", "              <ВС:ИС/>\n", std::nullopt, {"ВСЗЛ.ЛСТАЖ.1.1 30"}, false},
        {"НЕОПЛАВТ with an ИС without children",
         "              <ВС:ИС/>\n              <ВС:ДопСведенияИС>НЕОПЛАВТ</ВС:ДопСведенияИС>\n",
         std::nullopt,
         {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto checked = check(withLine(row.line), row.storedGround);
        EXPECT_EQ(checked.findings, row.findings);
        // Each row adds one line, so the difference is 1 when that line gets the rule and 0 when
        // it does not.
        EXPECT_EQ(checked.soutRules - soutRulesBefore, row.soutRule ? 1 : 0);
    }
}

}  // namespace
