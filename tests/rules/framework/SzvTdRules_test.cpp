// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <functional>

#include "rules/framework/RuleTestSupport.h"
#include "rules/td/Efs_szvTd_1_11_Validator.h"
#include "rules/td/Efs_szvTd_1_12_Validator.h"
#include "rules/td/Efs_szvTd_1_15_Validator.h"
#include "rules/td/Efs_szvTd_1_1_Validator.h"
#include "rules/td/Efs_szvTd_1_23_Validator.h"
#include "rules/td/Efs_szvTd_1_24_Validator.h"
#include "rules/td/Efs_szvTd_1_25_Validator.h"
#include "rules/td/Efs_szvTd_1_26_Validator.h"
#include "rules/td/Efs_szvTd_1_27_Validator.h"
#include "rules/td/Efs_szvTd_1_28_Validator.h"
#include "rules/td/Efs_szvTd_1_29_Validator.h"
#include "rules/td/Efs_szvTd_1_2_Validator.h"
#include "rules/td/Efs_szvTd_1_3_Validator.h"
#include "rules/td/Efs_szvTd_1_4_Validator.h"
#include "rules/td/Efs_szvTd_1_5_Validator.h"
#include "rules/td/Efs_szvTd_1_6_Validator.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::td;
using mirt::model::GroundsDismissal;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::rules::framework::ValidatorPtr;
using mirt::values::LocalDate;
using mirt::values::makeDate;
using namespace mirt::model;
using T = InformationTdType;

// Equals the -1 that errorCount gives for an empty result list, so a row's expectation can be
// compared with it directly.
constexpr int kNone = -1;  // the rule does not apply: an empty answer
constexpr std::int64_t kBlock = 42;
// Not 1, the default line of vo(), so an error that lost the line of the event would be noticed.
constexpr std::int64_t kEventLine = 8;

// An added event of the kind and date; `edit` fills in the rest.
Ref<AddedEvent> event(T kind, const std::function<void(AddedEvent&)>& edit = {},
                      LocalDate date = makeDate(2024, 3, 1)) {
    // The default date, 1 March 2024, lies after the 1 July 2021 cut-off of rule 1.3, so rows that
    // give no date are not excluded by it.
    AddedEvent e;
    e.informationTdType = kind;
    e.eventDate = date;
    e.uuid = "u";
    // Runs after the fixed fields and may overwrite them. Calling an empty std::function would
    // throw, hence the test.
    if (edit) edit(e);
    return make<AddedEvent>(e);
}

// Reason code and document are separate optionals so that a row can give either without the other,
// as the 1.11 row with a document and no code does.
Ref<GroundsDismissal> grounds(std::optional<std::string> code, std::optional<std::string> document = std::nullopt,
                              std::function<void(GroundsDismissal&)> edit = {}) {
    GroundsDismissal g;
    g.groundsDismissalType = std::move(code);
    g.regulatoryDocument = std::move(document);
    if (edit) edit(g);
    return make<GroundsDismissal>(g);
}

// Fits rules built from description, object, person and block id. Its instances convert to the
// plain function pointer MakeRule, so rows of one table can name rules of different classes. Rule
// 1.26 needs the report as well and rule 1.28 judges a text, so they have tests of their own.
template <class Rule>
ValidatorPtr eventRule(const ValidationObject& e) {
    return std::make_shared<Rule>(info(), e, person(), kBlock);
}

using MakeRule = ValidatorPtr (*)(const ValidationObject&);

struct EventCase {
    const char* name;
    MakeRule rule;
    Ref<AddedEvent> event;
    int errors;  // kNone, 0 or 1
};

// Every rule that judges one added event alone, with the edge cases of its kinds and elements.
TEST(SzvTdEventRules, KindsElementsCodesAndDates) {
    const auto r1_1 = eventRule<Efs_szvTd_1_1_Validator>, r1_2 = eventRule<Efs_szvTd_1_2_Validator>,
               r1_3 = eventRule<Efs_szvTd_1_3_Validator>, r1_4 = eventRule<Efs_szvTd_1_4_Validator>,
               r1_5 = eventRule<Efs_szvTd_1_5_Validator>, r1_6 = eventRule<Efs_szvTd_1_6_Validator>,
               r1_11 = eventRule<Efs_szvTd_1_11_Validator>, r1_24 = eventRule<Efs_szvTd_1_24_Validator>,
               r1_25 = eventRule<Efs_szvTd_1_25_Validator>, r1_27 = eventRule<Efs_szvTd_1_27_Validator>,
               r1_29 = eventRule<Efs_szvTd_1_29_Validator>;
    // Makes an `edit` function for event(). The list and the single code are separate fields and
    // rules read them differently: 1.2 accepts a contract code in either place, so codes({},
    // "ДАВТ") passes, while 1.27 judges the list and does not apply to codes({}, "НЕПД").
    auto codes = [](std::vector<std::string> list, std::optional<std::string> single = std::nullopt) {
        // Captured by value because the function is called after this one has returned, when its
        // parameters are gone.
        return [list, single](AddedEvent& e) {
            e.codesVf = list;
            e.codeVF = single;
        };
    };
    // Two outcomes without error are kept apart: kNone when the event falls outside the rule, 0
    // when the rule applies and finds nothing. Rule 1.4 gives 0 for a contract end without grounds
    // but kNone for a dismissal. НЕПН twice breaks both 1.27 and 1.29, while НЕПД, НЕПН and ДГПХ
    // together pass 1.27, because the presence of the pair is enough and a third code does no
    // harm. In rule 1.6 the spelling Иное is outside, unlike ИНОЕ and иное.
    const std::vector<EventCase> cases = {
        // 1.1: a contract start carries none of seven elements; presence is enough
        {"1.1 contract start with ДатаС", r1_1, event(T::START_GPH, [](auto& e) { e.dateAt = makeDate(2024, 1, 1); }),
         1},
        {"1.1 contract start with ЯвляетсяСовместителем", r1_1,
         event(T::START_GPH, [](auto& e) { e.isPartTimeOfEmployee = false; }), 1},
        {"1.1 contract start with an empty Сведения", r1_1,
         event(T::START_GPH, [](auto& e) { e.additionalInformationOfEvent = ""; }), 1},
        {"1.1 contract start with none of them", r1_1, event(T::START_GPH, codes({}, "ДГПХ")), 0},
        {"1.1 reception with a position", r1_1, event(T::RECEPTION, [](auto& e) { e.position = "Инженер"; }), kNone},
        // 1.2: a contract code in the list or as the single code, exact text
        {"1.2 contract start with the single code ДГПХ", r1_2, event(T::START_GPH, codes({}, "ДГПХ")), 0},
        {"1.2 contract end with НЕПД and ДАВТ", r1_2, event(T::END_GPH, codes({"НЕПД", "ДАВТ"})), 0},
        {"1.2 contract end with НЕПД only", r1_2, event(T::END_GPH, codes({"НЕПД"})), 1},
        {"1.2 contract end with an empty list and ДАВТ", r1_2, event(T::END_GPH, codes({}, "ДАВТ")), 0},
        {"1.2 contract end with no code", r1_2, event(T::END_GPH), 1},
        {"1.2 lower-case code", r1_2, event(T::START_GPH, codes({"дгпх"})), 1},
        {"1.2 code with a trailing space", r1_2, event(T::START_GPH, codes({}, "ДГПХ ")), 1},
        {"1.2 reception without codes", r1_2, event(T::RECEPTION), kNone},
        // 1.3: eight kinds from 1 July 2021 need КодВФпоОКЗ, not blank
        {"1.3 reception the day before the cut-off", r1_3, event(T::RECEPTION, {}, makeDate(2021, 6, 30)), kNone},
        {"1.3 reception on the cut-off", r1_3, event(T::RECEPTION, {}, makeDate(2021, 7, 1)), 1},
        {"1.3 three spaces", r1_3, event(T::RECEPTION, [](auto& e) { e.codeVFByOKZ = "   "; }), 1},
        {"1.3 tab and line feed", r1_3, event(T::DISMISSAL, [](auto& e) { e.codeVFByOKZ = "\t\n"; }), 1},
        {"1.3 no-break space is not blank", r1_3, event(T::SUSPENSION, [](auto& e) { e.codeVFByOKZ = "\u00A0"; }), 0},
        {"1.3 contract end with the code", r1_3, event(T::END_GPH, [](auto& e) { e.codeVFByOKZ = "2512.4"; }), 0},
        {"1.3 renaming", r1_3, event(T::RENAMING), kNone},
        {"1.3 prohibition", r1_3, event(T::PROHIBITION_HOLD_OFFICE), kNone},
        // 1.4: a contract end carries no dismissal grounds
        {"1.4 contract end with grounds", r1_4,
         event(T::END_GPH, [](auto& e) { e.groundsDismissal = grounds("иное"); }), 1},
        {"1.4 contract end without grounds", r1_4, event(T::END_GPH), 0},
        {"1.4 dismissal with grounds", r1_4, event(T::DISMISSAL, [](auto& e) { e.groundsDismissal = grounds("п3"); }),
         kNone},
        // 1.5: five kinds need Должность or Сведения
        {"1.5 reception with a position", r1_5, event(T::RECEPTION, [](auto& e) { e.position = "Инженер"; }), 0},
        {"1.5 transfer with Сведения only", r1_5,
         event(T::TRANSFER, [](auto& e) { e.additionalInformationOfEvent = "с"; }), 0},
        {"1.5 suspension with neither", r1_5, event(T::SUSPENSION), 1},
        {"1.5 establishment with neither", r1_5, event(T::ESTABLISHMENT), 1},
        {"1.5 dismissal", r1_5, event(T::DISMISSAL), kNone},
        {"1.5 renaming", r1_5, event(T::RENAMING), kNone},
        {"1.5 prohibition", r1_5, event(T::PROHIBITION_HOLD_OFFICE), kNone},
        {"1.5 contract start", r1_5, event(T::START_GPH), kNone},
        {"1.5 contract end", r1_5, event(T::END_GPH), kNone},
        // 1.6: the reason "ИНОЕ" or "иное" needs its document and an article, part, point or subpoint
        {"1.6 no grounds", r1_6, event(T::DISMISSAL), kNone},
        {"1.6 ИНОЕ with the document and Абзац only", r1_6,
         event(T::DISMISSAL,
               [](auto& e) { e.groundsDismissal = grounds("ИНОЕ", "ТК РФ", [](auto& g) { g.paragraph = "2"; }); }),
         1},
        {"1.6 ИНОЕ with the document and Статья", r1_6,
         event(T::DISMISSAL,
               [](auto& e) { e.groundsDismissal = grounds("ИНОЕ", "ТК РФ", [](auto& g) { g.section = "77"; }); }),
         0},
        {"1.6 иное without the document", r1_6,
         event(T::END_GPH,
               [](auto& e) { e.groundsDismissal = grounds("иное", std::nullopt, [](auto& g) { g.part = "1"; }); }),
         1},
        {"1.6 Иное is outside", r1_6, event(T::DISMISSAL, [](auto& e) { e.groundsDismissal = grounds("Иное"); }),
         kNone},
        {"1.6 another reason", r1_6, event(T::DISMISSAL, [](auto& e) { e.groundsDismissal = grounds("п3ч1с77тк"); }),
         kNone},
        // 1.11: a dismissal carries its reason code
        {"1.11 dismissal without grounds", r1_11, event(T::DISMISSAL), 1},
        {"1.11 dismissal with grounds and code", r1_11,
         event(T::DISMISSAL, [](auto& e) { e.groundsDismissal = grounds("п3ч1с77тк"); }), 0},
        {"1.11 dismissal with grounds without code", r1_11,
         event(T::DISMISSAL, [](auto& e) { e.groundsDismissal = grounds(std::nullopt, "ТК РФ"); }), 1},
        {"1.11 transfer", r1_11, event(T::TRANSFER), kNone},
        // 1.24: contract codes only on contract events and renamings
        {"1.24 renaming with ДАВТ", r1_24, event(T::RENAMING, codes({"ДАВТ"})), kNone},
        {"1.24 reception with ДГПХ among codes", r1_24, event(T::RECEPTION, codes({"НЕПД", "ДГПХ"})), 1},
        {"1.24 transfer with the single code ДОИП", r1_24, event(T::TRANSFER, codes({}, "ДОИП")), 1},
        {"1.24 reception with lower-case дгпх", r1_24, event(T::RECEPTION, codes({"дгпх"})), 0},
        {"1.24 reception without codes", r1_24, event(T::RECEPTION), 0},
        // 1.25: a renaming names both registration numbers
        {"1.25 renaming with РегНомер1 only", r1_25, event(T::RENAMING, [](auto& e) { e.regNumber1 = "1"; }), 1},
        {"1.25 renaming with РегНомер2 only", r1_25, event(T::RENAMING, [](auto& e) { e.regNumber2 = "2"; }), 1},
        {"1.25 renaming with both", r1_25,
         event(T::RENAMING,
               [](auto& e) {
                   // Both are needed; the two rows before this one set one number each and expect
                   // an error whichever is missing.
                   e.regNumber1 = "1";
                   e.regNumber2 = "2";
               }),
         0},
        {"1.25 transfer without numbers", r1_25, event(T::TRANSFER), kNone},
        // 1.27: several codes only as НЕПД with НЕПН
        {"1.27 one code", r1_27, event(T::RECEPTION, codes({"ДГПХ"})), kNone},
        {"1.27 НЕПН twice", r1_27, event(T::RECEPTION, codes({"НЕПН", "НЕПН"})), 1},
        {"1.27 НЕПД twice", r1_27, event(T::RECEPTION, codes({"НЕПД", "НЕПД"})), 1},
        {"1.27 НЕПД and ДГПХ", r1_27, event(T::RECEPTION, codes({"НЕПД", "ДГПХ"})), 1},
        {"1.27 НЕПД, НЕПН and ДГПХ", r1_27, event(T::RECEPTION, codes({"НЕПД", "НЕПН", "ДГПХ"})), 0},
        {"1.27 the single code is not a list", r1_27, event(T::RECEPTION, codes({}, "НЕПД")), kNone},
        // 1.29: no code twice, compared exactly
        {"1.29 one code", r1_29, event(T::RECEPTION, codes({"НЕПН"})), kNone},
        {"1.29 НЕПН twice", r1_29, event(T::RECEPTION, codes({"НЕПН", "НЕПН"})), 1},
        {"1.29 НЕПД and НЕПН", r1_29, event(T::RECEPTION, codes({"НЕПД", "НЕПН"})), 0},
        {"1.29 codes differing in case", r1_29, event(T::RECEPTION, codes({"непд", "НЕПД"})), 0},
    };
    for (const EventCase& c : cases) {
        // The event gets its line here, and the rule is made anew for each row, so rows share no
        // rule. The rules judge the event alone, so the outside responses stay empty.
        const auto results = c.rule(vo(c.event, kEventLine))->validate({});
        // A mismatch ends the test at once: going on could read an error from an empty answer.
        // Later rows then stay unchecked, and the name in the message tells which row failed.
        ASSERT_EQ(errorCount(results), c.errors) << c.name;
        if (c.errors != 1) continue;
        ASSERT_EQ(results.size(), 1u) << c.name;
        const auto& e = results[0]->errors->at(0);
        EXPECT_EQ(results[0]->errorType, SectionInvalidCause::TD) << c.name;
        EXPECT_EQ(e.errorType, SectionInvalidCause::TD) << c.name;
        EXPECT_EQ(e.objectIds, ObjectIds{kBlock}) << c.name;
        EXPECT_EQ(lineOf(e), kEventLine) << c.name;
        EXPECT_EQ(e.resultCode, 30) << c.name;
        EXPECT_FALSE(e.expectedValue) << c.name;
        EXPECT_EQ(e.personId, 7) << c.name;
        EXPECT_EQ(e.objectName, "СНИЛС, ФИО") << c.name;
        // The eleven digits 11223344595 are shown as three groups of three and a final pair,
        // 112-233-445 95, followed by last and first name. The default person has no middle name,
        // so nothing comes after.
        EXPECT_EQ(e.objectValue, "112-233-445 95, Иванов Иван") << c.name;
    }
}

TEST(SzvTdEventRules, ErrorWithoutBlockIdCarriesNoIdSet) {
    // A reception with neither position nor additional information breaks rule 1.5, which gives
    // the error this test needs; the missing block id is the point of it.
    Efs_szvTd_1_5_Validator rule{info(), vo(event(T::RECEPTION)), person(), std::nullopt};
    const auto results = rule.validate();
    ASSERT_EQ(errorCount(results), 1);
    // Unset, not an empty set: the block rules 1.12 and 1.15 expect a present but empty one, so
    // the two cases have to stay distinct.
    EXPECT_FALSE(results[0]->errors->at(0).objectIds);
}

// Guards the sets themselves, beyond the kinds the table happens to use. A size catches an added
// or dropped member, not a swap of one for another, so some members and outsiders are checked by
// name too.
TEST(SzvTdEventRules, KindAndCodeSetsHoldWhatTheRulesName) {
    EXPECT_EQ(Efs_szvTd_1_2_Validator::RIGHT_TYPES.size(), 2u);
    EXPECT_EQ(Efs_szvTd_1_3_Validator::RIGHT_TYPES.size(), 8u);
    EXPECT_EQ(Efs_szvTd_1_5_Validator::RIGHT_TYPES.size(), 5u);
    // These two kinds are outside all three sets, which is why the table expects kNone for them
    // under 1.3 and 1.5.
    for (T kind : {T::RENAMING, T::PROHIBITION_HOLD_OFFICE}) {
        EXPECT_FALSE(isKindOf(Efs_szvTd_1_2_Validator::RIGHT_TYPES, kind));
        EXPECT_FALSE(isKindOf(Efs_szvTd_1_3_Validator::RIGHT_TYPES, kind));
        EXPECT_FALSE(isKindOf(Efs_szvTd_1_5_Validator::RIGHT_TYPES, kind));
    }
    EXPECT_TRUE(isKindOf(Efs_szvTd_1_3_Validator::RIGHT_TYPES, T::DISMISSAL));
    EXPECT_EQ(Efs_szvTd_1_2_Validator::RIGHT_CODES.size(), 7u);
    // The codes that 1.2 demands on contract events are the very ones 1.24 looks for where they do
    // not belong, so a code added to one list has to be added to the other.
    EXPECT_EQ(Efs_szvTd_1_2_Validator::RIGHT_CODES, Efs_szvTd_1_24_Validator::WRONG_CODE_VF);
}

// 1.26: a registration number of the event belongs to the employer or to the employer for whom.
TEST(SzvTdEventRules, RegistrationNumberOfTheInsurer) {
    // The employer is there in each case, with or without a number. The employer for whom is made
    // only when a number is given, so nullopt means that it is absent, not that it lacks a number.
    auto root = [](std::optional<std::string> employer, std::optional<std::string> forWhom) {
        Efs1 r;
        r.employer = make<InsurerEfs>(InsurerEfs{.regNum = std::move(employer)});
        if (forWhom) r.employerForWhom = make<InsurerEfs>(InsurerEfs{.regNum = std::move(forWhom)});
        return make<Efs1>(r);
    };
    auto numbers = [](std::optional<std::string> one, std::optional<std::string> two) {
        return event(T::RENAMING, [=](AddedEvent& e) {
            e.regNumber1 = one;
            e.regNumber2 = two;
        });
    };
    // One match is enough: 087-999-999999 matches no employer, yet the row passes because its
    // second number is the employer's. An event without numbers passes as well, with 0 rather than
    // an empty answer. If the employer has no number there is nothing to match, and the event's
    // number is an error.
    const struct {
        const char* name;
        Ref<AddedEvent> event;
        Ref<Efs1> root;
        int errors;
    } cases[] = {
        {"no numbers", numbers(std::nullopt, std::nullopt), root("087-000-000001", std::nullopt), 0},
        {"the employer's number", numbers("087-000-000001", std::nullopt), root("087-000-000001", std::nullopt), 0},
        {"the number of the employer for whom", numbers("087-000-000002", std::nullopt),
         root("087-000-000001", "087-000-000002"), 0},
        {"another number, no employer for whom", numbers("087-000-000002", std::nullopt),
         root("087-000-000001", std::nullopt), 1},
        {"the second number is the employer's", numbers("087-999-999999", "087-000-000001"),
         root("087-000-000001", std::nullopt), 0},
        {"numbers compared as exact texts", numbers("087000000001", std::nullopt), root("087-000-000001", std::nullopt),
         1},
        {"employer without a number", numbers("087-000-000001", std::nullopt), root(std::nullopt, std::nullopt), 1},
    };
    for (const auto& c : cases) {
        // Made directly, as the constructor takes the report between person and block id and so
        // does not fit eventRule.
        Efs_szvTd_1_26_Validator rule{info(), vo(c.event, kEventLine), person(), c.root, kBlock};
        const auto results = rule.validate();
        ASSERT_EQ(errorCount(results), c.errors) << c.name;
        // Works for 0 and 1 only; a row with -1 would be true here and read a result that does not
        // exist.
        if (c.errors) {
            EXPECT_EQ(results[0]->errors->at(0).objectIds, ObjectIds{kBlock}) << c.name;
        }
    }
}

// 1.28: the position and department names of an event, each pointing at its own element.
TEST(SzvTdEventRules, PositionAndDepartmentCharacters) {
    // А1 and Отдел № 5 pass, so digits, spaces and the number sign may stand beside letters, but
    // digits or hyphens alone fail. A lone lower-case letter fails, and so do a tab inside the
    // text and a Greek letter. The empty text is an error too, not an empty answer.
    const struct {
        const char* text;
        int errors;
    } cases[] = {
        {"Инженер-программист", 0}, {"Отдел № 5", 0}, {"А1", 0}, {"ааА", 1}, {"а", 1}, {"123", 1}, {"--", 1}, {"", 1},
        {"Отдел\tкадров", 1},       {"Ωмега", 1},
    };
    for (const auto& c : cases) {
        Efs_szvTd_1_28_Validator rule{info(), vo(std::string(c.text), 17, true), person(), kBlock};
        const auto results = rule.validate();
        ASSERT_EQ(errorCount(results), c.errors) << c.text;
        if (!c.errors) continue;
        const auto& e = results[0]->errors->at(0);
        EXPECT_EQ(lineOf(e), 17) << c.text;
        EXPECT_EQ(e.errorType, SectionInvalidCause::TD) << c.text;
        EXPECT_EQ(e.objectIds, ObjectIds{kBlock}) << c.text;
    }
}

// 1.12: the СЗВ-ТД block holds Заявления or ТД.
TEST(SzvTdBlockRules, SubsectionHoldsStatementsOrEvents) {
    // An empty block: its presence is enough for the rule, just as the events block without events
    // passes in the second row.
    const auto statements = make<StatementStatusBlockEfsTd>();
    const struct {
        const char* name;
        Ref<SzvTdEfs> block;
        int errors;
    } cases[] = {
        {"statements only", make<SzvTdEfs>(SzvTdEfs{.statements = statements}), 0},
        {"an events block without events", make<SzvTdEfs>(SzvTdEfs{.td = make<TdEfs>()}), 0},
        {"neither", make<SzvTdEfs>(), 1},
    };
    for (const auto& c : cases) {
        // No block id is passed, and the error is expected to carry an empty id set.
        Efs_szvTd_1_12_Validator rule{info(), vo(c.block, 5), person()};
        const auto results = rule.validate();
        ASSERT_EQ(errorCount(results), c.errors) << c.name;
        if (!c.errors) continue;
        ASSERT_EQ(results.size(), 1u);
        const auto& e = results[0]->errors->at(0);
        EXPECT_EQ(results[0]->errorType, SectionInvalidCause::ALL_TD_IN_ZL);
        EXPECT_EQ(e.errorType, SectionInvalidCause::ALL_TD_IN_ZL);
        EXPECT_EQ(e.objectIds, ObjectIds{});
        EXPECT_EQ(lineOf(e), 5);
        EXPECT_EQ(e.personId, 7);
    }
}

// 1.15: a SNILS of eleven zeros, reported with the person or, in the older formats, the ИНН only.
TEST(SzvTdBlockRules, ZeroSnils) {
    // The number must be exactly eleven zeros: ten zeros and eleven digits ending in 1 both pass.
    // What the error names falls back in steps, from person to ИНН to empty texts.
    const struct {
        const char* name;
        std::string snils;
        bool withPerson;
        std::optional<std::string> inn;
        int errors;
        // Null in the passing rows; the loop leaves them before these fields are read.
        const char* objectName;
        const char* objectValue;
    } cases[] = {
        {"zeros with the person", "00000000000", true, std::nullopt, 1, "СНИЛС, ФИО", "000-000-000 00, Иванов Иван"},
        {"zeros with the ИНН", "00000000000", false, "770000000000", 1, "ИНН", "770000000000"},
        {"zeros without person or ИНН", "00000000000", false, std::nullopt, 1, "", ""},
        {"one other digit", "00000000001", true, std::nullopt, 0, nullptr, nullptr},
        {"ten zeros", "0000000000", true, std::nullopt, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The person has the zero number in the passing rows too, which shows that the rule judges
        // the object's text and not the person's SNILS. In the failing row with a person it
        // supplies the shown value 000-000-000 00.
        const PersonPtr p = c.withPerson ? person("00000000000") : nullptr;
        Efs_szvTd_1_15_Validator rule{info(), vo(c.snils, 3, true), p, c.inn};
        const auto results = rule.validate();
        ASSERT_EQ(errorCount(results), c.errors) << c.name;
        if (!c.errors) continue;
        const auto& e = results[0]->errors->at(0);
        EXPECT_EQ(e.errorType, SectionInvalidCause::ZL) << c.name;
        EXPECT_EQ(e.objectIds, ObjectIds{}) << c.name;
        EXPECT_EQ(lineOf(e), 3) << c.name;
        EXPECT_EQ(e.objectName, c.objectName) << c.name;
        EXPECT_EQ(e.objectValue, c.objectValue) << c.name;
        EXPECT_EQ(e.personId.has_value(), c.withPerson) << c.name;
    }
}

// 1.23: a submitted statement carries its date; one error for the block however many lack it.
TEST(SzvTdBlockRules, SubmittedStatementHasItsDate) {
    using mirt::model::StatementStatusTypeEfsTd;
    auto statement = [](StatementStatusTypeEfsTd status, bool dated) {
        return make<StatementStatusEfsTd>(StatementStatusEfsTd{
            .date = dated ? std::optional(makeDate(2025, 1, 9)) : std::nullopt, .statementStatusTypeEfsTd = status});
    };
    const auto submitted = StatementStatusTypeEfsTd::SUBMITTED, cancelled = StatementStatusTypeEfsTd::CANCELLED;
    // The rule applies as soon as one statement is submitted, and only submitted ones need a date:
    // an undated cancelled one alone gives kNone, beside a dated submitted one it gives 0. Two
    // undated submitted ones still make one error, not two.
    const struct {
        const char* name;
        Ref<StatementStatusEfsTd> continuation, provide;
        int errors;
    } cases[] = {
        {"only a cancelled one without date", statement(cancelled, false), nullptr, kNone},
        {"no statement", nullptr, nullptr, kNone},
        {"submitted with date", nullptr, statement(submitted, true), 0},
        {"both submitted without date", statement(submitted, false), statement(submitted, false), 1},
        {"one dated, one not", statement(submitted, true), statement(submitted, false), 1},
        {"undated cancelled beside a dated submitted", statement(cancelled, false), statement(submitted, true), 0},
    };
    for (const auto& c : cases) {
        // Filled by position, so the field order of the record decides which statement is which.
        // The block exists even with both pointers null, so the row without statements tests an
        // empty block, not a missing one.
        const auto block = make<StatementStatusBlockEfsTd>(StatementStatusBlockEfsTd{c.continuation, c.provide});
        Efs_szvTd_1_23_Validator rule{info(), vo(block, 4), person()};
        const auto results = rule.validate();
        ASSERT_EQ(errorCount(results), c.errors) << c.name;
        // Compares with 1 because this table has kNone rows: -1 would count as true in a plain
        // test.
        if (c.errors != 1) continue;
        const auto& e = results[0]->errors->at(0);
        EXPECT_EQ(e.errorType, SectionInvalidCause::TD_STATEMENT) << c.name;
        EXPECT_EQ(lineOf(e), 4) << c.name;
        EXPECT_EQ(e.personId, 7) << c.name;
    }
}

}  // namespace
