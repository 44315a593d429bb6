// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/framework/ValidationFactory.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "log/Logger.h"
#include "rulegen/RuleTable.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/RuleFactories.h"
#include "rules/generic/SnilsValidator.h"
#include "rules/generic/StajEntryValidators.h"
#include "rules/generic/TextValidators.h"
#include "rules/request/RegisterRequestValidators.h"

namespace {

using namespace rule_test;
using mirt::dictionaries::DictionaryVerificationCodes;
using mirt::log::Level;
using mirt::log::ScopedLogCapture;
using mirt::rules::CommonDBValidationFactory;
using mirt::rules::CommonDocValidationFactory;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::CataloguePtr;
using mirt::rules::framework::makeCatalogue;
using namespace mirt::rules::generic;
using namespace mirt::rules::request;
using DB = mirt::rules::framework::CommonDBValidationInfos;
using Doc = mirt::rules::framework::CommonDocValidationInfos;

// Fills a catalogue row from its code. The condition is derived from the code, so a test can tell
// from the text which row was found.
DictionaryVerificationCodes row(std::string code, std::optional<std::string> resultCode, std::string group = "Г") {
    DictionaryVerificationCodes r;
    r.verificationCode = code;
    r.code = code;
    r.condition = "условие " + code;
    r.group = group;
    r.resultCode = std::move(resultCode);
    return r;
}

// Result codes are given as text, as the rows hold them. Some codes used below have no row here on
// purpose, such as the one for HOURS_LESS_8760.
CataloguePtr catalogue() {
    return makeCatalogue({row("ВС.Б-СТРАХОВАТЕЛЬ.1.2", "50"), row("ВСЗЛ.ОП.1.1", "30", "Общие"),
                          row("ВСЗЛ.ФИО.1.1", "30", "Общие"), row("ВСЗЛ.ВЧ.1.1", "20")});
}

std::string idOf(const mirt::rules::framework::ValidatorPtr& rule) {
    // The cast is to a reference, so a rule of another kind throws std::bad_cast and fails the
    // test instead of yielding a null pointer.
    return dynamic_cast<const BasicValidator&>(*rule).id();
}

// A СНИЛС rule of the factory.
mirt::rules::framework::ValidatorPtr snilsRule(CommonDocValidationFactory& doc, const std::string& snils) {
    return doc.rule<SnilsValidator, Doc::SNILS_LAST_CONTROL_NUM>(vo(snils), person(), true);
}

// The number at the end of a name counts the rules of one factory, not those of one code: the
// second rule of db gets 1 although its code is new. The other factory begins at 0 again.
TEST(ValidationFactory, NamesCountPerFactoryFromZero) {
    CommonDBValidationFactory db{catalogue()};
    CommonDocValidationFactory doc{catalogue()};
    const auto a = db.rule<InnCardRequestValidator, DB::INN_DOC>(vo(std::string("7700000000")), std::nullopt);
    const auto b =
        db.rule<RegNumZmtRequestValidator, DB::REGNUM_REGISTERED>(vo(std::string("087-000-000001")), std::nullopt);
    const auto c = snilsRule(doc, "11223344595");
    EXPECT_EQ(idOf(a), "ВС.Б-СТРАХОВАТЕЛЬ.1.2.0");
    EXPECT_EQ(idOf(b), "ВС.Б-СТРАХОВАТЕЛЬ.1.1.1");
    EXPECT_EQ(idOf(c), "ВСЗЛ.ОП.1.1.0");
}

// The catalogue lookup comes before the condition is tested, so a missing row is logged even when
// no rule is made. The skipped rule uses up no number, which is why the next one ends in 0.
TEST(ValidationFactory, FailedPreconditionMakesNothingAfterTheLookup) {
    CommonDocValidationFactory doc{makeCatalogue({})};
    ScopedLogCapture capture;
    const auto value = absent();
    // The extra parentheses are needed because the comma between the template arguments would
    // otherwise split the macro argument.
    EXPECT_FALSE(
        (doc.ruleIf<PeriodInHoursValidator, Doc::NOT_ZERO_HOURS_OR_MINS>(value.hasValue(), value, person(), true)));
    EXPECT_EQ(doc.validatorCount(), 0);
    // Compared before the next rule is made, because the code of that rule has no row in the empty
    // catalogue either.
    EXPECT_EQ(capture.messages(Level::WARN),
              std::vector<std::string>{"Не найдено записи в справочнике по коду проверки ВСЗЛ.ВЧ.1.1"});
    const auto next =
        doc.rule<FirstAndLastNameValidator, Doc::FI>(vo(mirt::model::make<mirt::model::Fio>()), person(), true);
    EXPECT_EQ(idOf(next), "ВСЗЛ.ФИО.1.1.0");
}

TEST(ValidationFactory, CatalogueRowsMakeTheDescription) {
    CommonDocValidationFactory doc{catalogue()};
    const auto info = doc.getValidationInfo(mirt::rules::framework::CommonDocValidationInfos::SNILS_LAST_CONTROL_NUM);
    EXPECT_EQ(info.verificationCode, "ВСЗЛ.ОП.1.1");
    EXPECT_EQ(info.condition, "условие ВСЗЛ.ОП.1.1");
    EXPECT_EQ(info.resultCode, 30);
    ASSERT_TRUE(info.group);
    // A group built from the name alone must equal the one from the catalogue and have the same
    // hash, as equal keys must in a hash table.
    const mirt::rules::framework::ValidationGroup other{.name = std::string("Общие")};
    EXPECT_EQ(*info.group, other);
    EXPECT_EQ(info.group->hashCode(), other.hashCode());

    ScopedLogCapture capture;
    // With no row the code still comes from the constant. The condition and group stay empty, the
    // result code is 0 and one warning is logged.
    const auto missing = doc.getValidationInfo(mirt::rules::framework::CommonDocValidationInfos::HOURS_LESS_8760);
    EXPECT_EQ(missing.verificationCode, "ВСЗЛ.ВЧ.1.5");
    EXPECT_FALSE(missing.condition || missing.group);
    EXPECT_EQ(missing.resultCode, 0);
    EXPECT_EQ(capture.messages(Level::WARN).size(), 1u);

    // The second character is the letter O, not a zero. The text must be a number as a whole:
    // reading just the leading 3 would hide the error. The exception comes when the row is looked
    // up, not when the factory is built.
    CommonDocValidationFactory broken{makeCatalogue({row("ВСЗЛ.ОП.1.1", "3O")})};
    EXPECT_THROW(broken.getValidationInfo(mirt::rules::framework::CommonDocValidationInfos::SNILS_LAST_CONTROL_NUM),
                 std::invalid_argument);
}

// A rule without a catalogue row still reports: its errors carry result code 0, its result no block.
TEST(ValidationFactory, RuleWithoutRowStillReports) {
    CommonDocValidationFactory doc{makeCatalogue({})};
    // The control number for 112233445 is 9+8+14+12+15+12+12+8+5 = 95, so the ending 96 makes the
    // rule report an error.
    const auto r = snilsRule(doc, "11223344596")->validate({});
    ASSERT_EQ(errorCount(r), 1);
    EXPECT_EQ(r[0]->info.verificationCode, "ВСЗЛ.ОП.1.1");
    EXPECT_FALSE(r[0]->info.group);
    EXPECT_EQ(r[0]->errors->at(0).resultCode, 0);
}

// Eight threads make 500 rules each from one shared factory. The set holds 8 * 500 = 4000 names
// only if no number was given out twice.
TEST(ValidationFactory, ConcurrentNamesAreDistinct) {
    CommonDocValidationFactory doc{catalogue()};
    std::vector<std::vector<std::string>> names(8);
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start and each thread writes to its own
    // element, so no lock is needed here. The index is captured by value because the loop goes on
    // changing it.
    for (std::size_t t = 0; t < names.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) names[t].push_back(idOf(snilsRule(doc, "1")));
        });
    // All threads must be joined before their names are read.
    for (auto& th : threads) th.join();
    std::set<std::string> all;
    for (const auto& n : names) all.insert(n.begin(), n.end());
    EXPECT_EQ(all.size(), 4000u);
}

// On one thread a factory's names run on by one however many it makes, a factory made where an
// earlier one stood starts again from 0, and factories used in turn, more than a thread keeps
// numbers for, still never give a name twice.
TEST(ValidationFactory, NamesOnOneThreadRunOnAndNeverRepeat) {
    std::optional<CommonDocValidationFactory> doc;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("factory " + std::to_string(round));
        // Emplacing destroys the old factory and builds the new one in the same storage, hence at
        // the same address. Numbers remembered by address alone would run on from 150 instead of
        // starting at 0.
        doc.emplace(catalogue());
        for (int i = 0; i < 150; ++i) ASSERT_EQ(idOf(snilsRule(*doc, "1")), "ВСЗЛ.ОП.1.1." + std::to_string(i));
    }

    // All twenty factories are alive together, and each keeps its address while the vector grows
    // because it is held by pointer.
    std::vector<std::unique_ptr<CommonDocValidationFactory>> many;
    for (int f = 0; f < 20; ++f) many.push_back(std::make_unique<CommonDocValidationFactory>(catalogue()));
    std::vector<std::set<std::string>> names(many.size());
    // The factories form the inner loop, so each call switches to another one. After 100 rounds
    // each set must hold 100 different names.
    for (int i = 0; i < 100; ++i)
        for (std::size_t f = 0; f < many.size(); ++f) names[f].insert(idOf(snilsRule(*many[f], "1")));
    for (const auto& n : names) EXPECT_EQ(n.size(), 100u);
}

// The rule table holds the rows of the rule-code data in their order, each at its own place and
// marked when the catalogue data has a row of its code.
TEST(RuleCodes, CompiledConstantsMatchTheDataFiles) {
    // Reads a data file into its lines without the first one, which is read and dropped.
    auto lines = [](const std::string& file) {
        std::ifstream in(mirt::testing::sourceDir() / file);
        EXPECT_TRUE(in) << file;
        std::string line;
        std::getline(in, line);
        std::vector<std::string> rows;
        while (std::getline(in, line)) rows.push_back(line);
        return rows;
    };
    // The code is the text before the first tab of each catalogue line.
    std::set<std::string> catalogued;
    for (const auto& row : lines("data/catalogue/efs1-catalogue.tsv"))
        catalogued.insert(row.substr(0, row.find('\t')));
    std::vector<std::string> compiled;
    for (std::size_t i = 0; i < mirt::rules::framework::kRuleTable.size(); ++i) {
        const auto& c = *mirt::rules::framework::kRuleTable[i];
        // Joins the three fields with tabs just as the data file does, so that whole lines can be
        // compared.
        compiled.push_back(std::string(c.enumeration) + "\t" + std::string(c.name) + "\t" + std::string(c.code));
        EXPECT_EQ(c.index, i) << c.name;
        EXPECT_EQ(c.catalogued, catalogued.count(std::string(c.code)) > 0) << c.name;
    }
    // Vectors compare element by element, so a row that is moved, missing or extra fails here as
    // well as a changed one.
    EXPECT_EQ(compiled, lines("data/rule-codes/rule-codes.tsv"));
    // The fixed number catches a change made to the table and the data file alike, which the
    // comparison above would let pass.
    EXPECT_EQ(compiled.size(), 378u);
    EXPECT_EQ(mirt::rules::framework::CommonDBValidationInfos::VS_B_EFS_SZV_TD_1_2.ordinal, 17);
}

}  // namespace
