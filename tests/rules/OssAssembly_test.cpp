// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The rules of the contributions section that the assembly makes for a report: how many, in
// which order, with which elements, for each format.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ReportFixture.h"
#include "support/CatalogueRows.h"
#include "model/Efs1MetadataMapper.h"
#include "rules/Efs1Common.h"

namespace {

using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::Efs1Common;
using mirt::rules::framework::Efs1Document;
using mirt::rules::framework::Efs1DocumentFields;
using mirt::values::Decimal;
using namespace mirt::model;
using mirt::report::XmlElementMetadataDto;

// Element metadata of a report; each element on its own line.
struct Tree {
    // Elements in the order they were added, so a parent stands before its children; the
    // constructor hands a copy of this list to the store.
    std::vector<XmlElementMetadataDto> records;
    // Last id given out. It is raised before use, so the first element gets id 1 and no element
    // has id 0.
    std::int64_t next = 0;
    // Appends one element and returns its id, which the caller passes as the parent of the next
    // level down; the root passes an empty parent. The position counts from 1.
    std::int64_t add(const std::string& name, std::int32_t position, std::optional<std::int64_t> parent) {
        XmlElementMetadataDto r;
        // The same number is passed to Efs1MetaImpl::create in document(), so the two have to
        // change together.
        r.aggregateId = 1;
        r.documentType = 11;
        r.idInDocument = ++next;
        r.parentId = parent;
        r.aggregateAttributeName = mirt::values::InternedString(name);
        r.aggregatePosition = position;
        r.xmlLine = 1000 + next;
        r.xmlName = mirt::values::InternedString(name);
        r.pathStep = mirt::values::InternedString("/" + name);
        r.positionedStep = true;
        records.push_back(std::move(r));
        // A second element with the same name and position would overwrite the first entry here.
        // That is why the taxable base adds a suffix to names which occur in its total, its
        // main-activity lines and its СКЕ lines.
        lines[name + "#" + std::to_string(position)] = 1000 + next;
        return next;
    }
    std::map<std::string, std::int64_t> lines;  // "name#position" -> line
};

Decimal d(const char* text) { return Decimal::parse(text); }

// r records, v main-activity lines, s СКЕ lines; every optional part present unless switched off.
struct Shape {
    // Label for failure messages; it has no influence on the report that is built.
    const char* name;
    // The tests fill these by position, so the order of the fields matters: {"x", 2, 3, 5} means
    // two records, three main-activity lines and five СКЕ lines.
    int records = 0, lines = 1, ske = 0;
    // When false, the whole taxable base is left out of the model, so the values of lines and ske
    // then add no lines to it. The element metadata is still built in full.
    bool optionalParts = true;
};

// The figures agree with each other: three months of 10 make 30, and 30 from before them brings
// the total to 60. The 30 from before is what ErrorsPointToTheirElements relies on when it sets
// the period to a first quarter.
Ref<AmountForPeriods> amounts() {
    return make<AmountForPeriods>(AmountForPeriods{d("60"), d("30"), d("30"), d("10"), d("10"), d("10")});
}

Ref<GrSumVed> sums() {
    auto column = [] { return make<OssAmount>(OssAmount{d("10"), d("0")}); };
    return make<GrSumVed>(
        GrSumVed{make<BazaOss>(BazaOss{column(), column(), column(), column(), column()}),
                 make<Calculated>(Calculated{d("0.12"), d("0.06"), d("0.06"), d("0.02"), d("0.02"), d("0.02")})});
}

struct OssReport {
    // Holds the metadata index that document() reads through a plain pointer, so the OssReport has
    // to live as long as the documents made from it.
    mirt::testing::ReportFixture store;
    mirt::model::Efs1MetadataMapper mapper;
    // document() reads this when it is called. A test that wants other values builds a changed
    // root and assigns it here first; the element metadata stays as the constructor made it.
    Ref<Efs1> root;
    Tree tree;

    // Describes the same report twice: first as element metadata in the tree, then as model
    // records under root. Both halves loop over the same shape, and their counts must stay equal,
    // because item i of a model list belongs to the elements at position i + 1.
    OssReport(std::string formatVersion, const Shape& shape) {
        // The report has to exist in the store before saveMetadata below can add elements to it.
        store.create({});
        Tree& t = tree;
        const auto efs1 = t.add("efs1", 1, std::nullopt);
        t.add("fillingDate", 1, efs1);
        const auto employer = t.add("employer", 1, efs1);
        t.add("employerRegNumber", 1, employer);
        t.add("employerInn", 1, employer);
        // Present in the metadata for every shape, although the model built below has no
        // employerForWhom. A test can therefore add that insurer to the model without touching the
        // tree.
        const auto forWhom = t.add("employerForWhom", 1, efs1);
        t.add("employerForWhomRegNumber", 1, forWhom);
        t.add("employerForWhomInn", 1, forWhom);
        const auto oss = t.add("oss", 1, efs1);
        t.add("correctionNumber", 1, oss);
        // The inner call runs first, so the period gets the lower id and line and its year the
        // next one.
        t.add("periodYear", 1, t.add("period", 1, oss));
        const auto population = t.add("population", 1, oss);
        for (const char* n : {"accidentsSize", "invalidSize", "dangerSize"}) t.add(n, 1, population);
        const auto rssvId = t.add("RSSV", 1, oss);
        for (const char* n : {"insuranceTariffRSSV", "discountTariffRSSV", "premiumTariffRSSV", "finalInsuranceRate"})
            t.add(n, 1, rssvId);
        // The second value is the ending of the block's first column. It differs for one block:
        // paymentAmount gives "paymentAmountFromBegin", but amountsNontaxable gives
        // "amountsNontaxableBegin". The other four endings are common to all five blocks.
        for (const auto& [block, begin] :
             std::vector<std::pair<std::string, std::string>>{{"paymentAmount", "FromBegin"},
                                                              {"baseCalculus", "FromBegin"},
                                                              {"finalInsurancePremiums", "FromBegin"},
                                                              {"paymentAmountInvalid", "FromBegin"},
                                                              {"amountsNontaxable", "Begin"}}) {
            const auto b = t.add(block, 1, rssvId);
            for (const std::string& column : {begin, std::string("AtBegin"), std::string("FirstMonth"),
                                              std::string("SecondMonth"), std::string("ThirdMonth")})
                t.add(block + column, 1, b);
        }
        // the taxable base: its total, main-activity lines and СКЕ lines with their base and calculated parts
        const auto oblBase = t.add("oblBase", 1, rssvId);
        // Adds the base and calculated parts below one line or below the total. Everything under
        // it takes the position p of the line itself, so the second main-activity line has
        // "baseFirstMonthBaseVed#2" with "baseFirstMonthTotalBaseVed#2" below it.
        auto lineSums = [&](std::int64_t parent, std::int32_t p, const std::string& suffix) {
            const auto base = t.add("base" + suffix, p, parent);
            for (const char* c :
                 {"baseFromBegin", "baseAtBegin", "baseFirstMonth", "baseSecondMonth", "baseThirdMonth"}) {
                const auto column = t.add(c + suffix, p, base);
                t.add(std::string(c) + "Total" + suffix, p, column);
                t.add(std::string(c) + "SumInvalid" + suffix, p, column);
            }
            const auto calculated = t.add("calculated" + suffix, p, parent);
            for (const char* c : {"calculatedTotalFromBegin", "calculatedAtBegin", "calculatedTotalThreeMonths",
                                  "calculatedFirstMonth", "calculatedSecondMonth", "calculatedThirdMonth"})
                t.add(c + suffix, p, calculated);
        };
        // The total has one occurrence and so always position 1. Without its suffix its "base#1"
        // would collide with that of the first СКЕ line, which uses an empty suffix.
        lineSums(t.add("amount", 1, oblBase), 1, "OblBase");
        for (std::int32_t p = 1; p <= shape.lines; ++p) {
            const auto line = t.add("baseVed", p, oblBase);
            t.add("totalTarif", p, line);
            lineSums(line, p, "BaseVed");
        }
        for (std::int32_t p = 1; p <= shape.ske; ++p) lineSums(t.add("ske", p, oblBase), p, "");
        const auto premiums = t.add("insurancePremiums", 1, oss);
        // As with the taxable base, nested elements carry the number of their record: the
        // registration number of the second record is "organizationRegNum#2". The names of the
        // payment parts are not uniform, "paymentsFirstMonthInv" beside "paymentSecondMonthInv",
        // so look them up exactly as written.
        for (std::int32_t p = 1; p <= shape.records; ++p) {
            const auto record = t.add("record", p, premiums);
            t.add("paymentsFromBeginInv", p, t.add("paymentsFromBegin", p, record));
            t.add("paymentsFirstMonthInv", p, t.add("paymentsFirstMonth", p, record));
            t.add("paymentSecondMonthInv", p, t.add("paymentsSecondMonth", p, record));
            t.add("paymentThirdMonthInv", p, t.add("paymentsThirdMonth", p, record));
            const auto organization = t.add("organization", p, record);
            t.add("organizationRegNum", p, organization);
            t.add("organizationInn", p, organization);
        }
        const auto rpo = t.add("rpo", 1, oss);
        t.add("rpoTotalNumber", 1, rpo);
        const auto result = t.add("result", 1, rpo);
        t.add("totalNumberJobsRPO", 1, result);
        t.add("valuationsTotal", 1, t.add("valuations", 1, result));
        // Passes a copy, so tree keeps its records and its map of lines for the expectations of
        // the tests.
        store.saveMetadata(std::vector<XmlElementMetadataDto>(t.records));

        const bool all = shape.optionalParts;
        Rssv rssv;
        // These three blocks are set for every shape. With the two optional ones below they make
        // the five amount blocks, which is why rule 1.104 is expected three times in a bare report
        // and five times in a full one.
        rssv.paymentAmountOther = amounts();
        rssv.baseCalculus = amounts();
        rssv.ischilStraxVzn = amounts();
        if (all) {
            rssv.amountDisable = amounts();
            rssv.nonRefundableAmounts = amounts();
            rssv.insuranceTariff = d("0.20");
            rssv.discountTariff = d("0.00");
            rssv.premiumTariff = d("0.00");
            rssv.finalInsuranceRate = d("0.200");
            OblBase base;
            base.oblBaseType = 1;
            // The list is created before the loop, so a shape with no lines would give an empty
            // list, not an absent one. The СКЕ list differs: it stays absent when there are none.
            base.basicVedList.emplace();
            for (int i = 0; i < shape.lines; ++i)
                base.basicVedList->push_back(make<BasicVed>(
                    BasicVed{d("0.20"), d("0.00"), d("0.00"), d("0.200"), sums(), std::string("85.11")}));
            if (shape.ske > 0) {
                base.skeList.emplace();
                for (int i = 0; i < shape.ske; ++i) base.skeList->push_back(make<Ske>(Ske{d("0.20"), sums()}));
            }
            base.vsego = sums();
            rssv.oblBase = make<OblBase>(base);
        }
        OssEfs section;
        section.rssv = make<Rssv>(rssv);
        section.headCount = make<HeadCount>(HeadCount{5, 5, all ? std::optional<std::int32_t>(1) : std::nullopt,
                                                      all ? std::optional<std::int32_t>(1) : std::nullopt});
        section.periodOss = make<PeriodOss>(PeriodOss{std::string("12"), std::string("2025")});
        // Without records the whole premiums block stays absent from the model, while its
        // "insurancePremiums" element is still in the tree.
        if (shape.records > 0) {
            IschStraxVznos premiumsBlock;
            premiumsBlock.zapisOssList.emplace();
            auto paid = [] { return make<Viplata>(Viplata{d("10"), d("1")}); };
            // Each record gets a registration number and ИНН different from the employer's, so a
            // match with an insurer arises only where a test sets one up.
            for (int i = 0; i < shape.records; ++i)
                premiumsBlock.zapisOssList->push_back(make<ZapisOss>(ZapisOss{
                    paid(), paid(), paid(), paid(),
                    make<OrganizationOss>(OrganizationOss{std::string("2900000001"), std::string("2900000002")})}));
            section.ischStraxVznos = make<IschStraxVznos>(premiumsBlock);
        }
        auto c3 = make<ClassValuations3>(ClassValuations3{1, 0, 0, 0});
        section.rpo = make<Rpo>(
            Rpo{3, 2,
                make<Result>(Result{
                    4, make<Valuations>(Valuations{3, make<ClassesValuations>(ClassesValuations{1, 1, c3, 0})})})});
        section.correctionNumber = "000";

        Efs1 r;
        r.formatVersion = std::move(formatVersion);
        r.fillingDate = mirt::values::makeDate(2026, 1, 20);
        r.documentId = 9;
        // The activity code equals the one given to each main-activity line above; change them
        // together.
        r.employer =
            make<InsurerEfs>(InsurerEfs{.okved = std::string("85.11"),
                                        .regNum = std::string("087-000-000001"),
                                        .taxNumberGroup = make<mirt::model::TaxNumberGroup>(
                                            mirt::model::TaxNumberGroup{std::string("7700000000"), std::nullopt})});
        r.oss = make<OssEfs>(section);
        root = make<Efs1>(r);
    }

    // Builds a fresh document from the current root and the stored metadata. It does not set up
    // the rules: the caller runs initValidators, directly or through ossRules.
    std::unique_ptr<Efs1Document> document() {
        Efs1DocumentFields f;
        f.efs1 = root;
        f.efs1Meta = mirt::model::Efs1MetaImpl::create({store.getCurrentReport()->metaDataIndex.get(), 1}, &mapper);
        f.requestBuilderToQvService = mirt::model::QvRequestBuilder{};
        f.integrationValidationEnabled = false;
        auto catalogue = mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows());
        // The lambda owns the catalogue through its copy and returns the same one on each call, so
        // the assembly can ask for it after this function has returned.
        f.ruleAssembly = std::make_shared<Efs1Common>([catalogue] { return catalogue; });
        return std::make_unique<Efs1Document>(std::move(f));
    }
};

const mirt::rules::framework::BasicValidator& basic(const mirt::rules::framework::ValidatorPtr& rule) {
    // A cast to a reference throws std::bad_cast when the rule is of another type, so such a rule
    // fails the test instead of being skipped.
    return dynamic_cast<const mirt::rules::framework::BasicValidator&>(*rule);
}

// The contribution rules of the report list, in list order.
std::vector<mirt::rules::framework::ValidatorPtr> ossRules(Efs1Document& doc) {
    // The list is filled here, so tests that use this helper pass a document that has not been
    // initialised yet. Those that go on to validate call initValidators themselves.
    doc.initValidators();
    std::vector<mirt::rules::framework::ValidatorPtr> out;
    // The report list also holds rules of other sections; the prefix picks out the contribution
    // rules and keeps their relative order.
    for (const auto& rule : doc.validators())
        if (basic(rule).info().verificationCode->starts_with("ВС.ЕФС-ОСС.")) out.push_back(rule);
    return out;
}

std::vector<std::string> codes(const std::vector<mirt::rules::framework::ValidatorPtr>& rules) {
    std::vector<std::string> out;
    for (const auto& r : rules) out.push_back(*basic(r).info().verificationCode);
    return out;
}

long count(const std::vector<std::string>& codes, const std::string& code) {
    // Compares whole codes, so counting "ВС.ЕФС-ОСС.1.1" does not pick up "ВС.ЕФС-ОСС.1.104".
    return std::count(codes.begin(), codes.end(), code);
}

// The rules of the taxable base: 16 on the block and its total, 16 per main-activity line, 9 per СКЕ line.
long taxableBaseRules(const Shape& s) { return 16 + 16L * s.lines + 9L * s.ske; }

// Each shape is checked under three format versions against a count that is linear in its records
// and lines, so a rule added to the assembly shows up here as a changed constant or factor.
TEST(OssAssembly, RuleCountFollowsTheShapeOfTheSection) {
    const Shape shapes[] = {
        {"one line, no records", 0, 1, 0},
        {"one record, one line, two СКЕ", 1, 1, 2},
        {"three records, two lines", 3, 2, 0},
        {"two records, three lines, five СКЕ", 2, 3, 5},
    };
    for (const auto& shape : shapes) {
        for (const char* version : {"2026-01-01", "2026-06-01"}) {
            OssReport report(version, shape);
            auto doc = report.document();
            // The constant 135 already includes the 16 rules on the taxable base's block and
            // total. One record, one line and two СКЕ lines give 135 + 6 + 16 + 18 = 175.
            const long formula = 135 + 6L * shape.records + 16L * shape.lines + 9L * shape.ske;
            EXPECT_EQ(static_cast<long>(ossRules(*doc).size()), formula) << shape.name << ", " << version;
        }
        // both 2024 variants (AF-VGN and AF-2) carry the format version "2024-01-01"
        OssReport report("2024-01-01", shape);
        auto doc = report.document();
        const auto c = codes(ossRules(*doc));
        // Here the 16 rules of the block and total come from taxableBaseRules, so 117 + 16 = 133
        // compares with 135 above. The two missing rules are 1.121 and 1.128, which the next check
        // confirms; for one record, one line and two СКЕ lines the count is 173.
        EXPECT_EQ(static_cast<long>(c.size()), 117 + 6L * shape.records + taxableBaseRules(shape)) << shape.name;
        EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.121") + count(c, "ВС.ЕФС-ОСС.1.128"), 0) << shape.name;
    }
}

TEST(OssAssembly, OlderFormatsGetOnlyTheStructureRules) {
    for (const char* version : {"2022-09-22", "2023-04-03"}) {
        // A shape with records, lines and СКЕ shows that none of them adds a rule in these
        // versions.
        OssReport report(version, {"full", 2, 2, 1});
        auto doc = report.document();
        EXPECT_EQ(codes(ossRules(*doc)),
                  (std::vector<std::string>{"ВС.ЕФС-ОСС.1.3", "ВС.ЕФС-ОСС.1.1", "ВС.ЕФС-ОСС.1.2"}))
            << version;
        // Without the optional parts 1.1 and 1.2 go as well, which leaves 1.3 as the one rule that
        // does not depend on them.
        OssReport bare(version, {"without optional parts", 0, 1, 0, false});
        auto bareDoc = bare.document();
        EXPECT_EQ(codes(ossRules(*bareDoc)), std::vector<std::string>{"ВС.ЕФС-ОСС.1.3"}) << version;
    }
}

TEST(OssAssembly, WithoutOptionalPartsTheirStepsAddNothing) {
    // The shape asks for one line, but with the optional parts off there is no taxable base to
    // hold it.
    OssReport report("2026-01-01", {"bare", 0, 1, 0, false});
    auto doc = report.document();
    const auto c = codes(ossRules(*doc));
    // 119 less: 1.1, 1.2; 1.5, 1.6; 1.8, 1.123; the 18 rules of СуммаИнв and 12 of СуммаНеПодлОбл; 13 tariff rules
    EXPECT_EQ(c.size(), 119u - 2 - 2 - 2 - 18 - 12 - 13);
    for (const char* absent : {"ВС.ЕФС-ОСС.1.1", "ВС.ЕФС-ОСС.1.5", "ВС.ЕФС-ОСС.1.8", "ВС.ЕФС-ОСС.1.18",
                               "ВС.ЕФС-ОСС.1.34", "ВС.ЕФС-ОСС.1.60", "ВС.ЕФС-ОСС.1.63", "ВС.ЕФС-ОСС.1.108"})
        EXPECT_EQ(count(c, absent), 0) << absent;
    // One for each amount block that is present in every shape.
    EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.104"), 3);
}

TEST(OssAssembly, OrderNamesAndElements) {
    OssReport report("2026-01-01", {"two records", 2, 1, 0});
    auto doc = report.document();
    const auto rules = ossRules(*doc);
    const auto c = codes(rules);
    ASSERT_GE(c.size(), 20u);
    const std::vector<std::string> head(c.begin(), c.begin() + 22);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "ВС.ЕФС-ОСС.1.3", "ВС.ЕФС-ОСС.1.1", "ВС.ЕФС-ОСС.1.2", "ВС.ЕФС-ОСС.1.120", "ВС.ЕФС-ОСС.1.119",
                        "ВС.ЕФС-ОСС.1.4", "ВС.ЕФС-ОСС.1.5", "ВС.ЕФС-ОСС.1.6", "ВС.ЕФС-ОСС.1.8", "ВС.ЕФС-ОСС.1.123",
                        // record 1, then record 2
                        "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.108",
                        "ВС.ЕФС-ОСС.1.125", "ВС.ЕФС-ОСС.1.126", "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.108",
                        "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.108", "ВС.ЕФС-ОСС.1.125", "ВС.ЕФС-ОСС.1.126"}));
    // For these two rules the id is the code followed by the place in the list, counted from 0.
    EXPECT_EQ(basic(rules[0]).id(), "ВС.ЕФС-ОСС.1.3.0");
    EXPECT_EQ(basic(rules[1]).id(), "ВС.ЕФС-ОСС.1.1.1");
    // the rules of each amount block, СуммаИнв and СуммаНеПодлОбл last; the request rules close the list
    EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.104"), 5);
    EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.105"), 5);
    // Four of each, one per tariff element of РССВ; ErrorsPointToTheirElements names the four
    // elements for 1.63.
    EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.63"), 4);
    EXPECT_EQ(count(c, "ВС.ЕФС-ОСС.1.131"), 4);
    EXPECT_EQ(std::vector<std::string>(c.end() - 2, c.end()),
              (std::vector<std::string>{"ВС.ЕФС-ОСС.1.121", "ВС.ЕФС-ОСС.1.128"}));
    // Index of the first occurrence. A code that is not in the list gives c.size(), which would
    // pass on the right of a comparison, so the checks below form a chain in which a code on the
    // right is on the left of the next one.
    const auto at = [&](const std::string& code) { return std::find(c.begin(), c.end(), code) - c.begin(); };
    // The list does not follow the numbers of the codes: 1.61 comes before 1.34, and 1.34 before
    // 1.18.
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.9"), at("ВС.ЕФС-ОСС.1.21"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.21"), at("ВС.ЕФС-ОСС.1.61"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.61"), at("ВС.ЕФС-ОСС.1.34"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.34"), at("ВС.ЕФС-ОСС.1.18"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.18"), at("ВС.ЕФС-ОСС.1.60"));
    EXPECT_LT(at("ВС.ЕФС-ОСС.1.60"), at("ВС.ЕФС-ОСС.1.114"));
    // These six must also stand next to each other, which the comparisons of first occurrences
    // cannot show.
    EXPECT_EQ(std::vector<std::string>(c.begin() + at("ВС.ЕФС-ОСС.1.114"), c.begin() + at("ВС.ЕФС-ОСС.1.114") + 6),
              (std::vector<std::string>{"ВС.ЕФС-ОСС.1.114", "ВС.ЕФС-ОСС.1.115", "ВС.ЕФС-ОСС.1.124", "ВС.ЕФС-ОСС.1.117",
                                        "ВС.ЕФС-ОСС.1.116", "ВС.ЕФС-ОСС.1.122"}));
}

TEST(OssAssembly, ErrorsPointToTheirElements) {
    // a report of a first quarter in the far future whose second record repeats the insurer's
    // registration number and pays its disabled workers more than all in the first month, with
    // every tariff of РССВ beside a taxable base of "Тип" 3, and НаКонец 30 in every block
    Shape shape{"two records", 2, 1, 0};
    OssReport report("2026-01-01", shape);
    // The changes are made on copies from the inside out: a changed record goes into a new
    // premiums block, that into the section, and the section into a new root. The root must be
    // replaced before document() is called, or the document would show the old values.
    Efs1 root = *report.root;
    OssEfs section = *root.oss;
    // The far year draws the period errors 1.120 and 1.119. In a first quarter the 30 from before
    // the three months is wrong as well, which gives 1.105 once for each of the five amount
    // blocks.
    section.periodOss = make<PeriodOss>(PeriodOss{std::string("03"), std::string("2099")});
    IschStraxVznos premiums = *section.ischStraxVznos;
    ZapisOss record = *section.ischStraxVznos->zapisOssList->back();
    // The number is the employer's own, while the ИНН "1" matches nobody, so the match is by
    // number alone.
    record.organization = make<OrganizationOss>(OrganizationOss{std::string("087-000-000001"), std::string("1")});
    // One hundredth above the 10 paid in all, the smallest excess these two-decimal amounts can
    // show. The other three payments of the record keep 1 out of 10.
    record.firstMonth = make<Viplata>(Viplata{d("10"), d("10.01")});
    // Keeps the first record and drops the second, whose changed copy is then appended, so the
    // errors are expected at position 2.
    premiums.zapisOssList->resize(1);
    premiums.zapisOssList->push_back(make<ZapisOss>(record));
    section.ischStraxVznos = make<IschStraxVznos>(premiums);
    Rssv rssv = *section.rssv;
    OblBase base = *rssv.oblBase;
    base.oblBaseType = 3;
    rssv.oblBase = make<OblBase>(base);
    section.rssv = make<Rssv>(rssv);
    root.oss = make<OssEfs>(section);
    report.root = make<Efs1>(root);
    auto doc = report.document();
    doc->initValidators();
    // Runs after the rules are set up and before they are run; both tests that validate keep this
    // order.
    doc->prepareValidation();
    doc->validate({});
    // Errors of every rule are collected, but lines are compared only for the codes named below,
    // so other errors caused by the fixture's figures do not fail the test.
    std::map<std::string, std::vector<std::int64_t>> lines;
    for (const auto& r : doc->validationResults())
        for (const auto& e : *r->errors) {
            // Appended in result order, not sorted by line. For 1.63 the rate comes first although
            // its element has the highest line of the four.
            lines[*r->info.verificationCode].push_back(*e.validationObject.meta->getLine());
            // Applies to each error of the run, including those of rules not named below.
            EXPECT_FALSE(e.expectedValue) << *r->info.verificationCode;
        }
    const auto& t = report.tree.lines;
    using Lines = std::vector<std::int64_t>;
    // Reading a code without errors through operator[] gives an empty list, so a missing error
    // shows as a plain mismatch.
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.120"], Lines{t.at("period#1")});
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.119"], Lines{t.at("periodYear#1")});
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.108"], Lines{t.at("paymentsFirstMonthInv#2")});
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.125"], Lines{t.at("organizationRegNum#2")});
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.13"], Lines{t.at("paymentAmountAtBegin#1")});
    EXPECT_EQ(
        lines["ВС.ЕФС-ОСС.1.105"],
        (Lines{t.at("paymentAmountAtBegin#1"), t.at("baseCalculusAtBegin#1"), t.at("finalInsurancePremiumsAtBegin#1"),
               t.at("paymentAmountInvalidAtBegin#1"), t.at("amountsNontaxableAtBegin#1")}));
    // one error on each tariff element, in the order ТарифУчСкидНадб, СтраховойТариф, СкидкаТариф, НадбавкаТариф
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.63"], (Lines{t.at("finalInsuranceRate#1"), t.at("insuranceTariffRSSV#1"),
                                               t.at("discountTariffRSSV#1"), t.at("premiumTariffRSSV#1")}));
    // Uses count and not operator[], which would itself insert the code and make it look present.
    EXPECT_EQ(lines.count("ВС.ЕФС-ОСС.1.64") + lines.count("ВС.ЕФС-ОСС.1.131"), 0u);
}

TEST(OssAssembly, RecordsAreComparedWithTheInsurerForWhomToo) {
    // the first record names the insurer for whom by its number, the second names the insurer by its ИНН
    OssReport report("2026-01-01", {"two records", 2, 1, 0});
    Efs1 root = *report.root;
    // This insurer's number and ИНН both differ from the employer's, so a match can be traced to
    // one insurer.
    root.employerForWhom =
        make<InsurerEfs>(InsurerEfs{.regNum = std::string("087-000-000009"),
                                    .taxNumberGroup = make<mirt::model::TaxNumberGroup>(
                                        mirt::model::TaxNumberGroup{std::string("2900000099"), std::nullopt})});
    OssEfs section = *root.oss;
    IschStraxVznos premiums = *section.ischStraxVznos;
    // Copies record i and replaces its organization, leaving the payments alone; at() throws if
    // the shape has too few records.
    auto named = [&](std::size_t i, const char* regNumber, const char* inn) {
        ZapisOss record = *premiums.zapisOssList->at(i);
        record.organization = make<OrganizationOss>(OrganizationOss{std::string(regNumber), std::string(inn)});
        return make<ZapisOss>(record);
    };
    // Both calls read the old list, since the new vector is complete before it is assigned. Each
    // record matches in one field only: the first by number with the insurer for whom, the second
    // by ИНН with the employer.
    premiums.zapisOssList =
        std::vector<Ref<ZapisOss>>{named(0, "087-000-000009", "1"), named(1, "2900000001", "7700000000")};
    section.ischStraxVznos = make<IschStraxVznos>(premiums);
    root.oss = make<OssEfs>(section);
    report.root = make<Efs1>(root);
    auto doc = report.document();
    doc->initValidators();
    doc->prepareValidation();
    doc->validate({});
    std::map<std::string, std::vector<std::int64_t>> lines;
    for (const auto& r : doc->validationResults())
        for (const auto& e : *r->errors)
            lines[*r->info.verificationCode].push_back(*e.validationObject.meta->getLine());
    const auto& t = report.tree.lines;
    // A single line in each list shows both that the match is found and that the other record
    // raises nothing. Together the two checks cover one match with each insurer.
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.125"], std::vector<std::int64_t>{t.at("organizationRegNum#1")});
    EXPECT_EQ(lines["ВС.ЕФС-ОСС.1.126"], std::vector<std::int64_t>{t.at("organizationInn#2")});
}

}  // namespace
