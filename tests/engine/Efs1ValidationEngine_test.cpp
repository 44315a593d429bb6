/*
 * Drives the validation engine with a fake rule assembly, so that batch sizes, merge order,
 * failure handling and thread counts can be checked without real rules. A Fixture stores numbered
 * persons, the engine passes them in batches to FakeAssembly, and the rules it returns carry codes
 * that show where each came from. The tests then compare the codes in the result groups with the
 * expected order. Batches may run on several threads at once, so what FakeAssembly records is
 * guarded by a mutex or atomic.
 */
#include "engine/Efs1ValidationEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "support/OfflineEngineParts.h"

namespace {

using mirt::engine::Efs1ValidationEngine;
using mirt::engine::Efs1ValidationRunRequest;
using mirt::report::records::Efs1Dto;
using mirt::report::records::PersonDto;
using mirt::rules::framework::BatchValidatorsData;
using mirt::rules::framework::Efs1Document;
using mirt::rules::framework::ValidationResult;
using mirt::rules::framework::ValidationResultPtr;

// A rule that always reports one error under its code.
class FakeRule : public mirt::rules::framework::StaticValidator {
public:
    FakeRule(std::string code, std::string group, std::string value)
        : code_(std::move(code)), group_(std::move(group)), value_(std::move(value)) {}
    std::vector<ValidationResultPtr> validate(const mirt::rules::framework::AdditionalDataResponses&) override {
        auto r = std::make_shared<ValidationResult>();
        r->info = {.verificationCode = code_,
                   .condition = "условие " + code_,
                   .group = mirt::rules::framework::ValidationGroup{group_, std::nullopt},
                   .resultCode = 30};
        mirt::rules::framework::ValidationError e;
        e.objectValue = value_;
        r->errors.emplace().push_back(e);
        return {r};
    }

private:
    std::string code_, group_, value_;
};

struct BatchCall {
    std::int32_t offset;
    std::size_t persons;
    // Lets whole vectors of calls be compared in one EXPECT_EQ.
    bool operator==(const BatchCall&) const = default;
};

// One rule per person (code by position) and one report-level rule; optional delays and a failing offset.
class FakeAssembly : public mirt::rules::framework::Efs1RuleAssembly {
public:
    bool randomDelays = false;
    bool reportRulePerPerson = false;  // each person also gives a rule for the report's list
    std::optional<std::int32_t> failAt;
    int delayMs = 0;
    // Guards calls, which batches append to from different threads. Read calls without the lock
    // only after the run has returned.
    std::mutex mutex;
    std::vector<BatchCall> calls;
    std::atomic<int> running{0};
    std::atomic<int> started{0};

    void initValidators(Efs1Document& d) override {
        d.addValidator(std::make_shared<FakeRule>("R.REPORT", "Г2", "report"));
    }

    BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        Efs1Document&, const std::vector<mirt::model::PersonInfoEfsPtr>& persons) override {
        // The offset is worked out from the 1-based position of the first person: position 11
        // gives offset 10. The batch must not be empty and its first person must have a position.
        const std::int32_t offset = *persons.front()->position - 1;
        ++running;
        ++started;
        {
            std::lock_guard lock(mutex);
            calls.push_back({offset, persons.size()});
        }
        if (randomDelays) {
            // The seed depends only on the offset, so the delays repeat from run to run. Offsets
            // 0, 10 and 20 sleep about 30, 20 and 10 ms, plus 0 to 4 ms. From offset 40 on the sum
            // is negative and there is no real wait.
            std::mt19937 rng(static_cast<unsigned>(offset) * 7919u + 13u);
            // later batches tend to finish first
            std::this_thread::sleep_for(std::chrono::milliseconds(30 - offset / 10 * 10 + static_cast<int>(rng() % 5)));
        }
        if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        if (failAt && *failAt == offset) {
            // The throw skips the decrement at the end, so the counter has to go down here, or the
            // check that no batch is left running would fail.
            --running;
            throw std::runtime_error("сбой пачки");
        }
        BatchValidatorsData data;
        // Rules are added in person order and named after the position, so the order of codes in
        // the result reveals the order in which batches were merged.
        for (const auto& p : persons) {
            data.localValidatorList.push_back(
                std::make_shared<FakeRule>("R.P." + std::to_string(*p->position), "Г1", p->snils.value_or("")));
            if (reportRulePerPerson)
                data.reportValidatorList.push_back(
                    std::make_shared<FakeRule>("R.LATE." + std::to_string(*p->position), "Г2", "late"));
            auto pd = std::make_shared<mirt::model::Efs1PersonData>();
            pd->snils = p->snils;
            data.positionPersonDataMap[*p->position] = pd;
        }
        --running;
        return data;
    }

    void initRemainingValidatorsForAllPersons(Efs1Document& d) override {
        // The error value is the size of the map at the time of this call. With 25 persons it
        // reads "25" only if the map is already full by then.
        d.addValidator(std::make_shared<FakeRule>("R.ALL", "Г2", std::to_string(d.metadataPositionSnilsMap().size())));
    }
};

// The assembly is declared before the factory because the factory's initialiser takes it. The
// other arguments come from the base class, which is built before both.
struct Fixture : mirt::testing::OfflineEngineParts {
    std::shared_ptr<FakeAssembly> assembly = std::make_shared<FakeAssembly>();
    mirt::engine::Efs1DocumentFactory factory{header, metadataMapper, nullptr, settings, nullptr, assembly};

    explicit Fixture(int personCount) {
        Efs1Dto h;
        h.processId = "mirt-1";
        h.uppId = 77;
        // A late evening at the end of March with offset zero. The first test expects the period
        // taken from this header to start on 1 April.
        h.applicationDate = mirt::values::OffsetDateTime{{mirt::values::makeDate(2026, 3, 31), {22, 30, 0, 0}}, 0};
        h.registrationDate = h.applicationDate;
        h.personsCount = personCount;
        store.create(h);
        std::vector<PersonDto> list(static_cast<std::size_t>(personCount));
        for (int i = 0; i < personCount; ++i) {
            // Positions start at 1, which FakeAssembly relies on when it subtracts 1 to get the
            // offset.
            list[static_cast<std::size_t>(i)].position = i + 1;
            list[static_cast<std::size_t>(i)].personSnils = "snils-" + std::to_string(i + 1);
        }
        store.savePersons(std::move(list));
    }

    mirt::engine::ValidationRunResult run(unsigned threads) { return OfflineEngineParts::run(factory, threads); }
};

// Expects a group whose result list and codes are all set, since both are dereferenced without a
// check.
std::vector<std::string> codes(const mirt::engine::results::ValidationGroupDto& g) {
    std::vector<std::string> out;
    for (const auto& r : *g.validationResults) out.push_back(*r.validationCode);
    return out;
}

TEST(Efs1ValidationEngine, TwentyFivePersonsRunInBatchesAtOffsets0_10_20) {
    Fixture f(25);
    auto result = f.run(4);
    // Four threads may record their calls in any order, so they are sorted by offset before the
    // comparison. The 25 persons split into 10, 10 and 5.
    std::sort(f.assembly->calls.begin(), f.assembly->calls.end(),
              [](const BatchCall& a, const BatchCall& b) { return a.offset < b.offset; });
    EXPECT_EQ(f.assembly->calls, (std::vector<BatchCall>{{0, 10}, {10, 10}, {20, 5}}));
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.processId, "mirt-1");
    ASSERT_EQ(result.validationGroups.size(), 2u);
    EXPECT_EQ(result.validationGroups[0].uppId, 77);
    // the rule over all persons saw every person's data
    const auto& report = *result.validationGroups[1].validationResults;
    ASSERT_EQ(report.size(), 2u);
    // Index 0 is R.REPORT, added before the batches, and index 1 is R.ALL, whose value is the
    // number of persons it saw.
    EXPECT_EQ((*report[1].validationErrors)[0].objectValue, "25");
    ASSERT_EQ(result.periodSet.size(), 1u);
    EXPECT_EQ(result.periodSet[0].start, mirt::values::makeDate(2026, 4, 1));
}

TEST(Efs1ValidationEngine, MergesBatchesInBatchOrderWhateverFinishesFirst) {
    Fixture f(25);
    // The first batch sleeps longest, so results joined in order of completion would tend to start
    // with R.P.21 and not R.P.1.
    f.assembly->randomDelays = true;
    auto result = f.run(3);
    std::vector<std::string> expected;
    for (int i = 1; i <= 25; ++i) expected.push_back("R.P." + std::to_string(i));
    EXPECT_EQ(codes(result.validationGroups[0]), expected);
    EXPECT_EQ(codes(result.validationGroups[1]), (std::vector<std::string>{"R.REPORT", "R.ALL"}));
}

// Rules that batches hand over for the report's list join it in batch order, after the
// report-level rules and before the rules over all persons.
TEST(Efs1ValidationEngine, ReportRulesOfTheBatchesJoinInBatchOrder) {
    Fixture f(25);
    f.assembly->randomDelays = true;
    f.assembly->reportRulePerPerson = true;
    auto result = f.run(3);
    std::vector<std::string> expected{"R.REPORT"};
    for (int i = 1; i <= 25; ++i) expected.push_back("R.LATE." + std::to_string(i));
    expected.push_back("R.ALL");
    EXPECT_EQ(codes(result.validationGroups[1]), expected);
}

// The 100 persons make ten batches and offset 10 is the second. The outer exception has to carry
// the batch's own error as its nested cause.
TEST(Efs1ValidationEngine, FailureInSecondBatchStopsThePoolAndCarriesTheCause) {
    Fixture f(100);
    f.assembly->failAt = 10;
    // With 20 ms spent in each batch, one still at work after run has returned would be seen in
    // the running counter.
    f.assembly->delayMs = 20;
    try {
        f.run(1);
        FAIL() << "expected a failure";
    } catch (const mirt::engine::PersonsBatchException& e) {
        EXPECT_STREQ(e.what(), "Ошибка при обработке пачки ЗЛ");
        try {
            // Throws the nested cause if there is one. Without one it returns normally and the
            // next line fails the test.
            std::rethrow_if_nested(e);
            FAIL() << "expected a cause";
        } catch (const std::runtime_error& cause) {
            EXPECT_STREQ(cause.what(), "сбой пачки");
        }
    }
    EXPECT_EQ(f.assembly->running.load(), 0);   // no batch outlives the run
    EXPECT_LT(f.assembly->started.load(), 10);  // queued batches were dropped
}

TEST(Efs1ValidationEngine, ZeroPersonsRunsOnlyReportRules) {
    Fixture f(0);
    auto result = f.run(4);
    // An empty batch would break FakeAssembly, which reads the first person, so with no persons
    // the engine must not call it at all. The group of the person rules is then absent and not
    // just empty.
    EXPECT_TRUE(f.assembly->calls.empty());
    ASSERT_EQ(result.validationGroups.size(), 1u);
    EXPECT_EQ(codes(result.validationGroups[0]), (std::vector<std::string>{"R.REPORT", "R.ALL"}));
}

// The 95 persons give nine full batches and one of five. Each run has its own fixture and store,
// and the groups are compared by value, so neither thread count nor delays may show in the result.
TEST(Efs1ValidationEngine, SameResultsWithOneAndSixteenThreads) {
    Fixture one(95), many(95);
    one.assembly->randomDelays = many.assembly->randomDelays = true;
    EXPECT_EQ(one.run(1).validationGroups, many.run(16).validationGroups);
}

TEST(Efs1ValidationEngine, WorkersGrowWithThePersonCount) {
    struct Row {
        std::optional<int> count;
        std::size_t k;
    };
    // The rows stand on both sides of each step: with a base of 4, 9 persons give 4 workers, 10
    // give 8, 100 give 40, 1000 give 160 and 10000 give 400. An unknown count is treated like a
    // small one.
    const Row rows[] = {{std::nullopt, 1}, {9, 1},     {10, 2},    {99, 2},     {100, 10},
                        {999, 10},         {1000, 40}, {9999, 40}, {10000, 100}};
    for (const auto& r : rows) EXPECT_EQ(Efs1ValidationEngine::workersFor(r.count, 4), 4 * r.k);
}

}  // namespace
