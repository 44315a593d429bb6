// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "support/DictionaryCacheStack.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/header/Efs1_1_6_Validator.h"
#include "rules/szpgos/Efs_szpGos_1_13_Validator.h"
#include "rules/szpgos/Efs_szpGos_1_22_Validator.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::szpgos;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::rules::header::Efs1_1_12_Validator;
using mirt::rules::header::Efs1_1_6_Validator;
using Souz = mirt::model::SouzTypeEfs;
using Type = mirt::model::SZPGosTypeEfs;

// Expected content of the embedded dictionaries: the allowed values for each short name. It serves
// as input for the condition rule and as the expected lookup in the dictionary test, so a change
// in the dictionaries has to be repeated here.
SouzCodeValues shipped() {
    return SouzCodeValues(SouzCodeValues::Map{{"ВМП", {"0", "1", "2", "3", "4"}},
                                              {"УОМП", {"0", "1", "2", "3"}},
                                              {"ПС", {"0", "1", "2"}},
                                              {"ФМП", {"0", "1"}},
                                              {"РМБ", {"0", "1"}},
                                              {"РСМП", {"0", "1"}},
                                              {"ФАП", {"0", "1"}},
                                              {"0", {"0"}}});
}

// An empty argument still creates the list, so the entries without СоУЗ hold an empty list and not
// an absent one.
Ref<mirt::model::UzzpEfs> withSouz(std::vector<mirt::model::SouzEfs> souz) {
    mirt::model::UzzpEfs e;
    e.souzList.emplace();
    for (const auto& s : souz) e.souzList->push_back(make<mirt::model::SouzEfs>(s));
    return make<mirt::model::UzzpEfs>(e);
}

Ref<mirt::model::SZPGos> medicalBlock(std::optional<std::string> oid, std::vector<Ref<mirt::model::UzzpEfs>> entries) {
    mirt::model::SZPGos b;
    b.id = 40;
    // The record is initialised by position and the OID is its third field, so the two nullopt
    // values before it have to stay in place.
    b.organization =
        make<mirt::model::OrganizationSZPGos>(mirt::model::OrganizationSZPGos{std::nullopt, std::nullopt, oid});
    b.uzzpList = std::move(entries);
    return make<mirt::model::SZPGos>(b);
}

TEST(SzpGosMedicalConditions, CodesFromTheDictionariesOnlyWithAnOid) {
    struct Row {
        const char* name;
        std::optional<std::string> oid;
        std::vector<Ref<mirt::model::UzzpEfs>> entries;
        int errors;
    };
    const auto oid = std::optional<std::string>("1.2.643.5.1.13");
    // With an OID the value must be listed under its own code: 4 is good for ВМП but not for УОМП,
    // and code 0 is refused although the lookup contains it. Without an OID only code 0 with value
    // 0 passes. Failures are reported once per block, so three bad items in two entries give 1. If
    // there is nothing to check, there is no result.
    const Row rows[] = {
        {"OID, ВМП 4", oid, {withSouz({{Souz::VMP, 4}})}, 0},
        {"OID, ВМП 5", oid, {withSouz({{Souz::VMP, 5}})}, 1},
        {"OID, УОМП 4", oid, {withSouz({{Souz::UOMP, 4}})}, 1},
        {"OID, code 0", oid, {withSouz({{Souz::CODE_0, 0}})}, 1},
        {"OID, several good", oid, {withSouz({{Souz::FAP, 1}, {Souz::PS, 2}}), withSouz({{Souz::RSMP, 0}})}, 0},
        {"no OID, all zero", std::nullopt, {withSouz({{Souz::CODE_0, 0}}), withSouz({{Souz::CODE_0, 0}})}, 0},
        {"no OID, code 0 value 1", std::nullopt, {withSouz({{Souz::CODE_0, 1}})}, 1},
        {"no OID, ФАП 0", std::nullopt, {withSouz({{Souz::FAP, 0}})}, 1},
        {"three failing in two entries",
         std::nullopt,
         {withSouz({{Souz::FAP, 0}, {Souz::VMP, 1}}), withSouz({{Souz::PS, 1}})},
         1},
        {"entries without СоУЗ", oid, {withSouz({}), withSouz({})}, -1},
        {"no entries", oid, {}, -1},
    };
    // One read-only lookup is shared by the rules of all rows.
    const auto codes = std::make_shared<const SouzCodeValues>(shipped());
    for (const auto& row : rows) {
        Efs_szpGos_1_13_Validator rule{info(), vo(medicalBlock(row.oid, row.entries), 5), person(), std::int64_t{40},
                                       codes};
        const auto r = rule.validate();
        // ASSERT stops the whole test at the first wrong count, because the checks below index
        // into the result.
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) {
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{40});
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 5);
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::GOS);
        }
    }
}

TEST(SzpGosMedicalConditions, LookupOfTheEmbeddedDictionaries) {
    mirt::testing::DictionaryCacheStack stack{{}, true};
    // The lookup is built from the loaded snapshot, so the test can't go on if this first load
    // fails.
    ASSERT_TRUE(stack.cache.updateCache());
    SouzCodeValuesCache cache;
    const auto first = cache.initOrUpdateCache(stack.cache);
    EXPECT_EQ(first->codeValueMap(), shipped().codeValueMap());
    // The same snapshot gives the same lookup; a refreshed one a new lookup, the old one intact.
    EXPECT_EQ(cache.initOrUpdateCache(stack.cache), first);
    // Reloads the same content as a new snapshot. The handles must then differ while the maps are
    // equal, so it is the snapshot and not its content that decides about rebuilding. Reading
    // first afterwards shows that a holder of the old lookup is not disturbed.
    ASSERT_TRUE(stack.cache.updateCache());
    const auto second = cache.initOrUpdateCache(stack.cache);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->codeValueMap(), first->codeValueMap());
}

TEST(SzpGosMedicalConditions, RecordsOfAnUnknownKindAddNothing) {
    // Maps the kind number of a record to the short name under which its values are collected.
    // Kind 9 is left out on purpose.
    mirt::dictionaries::CacheEntry shortNames;
    shortNames.put("1", std::string("ВМП"));
    shortNames.put("8", std::string("0"));
    auto record = [](const char* kind, const char* value) {
        mirt::dictionaries::DictionaryCodconditempmedicorg r;
        r.kindOfConditions = kind;
        r.codeOfConditions = value;
        return r;
    };
    // Both records of kind 1 gather under ВМП as 0 and 4, kind 8 goes under the name 0, and the
    // value 7 of kind 9 is dropped because no short name exists for it.
    const auto built =
        SouzCodeValues::build(shortNames, {record("1", "0"), record("1", "4"), record("9", "7"), record("8", "0")});
    EXPECT_EQ(built.codeValueMap(), (SouzCodeValues::Map{{"ВМП", {"0", "4"}}, {"0", {"0"}}}));
    // A name without records gives a null pointer and not an empty set, so callers have to test it
    // before use.
    EXPECT_EQ(built.allowed("УОМП"), nullptr);
}

// --- ВС.ЕФС-СЗПГос.1.22

Ref<mirt::model::Efs1> report(const char* version, std::optional<std::string> employer,
                              std::optional<std::string> forWhom, std::optional<std::int32_t> countSzpgos = 1,
                              bool withForWhom = true) {
    mirt::model::Efs1 r;
    r.formatVersion = version;
    // The employer is present even without an activity code, so the rows named "no code" test a
    // missing code and not a missing employer.
    r.employer = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.okved = std::move(employer)});
    // Without a code the for-whom record is left out entirely, which is how the rows express a
    // report filed by the employer for itself.
    if (withForWhom && forWhom)
        r.employerForWhom = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.okved = std::move(forWhom)});
    r.quantityPersonSzpgos = countSzpgos;
    return make<mirt::model::Efs1>(r);
}

// Different ids and lines for the two blocks let the test see that each error points to its own
// block.
std::vector<ValidationObject> twoBlocks() {
    mirt::model::SZPGos a, b;
    a.id = 41;
    b.id = 42;
    return {vo(make<mirt::model::SZPGos>(a), 51), vo(make<mirt::model::SZPGos>(b), 52)};
}

TEST(SzpGosActivityCode, BothVariants) {
    struct Row {
        const char* name;
        Ref<mirt::model::Efs1> efs1;
        int current, older;  // errors of Efs_szpGos_1_22_Validator and of the 2022-09-22 form; -1 none
    };
    // An unlisted code gives 2 errors, one per block. In the current form the for-whom code, if
    // present, decides in place of the employer's: 86.10 for whom clears 47.11, and the reverse
    // fails. The older form reports both of these mixed rows. It also stays silent when the count
    // of persons is missing or 0, where the current one still reports. Codes must match exactly:
    // "85.1 " with a trailing space is not 85.1.
    const Row rows[] = {
        {"listed employer", report("2024-01-01", "85.11", std::nullopt), -1, -1},
        {"unlisted employer", report("2024-01-01", "47.11", std::nullopt), 2, 2},
        {"for-whom listed, employer not", report("2026-01-01", "47.11", "86.10"), -1, 2},
        {"employer listed, for-whom not", report("2026-01-01", "86.10", "47.11"), 2, 2},
        {"no code", report("2023-04-03", std::nullopt, std::nullopt), 2, 2},
        {"no code, for-whom listed", report("2023-04-03", std::nullopt, "85.1"), -1, 2},
        {"no count of persons", report("2022-09-22", "47.11", std::nullopt, std::nullopt), 2, -1},
        {"count of persons 0", report("2022-09-22", "47.11", std::nullopt, 0), 2, -1},
        {"85.1", report("2022-09-22", "85.1", std::nullopt), -1, -1},
        {"trailing space", report("2022-09-22", "85.1 ", std::nullopt), 2, 2},
        {"72.19.2 next to listed codes", report("2022-09-22", "72.19.2", std::nullopt), 2, 2},
    };
    const auto codes = okvedCodes();
    for (const auto& row : rows) {
        Efs_szpGos_1_22_Validator current{info(), twoBlocks(), row.efs1, person()};
        Efs_szpGos_1_22_2022_09_22_Validator older{info(), twoBlocks(), row.efs1, person()};
        const auto a = current.validate();
        const auto b = older.validate();
        EXPECT_EQ(errorCount(a), row.current) << row.name;
        EXPECT_EQ(errorCount(b), row.older) << row.name;
        // Both forms must give the same type, ids and lines. Rows expecting -1 have an empty
        // result, which has to be skipped before element 0 is read.
        for (const auto* r : {&a, &b}) {
            if (r->empty()) continue;
            EXPECT_EQ((*r)[0]->errorType, SectionInvalidCause::All_GOS_IN_REPORT) << row.name;
            EXPECT_EQ((*r)[0]->errors->at(0).objectIds, ObjectIds{41}) << row.name;
            EXPECT_EQ((*r)[0]->errors->at(1).objectIds, ObjectIds{42}) << row.name;
            EXPECT_EQ(lineOf((*r)[0]->errors->at(1)), 52) << row.name;
        }
    }
    // Pins the size and both ends of the code list. The ASSERT comes first because front and back
    // need a list that isn't empty.
    ASSERT_EQ(codes.size(), 95u);
    EXPECT_EQ(codes.front(), "85");
    EXPECT_EQ(codes.back(), "93.29.9");
    // The code 47.11 would be reported, but without blocks there is nothing to attach an error to,
    // so no result is expected.
    Efs_szpGos_1_22_Validator none{info(), {}, report("2024-01-01", "47.11", std::nullopt), person()};
    EXPECT_EQ(errorCount(none.validate()), -1);
}

// --- ВС.ЕФС-1.1.6 and ВС.ЕФС-1.1.12

struct Block {
    // An absent type is a case of its own in the tests below, so it must stay distinguishable from
    // every real type.
    std::optional<Type> type;
    int month;
    const char* year;
    int cancelMonth = 0;  // 0: no КоррОтмПериод
    const char* cancelYear = nullptr;
};

std::vector<ValidationObject> blocks(const std::vector<Block>& list) {
    std::vector<ValidationObject> out;
    std::int64_t n = 0;
    for (const auto& b : list) {
        ++n;
        mirt::model::SZPGos g;
        g.id = 100 + n;
        g.szpGosType = b.type;
        g.reportPeriod = make<mirt::model::ReportPeriodEfs>(mirt::model::ReportPeriodEfs{b.month, std::string(b.year)});
        // Month 0 leaves the corrected period unset. Any other month needs a cancelYear as well,
        // since a std::string can't be built from a null pointer.
        if (b.cancelMonth)
            g.cancelPeriod = make<mirt::model::ReportPeriodEfs>(
                mirt::model::ReportPeriodEfs{b.cancelMonth, std::string(b.cancelYear)});
        out.push_back(vo(make<mirt::model::SZPGos>(g), 60 + n));
    }
    return out;
}

// Ids of the reported blocks, in the order of the errors; empty for no result.
std::vector<std::int64_t> reported(const ValidationResults& r) {
    std::vector<std::int64_t> ids;
    if (r.empty()) return ids;
    // EXPECT is used because the fatal ASSERT macros can't return from a function that has a value
    // to return.
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->errorType, SectionInvalidCause::GOS);
    for (const auto& e : *r[0]->errors) {
        EXPECT_EQ(lineOf(e), 60 + (*e.objectIds->begin() - 100));
        ids.push_back(*e.objectIds->begin());
    }
    return ids;
}

TEST(ConflictingPublicPayBlocks, SameMonthDifferentTypes) {
    struct Row {
        const char* name;
        std::vector<Block> list;
        std::vector<std::int64_t> ids;
    };
    // Blocks conflict when they have the same month and different types. If both have a corrected
    // period, those periods are compared: reports of May and June that both correct February
    // conflict, while two May reports correcting February and March do not. If only one has it,
    // the reporting months count. Two blocks without a type conflict with each other, although two
    // equal types do not. Two sources next to one correction are all reported, since each source
    // conflicts with it.
    const Row rows[] = {
        {"single block", {{Type::SOURCE, 3, "2024"}}, {}},
        {"March source and correction", {{Type::SOURCE, 3, "2024"}, {Type::CORRECTION, 3, "2024"}}, {101, 102}},
        {"March and April", {{Type::SOURCE, 3, "2024"}, {Type::CORRECTION, 4, "2024"}}, {}},
        {"same type twice", {{Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2024"}}, {}},
        {"two sources and a correction",
         {{Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2024"}, {Type::CORRECTION, 3, "2024"}},
         {101, 102, 103}},
        {"both corrected, other months",
         {{Type::CORRECTION, 5, "2024", 2, "2024"}, {Type::CANCEL, 5, "2024", 3, "2024"}},
         {}},
        {"both corrected, same month",
         {{Type::CORRECTION, 5, "2024", 2, "2024"}, {Type::CANCEL, 6, "2024", 2, "2024"}},
         {101, 102}},
        {"one corrected: reporting months",
         {{Type::CANCEL, 5, "2024", 2, "2024"}, {Type::SOURCE, 5, "2024"}},
         {101, 102}},
        {"one corrected, other reporting month", {{Type::CANCEL, 5, "2024", 5, "2023"}, {Type::SOURCE, 6, "2024"}}, {}},
        {"block without type", {{std::nullopt, 3, "2024"}, {std::nullopt, 3, "2024"}}, {101, 102}},
        {"other year", {{Type::SOURCE, 3, "2024"}, {Type::CORRECTION, 3, "2023"}}, {}},
    };
    for (const auto& row : rows) {
        Efs1_1_6_Validator rule{info(), blocks(row.list), person()};
        // Compares whole vectors, so the order of the errors and the absence of duplicate ids are
        // tested as well.
        EXPECT_EQ(reported(rule.validate()), row.ids) << row.name;
    }
}

TEST(RepeatedPublicPayBlocks, SameMonthSameType) {
    struct Row {
        const char* name;
        std::vector<Block> list;
        std::vector<std::int64_t> ids;
    };
    // Repeats share the type and the month, and each block uses its corrected month if it has one,
    // otherwise its reporting month. An April cancellation of March therefore repeats a plain
    // March cancellation, whereas the conflict rule would compare April with March. The last row
    // fixes the order: April appears first, so its blocks 101 and 103 precede the March blocks 102
    // and 104.
    const Row rows[] = {
        {"single block", {{Type::SOURCE, 3, "2024"}}, {}},
        {"two March sources", {{Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2024"}}, {101, 102}},
        {"three March sources",
         {{Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2024"}},
         {101, 102, 103}},
        {"March 2024 and March 2023", {{Type::SOURCE, 3, "2024"}, {Type::SOURCE, 3, "2023"}}, {}},
        {"source and correction", {{Type::SOURCE, 3, "2024"}, {Type::CORRECTION, 3, "2024"}}, {}},
        {"own corrected month is the key",
         {{Type::CANCEL, 4, "2024", 3, "2024"}, {Type::CANCEL, 3, "2024"}},
         {101, 102}},
        {"January and November differ", {{Type::SOURCE, 1, "2024"}, {Type::SOURCE, 11, "2024"}}, {}},
        {"groups in order of appearance",
         {{Type::SOURCE, 4, "2024"}, {Type::SOURCE, 3, "2024"}, {Type::SOURCE, 4, "2024"}, {Type::SOURCE, 3, "2024"}},
         {101, 103, 102, 104}},
    };
    for (const auto& row : rows) {
        Efs1_1_12_Validator rule{info(), blocks(row.list), person()};
        EXPECT_EQ(reported(rule.validate()), row.ids) << row.name;
    }
}

}  // namespace
