// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/generic/TdEventValidators.h"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::generic;
using mirt::model::AddedEvent;
using mirt::model::make;
using mirt::model::SpecialDate;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::values::makeDate;
using T = InformationTdType;

// Builds an event in which a text can be absent (nullopt) or present but empty (""), a difference
// the type rule depends on. The default date serves the cases where the date plays no part.
std::shared_ptr<const AddedEvent> event(T kind, std::optional<std::string> position, std::optional<std::string> info,
                                        std::optional<std::string> reason, LocalDate date = makeDate(2023, 1, 1)) {
    AddedEvent e;
    e.informationTdType = kind;
    e.position = std::move(position);
    e.additionalInformationOfEvent = std::move(info);
    e.reasonDismissal = std::move(reason);
    e.eventDate = date;
    return make<AddedEvent>(e);
}

// The rule looks at an event only if its kind is the expected one. A renaming then needs
// additionalInformationOfEvent and a dismissal needs reasonDismissal; an event of another kind
// passes even with all its texts absent.
TEST(TypeEvent, KindsAndTheirElements) {
    struct Row {
        const char* name;
        T expected;
        std::shared_ptr<const AddedEvent> event;
        int errors;
    };
    // Failing rows fill the other texts on purpose: a dismissal with a position and additional
    // information still fails, so just the element that belongs to the kind counts. An empty
    // additional information passes, because presence is tested and not content.
    const Row rows[] = {
        {"gph passes 1.9", T::RENAMING, event(T::START_GPH, std::nullopt, std::nullopt, std::nullopt), 0},
        {"gph end passes 1.20", T::DISMISSAL, event(T::END_GPH, std::nullopt, std::nullopt, std::nullopt), 0},
        {"renaming without Сведения", T::RENAMING, event(T::RENAMING, "Инженер", std::nullopt, std::nullopt), 1},
        {"renaming with Сведения", T::RENAMING, event(T::RENAMING, std::nullopt, "", std::nullopt), 0},
        {"renaming passes 1.20", T::DISMISSAL, event(T::RENAMING, std::nullopt, std::nullopt, std::nullopt), 0},
        {"dismissal without Причина", T::DISMISSAL, event(T::DISMISSAL, "Инженер", "с", std::nullopt), 1},
        {"dismissal with Причина", T::DISMISSAL, event(T::DISMISSAL, std::nullopt, std::nullopt, "п"), 0},
        {"dismissal passes 1.9", T::RENAMING, event(T::DISMISSAL, std::nullopt, std::nullopt, std::nullopt), 0},
        {"reception passes both", T::RENAMING, event(T::RECEPTION, std::nullopt, std::nullopt, std::nullopt), 0},
    };
    for (const auto& row : rows) {
        TypeEventValidator rule{info(), vo(row.event, 8), row.expected, person(), std::int64_t{11}};
        const auto r = rule.validate();
        // The ASSERT has to come before r[0] is read, as a missing result would make that access
        // invalid.
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors) {
            EXPECT_EQ(r[0]->errors->at(0).errorType, SectionInvalidCause::TD);
            // The id 11 given to the constructor must come back in the error, as it tells which
            // block is meant.
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{11});
        }
    }
}

// The first permitted day is 21 September 2022 and belongs to the permitted side: 20 September
// fails and 21 September passes. The rule holds this date itself, since the test does not pass it
// in.
TEST(EventDateNameNotBefore, OnlySuspensionAndRenewalBeforeTheDate) {
    struct Row {
        const char* name;
        T kind;
        LocalDate date;
        int errors;
    };
    // The reception and dismissal rows lie more than twenty years before the limit and still pass,
    // which shows that the kind is checked as well as the date.
    const Row rows[] = {
        {"suspension the day before", T::SUSPENSION, makeDate(2022, 9, 20), 1},
        {"renewal the day before", T::RENEWAL, makeDate(2022, 9, 20), 1},
        {"suspension on the day", T::SUSPENSION, makeDate(2022, 9, 21), 0},
        {"reception long before", T::RECEPTION, makeDate(2000, 1, 1), 0},
        {"dismissal long before", T::DISMISSAL, makeDate(2000, 1, 1), 0},
    };
    for (const auto& row : rows) {
        // The kinds under the limit are an argument, so the same rule could be given another list.
        EventDateNameNotBeforeValidator rule{
            info(), vo(event(row.kind, std::nullopt, std::nullopt, std::nullopt, row.date)),
            std::vector<InformationTdType>{T::SUSPENSION, T::RENEWAL}, person(), std::int64_t{1}};
        EXPECT_EQ(errorCount(rule.validate()), row.errors) << row.name;
    }
}

// These rules share one pattern: a date equal to its limit passes and the neighbouring day on the
// wrong side fails.
TEST(DateRules, BirthTodayAndFillingDate) {
    auto birth = make<SpecialDate>(SpecialDate{.fullBirthDate = makeDate(1990, 5, 10)});
    // The validators differ in type and constructor arguments, so a row holds a function that
    // builds and runs its own rule instead of holding the data.
    struct Row {
        const char* name;
        std::function<ValidationResults()> run;
        int errors;
    };
    const LocalDate today = makeDate(2025, 3, 1);
    // The clock is passed in as a function, which keeps "today" at 1 March 2025 and the outcome
    // independent of the day of the run.
    auto now = [today] { return today; };
    // The functions capture locals by reference, so they may be called only while birth, today and
    // now exist, as the loop below does.
    const Row rows[] = {
        {"event on the birth date",
         [&] {
             return DateAfterBirthDateValidator{info(), vo(makeDate(1990, 5, 10)), birth, person(), 1}.validate();
         },
         0},
        {"event the day before birth",
         [&] {
             return DateAfterBirthDateValidator{info(), vo(makeDate(1990, 5, 9)), birth, person(), 1}.validate();
         },
         1},
        {"special date year only: 1 July",
         [&] {
             // With just a year known, 1 July of that year is taken as the birth date, so 30 June
             // 1990 counts as one day too early.
             auto year = make<SpecialDate>(SpecialDate{.year = 1990});
             return DateAfterBirthDateValidator{info(), vo(makeDate(1990, 6, 30)), year, person(), 1}.validate();
         },
         1},
        {"today passes",
         [&] {
             // The current day itself is still accepted; the next row moves one day on and fails.
             return DateAfterNowValidator{info(), vo(today), person(), now}.validate();
         },
         0},
        {"tomorrow fails",
         [&] {
             return DateAfterNowValidator{info(), vo(makeDate(2025, 3, 2)), person(), now}.validate();
         },
         1},
        {"equal to filling date",
         [&] {
             // The first date may be equal to the second but not later.
             return FirstDateBeforeSecondDateValidator{info(), vo(makeDate(2024, 1, 1)), makeDate(2024, 1, 1), person(),
                                                       std::nullopt}
                 .validate();
         },
         0},
        {"day after filling date",
         [&] {
             return FirstDateBeforeSecondDateValidator{info(), vo(makeDate(2024, 1, 2)), makeDate(2024, 1, 1), person(),
                                                       std::nullopt}
                 .validate();
         },
         1},
        {"year decides first",
         [&] {
             // 31 December has the larger month and day but lies in the earlier year, so a
             // comparison that did not start with the year would report it wrongly.
             return FirstDateBeforeSecondDateValidator{info(), vo(makeDate(2023, 12, 31)), makeDate(2024, 1, 1),
                                                       person(), std::nullopt}
                 .validate();
         },
         0},
    };
    for (const auto& row : rows) EXPECT_EQ(errorCount(row.run()), row.errors) << row.name;

    // 1.7 is a plain error; 1.8 names no block, 1.13 names its block.
    const auto plain = DateAfterNowValidator{info(), vo(makeDate(2025, 3, 2)), person(), now}.validate();
    // A plain result still carries the label of the person, unlike the plain result of the
    // insurance number rule, which has none.
    EXPECT_FALSE(plain[0]->isSection());
    EXPECT_EQ(plain[0]->errors->at(0).objectName, "СНИЛС, ФИО");
    const auto r18 = FirstDateBeforeSecondDateValidator{info(), vo(makeDate(2024, 1, 2)), makeDate(2024, 1, 1),
                                                        person(), std::nullopt}
                         .validate();
    // With std::nullopt as the block id the list of ids must be absent, not present and empty. The
    // next case passes 3 and expects exactly that id.
    EXPECT_FALSE(r18[0]->errors->at(0).objectIds);
    const auto r113 = FirstDateBeforeSecondDateValidator{
        info(), vo(makeDate(2024, 1, 2)), makeDate(2024, 1, 1), person(),
        std::int64_t{3}}.validate();
    EXPECT_EQ(r113[0]->errors->at(0).objectIds, ObjectIds{3});
}

}  // namespace
