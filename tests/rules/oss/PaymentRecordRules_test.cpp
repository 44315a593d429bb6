// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/dsv/EfsDsvValidators.h"

#include <gtest/gtest.h>

#include "model/SzvEfsModel.h"
#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::dsv;
using mirt::model::make;
using mirt::model::Ref;
using mirt::values::Decimal;
using mirt::values::makeDate;

// Null text stands for an element left out and gives nullopt, while "0" parses to a real zero. The
// tables rely on the difference: "no amount" and "only amount 0.00" are separate cases.
std::optional<Decimal> amount(const char* text) {
    if (!text) return std::nullopt;
    return Decimal::parse(text);
}

// One insured person written as literals, so that a table row can hold a whole registry in braces.
// A null field leaves that element out of the record.
struct Person {
    const char* snils;
    const char* worker;
    const char* employer;
};

// Builds a payment block whose registry is present even when persons is empty; its list is then
// there with no entries. A null total leaves that total out, and this decides which of the total
// rules answer.
Ref<mirt::model::DsvEfs> block(const char* workerTotal, const char* employerTotal, const std::vector<Person>& persons) {
    mirt::model::RegistryDsv registry;
    // The list is optional, so it has to be created before the loop pushes into it through ->.
    registry.zlDsvList.emplace();
    for (const auto& p : persons)
        registry.zlDsvList->push_back(make<mirt::model::ZlDsv>(
            mirt::model::ZlDsv{.snils = p.snils ? std::optional<std::string>(p.snils) : std::nullopt,
                               .sumWorkerZl = amount(p.worker),
                               .sumEmployerZl = amount(p.employer)}));
    return make<mirt::model::DsvEfs>(mirt::model::DsvEfs{.totalDsvWorker = amount(workerTotal),
                                                         .totalDsvEmployer = amount(employerTotal),
                                                         .registryDsv = make<mirt::model::RegistryDsv>(registry)});
}

// A person who lacks the amount being summed turns the expected total into zero instead of being
// skipped. With amounts of 10 and none, a total of 0.00 passes and a total of 10 is an error. When
// all amounts are there, 60.5 + 39.50 equals 100.00 whatever the scale.
TEST(PaymentRecordTotals, AmountsAndTheirTotals) {
    const struct {
        const char* name;
        Ref<mirt::model::DsvEfs> block;
        int kinds, worker, employer;  // errors of 1.1, 1.2, 1.3 (-1: not applied)
    } rows[] = {
        {"worker total equals the sum by value",
         block("100.00", nullptr, {{"1", "60.5", nullptr}, {"2", "39.50", nullptr}}), 0, 0, -1},
        {"worker total one kopeck off", block("100.01", nullptr, {{"1", "60.5", nullptr}, {"2", "39.50", nullptr}}), 0,
         1, -1},
        {"worker total with an employer amount", block("10", nullptr, {{"1", "10", nullptr}, {"2", nullptr, "5"}}), 1,
         1, -1},
        {"a person without worker amount: the total must be zero",
         block("0.00", nullptr, {{"1", "10", nullptr}, {"2", nullptr, nullptr}}), 0, 0, -1},
        {"employer total with a worker amount (whose person lacks the employer amount)",
         block(nullptr, "7", {{"1", nullptr, "7"}, {"2", "1", nullptr}}), 1, -1, 1},
        {"employer total off", block(nullptr, "7", {{"1", nullptr, "3"}, {"2", nullptr, "3"}}), 0, -1, 1},
        {"neither total", block(nullptr, nullptr, {{"1", "10", nullptr}}), -1, -1, -1},
        {"no persons", block("10", nullptr, {}), -1, -1, -1},
    };
    // Rule 1.2 answers only where the worker total is stated, 1.3 only where the employer total
    // is, and 1.1 where either is. An empty list of persons silences all three, even with a total
    // of 10.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto object = vo(row.block, 30);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_1_Validator(info(), object).validate()), row.kinds);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_2_Validator(info(), object).validate()), row.worker);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_3_Validator(info(), object).validate()), row.employer);
    }
}

TEST(PaymentRecordRegistry, PersonsUniqueByNumberAndWithAnAmountAboveZero) {
    const struct {
        const char* name;
        std::vector<Person> persons;
        int unique;
    } registries[] = {
        {"distinct numbers", {{"1", "1", nullptr}, {"2", "1", nullptr}}, 0},
        {"one number three times: one finding", {{"1", "1", nullptr}, {"1", "1", nullptr}, {"1", "1", nullptr}}, 1},
        {"a person without a number", {{"1", "1", nullptr}, {nullptr, "1", nullptr}}, 1},
        {"one person", {{"1", "1", nullptr}}, -1},
    };
    for (const auto& row : registries) {
        SCOPED_TRACE(row.name);
        // The total stays "1" although the first registry adds up to 2 and still expects 0 errors,
        // so the outcome depends on the numbers of the persons alone.
        EXPECT_EQ(errorCount(Efs_szvDsv_1_4_Validator(info(), vo(block("1", nullptr, row.persons))).validate()),
                  row.unique);
    }
    const struct {
        const char* name;
        Person person;
        int errors;
    } persons[] = {
        {"worker amount 0, employer amount 10", {"1", "0", "10"}, 0},
        {"only amount 0.00", {"1", "0.00", nullptr}, 1},
        {"negative amount", {"1", nullptr, "-5"}, 1},
        {"no amount", {"1", nullptr, nullptr}, 1},
    };
    // One amount above zero is enough: 0 with 10 passes, while a lone zero, a negative amount or
    // no amount at all gives one error.
    for (const auto& row : persons) {
        SCOPED_TRACE(row.name);
        // The number goes straight into std::string, which must not get a null pointer, so each
        // person in this table needs one.
        const auto p = make<mirt::model::ZlDsv>(mirt::model::ZlDsv{.snils = std::string(row.person.snils),
                                                                   .sumWorkerZl = amount(row.person.worker),
                                                                   .sumEmployerZl = amount(row.person.employer)});
        const auto results = Efs_szvDsv_1_5_Validator(info(), vo(p, 41)).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors) {
            EXPECT_EQ(lineOf(results.front()->errors->front()), 41);
        }
    }
}

// Both ends of the range belong to it: 1 January 2023 and the filling date pass, the day before
// the first and the day after the second fail. Rules 1.6 and 1.7 share the table because they keep
// the same bounds.
TEST(PaymentOrderDates, BoundsAndOrder) {
    const auto filled = makeDate(2026, 1, 20);
    const struct {
        const char* name;
        LocalDate date;
        int errors;
    } bounds[] = {
        {"last day of 2022", makeDate(2022, 12, 31), 1},
        {"first day of 2023", makeDate(2023, 1, 1), 0},
        {"the filling date", filled, 0},
        {"the day after the filling date", makeDate(2026, 1, 21), 1},
    };
    for (const auto& row : bounds) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_6_Validator(info(), vo(row.date), filled).validate()), row.errors);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_7_Validator(info(), vo(row.date), filled).validate()), row.errors);
    }
    const auto requisites = makeDate(2025, 10, 15);
    // Equal dates pass and a date one day earlier fails, so the order checked is "not before".
    EXPECT_EQ(errorCount(Efs_szvDsv_1_8_Validator(info(), vo(requisites), requisites).validate()), 0);
    EXPECT_EQ(errorCount(Efs_szvDsv_1_8_Validator(info(), vo(makeDate(2025, 10, 14)), requisites).validate()), 1);
}

TEST(PaymentOrders, NoOrderRepeatsAcrossBlocks) {
    // Makes a block holding nothing but its payment order, so two blocks can differ only in number
    // and execution date.
    auto order = [](std::optional<std::string> number, LocalDate executed) {
        mirt::model::DsvEfs b;
        b.paymentOrderDsv = make<mirt::model::PaymentOrder>(mirt::model::PaymentOrder{
            .requisite = make<mirt::model::Requisite>(mirt::model::Requisite{.number = std::move(number)}),
            .executionDate = executed});
        return make<mirt::model::DsvEfs>(b);
    };
    auto section = [](std::vector<Ref<mirt::model::DsvEfs>> blocks) {
        return make<mirt::model::SzvEfs>(mirt::model::SzvEfs{.dsvList = std::move(blocks)});
    };
    const auto oct16 = makeDate(2025, 10, 16), oct17 = makeDate(2025, 10, 17);
    // An order is identified by the pair of number and date. Glued together without a separator,
    // "1" with day 11 and "11" with day 1 would both begin "111", hence the row that expects no
    // error for them. With fewer than two blocks there is nothing to compare and no result.
    const struct {
        const char* name;
        Ref<mirt::model::SzvEfs> section;
        int errors;
    } rows[] = {
        {"same number and execution date", section({order("125", oct16), order("125", oct16)}), 1},
        {"same number, other execution date", section({order("125", oct16), order("125", oct17)}), 0},
        {"number and date run together differently",
         section({order("1", makeDate(2025, 1, 11)), order("11", makeDate(2025, 1, 1))}), 0},
        {"one block", section({order("125", oct16)}), -1},
        {"no blocks", make<mirt::model::SzvEfs>(), -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorCount(Efs_szvDsv_1_9_Validator(info(), vo(row.section, 14)).validate()), row.errors);
    }
}

}  // namespace
