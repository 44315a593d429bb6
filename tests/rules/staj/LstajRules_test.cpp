/*
 * Runs the lstaj rules over small hand-described blocks and compares each outcome with a table. A
 * row's L goes through line() into a model block, is wrapped with a line number, and reaches the
 * rule that the row's text key selects; outcome() then reduces the results to -1, 0 or an error
 * count. Line numbers, record ids and result codes are arbitrary markers that the tests look for
 * again in the errors. The second test works one level higher, on a whole period with several
 * blocks plus the person's patronymic.
 */
#include <gtest/gtest.h>

#include "rulegen/RuleTable.h"
#include "rules/staj/StajRuleTestSupport.h"
#include "rules/staj/LstajValidators.h"

namespace {

using namespace staj_test;
using namespace mirt::rules::staj;
using mirt::rules::framework::LstajValidationInfos;

ValidationResults runBlockRule(const std::string& rule, const L& l) {
    const auto object = vo(line(l), 50);
    const auto p = person();
    // This constructor takes the record id before the person, the reverse of the rules below, so
    // it cannot go through the macro.
    if (rule == "1.1") return Efs_lstaj_1_1_Validator(info(), object, 55, p).validate();
// Each use becomes an if that returns, so the object, the person and the id come from the
// enclosing function. The macro is undefined right after its last use to keep it out of the tests.
#define MIRT_BLOCK(code, Rule) \
    if (rule == code) return Rule(info(), object, p, 55).validate();
    MIRT_BLOCK("1.3", Efs_lstaj_1_3_Validator)
    MIRT_BLOCK("1.4", Efs_lstaj_1_4_Validator)
    MIRT_BLOCK("1.14", Efs_lstaj_1_14_Validator)
    MIRT_BLOCK("1.19", Efs_lstaj_1_19_Validator)
    MIRT_BLOCK("1.20", Efs_lstaj_1_20_Validator)
    MIRT_BLOCK("1.33", Efs_lstaj_1_33_Validator)
    MIRT_BLOCK("1.34", Efs_lstaj_1_34_Validator)
#undef MIRT_BLOCK
    if (rule == "1.21") return Efs_lstaj_1_21_Validator(info("К", 20), object, p, std::nullopt).validate();
    // An unknown key returns an empty result, which counts as -1 and would satisfy a row that
    // expects -1. The explicit failure keeps a mistyped key from passing unnoticed.
    ADD_FAILURE() << rule;
    return {};
}

// Several inputs appear under two rules to fix the border between them. ВОДОЛАЗ with ДОГОВОР and
// no ОУТ gives nothing under 1.4 but an error under 1.14; a diver's position with calendar output
// is an error under 1.4 and a pass under 1.14. When such a border moves, both rows need a look.
TEST(LstajBlockRules, PremisesAndPasses) {
    const struct {
        const char* rule;
        const char* name;
        L line;
        // -1 means the premise of the rule is not met, which differs from 0, where the rule
        // applied and found nothing wrong. For 1.33, adding hours to a calendar block moves the
        // outcome from 1 to -1.
        int expected;
    } rows[] = {
        {"1.1", "empty block", {}, 1},
        {"1.1", "only СОУТ", {.sout = true}, 0},
        {"1.1", "only an ИС of Основание БЕЗР, a code without constant", {.ground = "БЕЗР"}, 0},
        {"1.1", "only an empty ВЛ element", {.emptyVl = true}, 0},
        {"1.3", "ПОЛЕ with 27-6", {.out = "27-6", .ground = "ПОЛЕ"}, 0},
        {"1.3", "ПОЛЕ with 27-1", {.out = "27-1", .ground = "ПОЛЕ"}, 1},
        {"1.3", "ПОЛЕ without ОУТ", {.ground = "ПОЛЕ"}, 1},
        {"1.3", "empty block", {}, -1},
        {"1.4", "ВОДОЛАЗ, ДОГОВОР, no ОУТ", {.ground = "ВОДОЛАЗ", .add = "ДОГОВОР"}, -1},
        {"1.14", "ВОДОЛАЗ, ДОГОВОР, no ОУТ", {.ground = "ВОДОЛАЗ", .add = "ДОГОВОР"}, 1},
        {"1.4",
         "diver's position with hours",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .isHours = 100},
         0},
        {"1.14",
         "diver's position with hours",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .isHours = 100},
         0},
        {"1.4",
         "diver's position with calendar output",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .isMonths = 2},
         1},
        {"1.14",
         "diver's position with calendar output",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .isMonths = 2},
         0},
        {"1.14", "ОУТ without position", {.out = "27-1", .ground = "ВОДОЛАЗ", .isHours = 1}, 1},
        {"1.19", "ДЕКРЕТ with ИС hours only", {.add = "ДЕКРЕТ", .isHours = 10}, 0},
        {"1.34", "ДЕКРЕТ with ИС hours only", {.add = "ДЕКРЕТ", .isHours = 10}, 1},
        {"1.19", "ДЕКРЕТ with ВЛ calendar output", {.add = "ДЕКРЕТ", .vlMonths = 1}, 1},
        {"1.19", "ДЕКРЕТ with ИС calendar output", {.add = "ДЕКРЕТ", .isDays = 3}, 1},
        {"1.19", "ДЕТИ", {.add = "ДЕТИ", .isDays = 3}, -1},
        {"1.20", "МЕСЯЦ with only СОУТ", {.add = "МЕСЯЦ", .sout = true}, 1},
        {"1.1", "МЕСЯЦ with only СОУТ", {.add = "МЕСЯЦ", .sout = true}, 0},
        {"1.20", "МЕДНЕТРУД with ТУ", {.tu = "МКС", .add = "МЕДНЕТРУД"}, 0},
        {"1.20", "МЕСЯЦ with an ИС of Основание БЕЗР", {.ground = "БЕЗР", .add = "МЕСЯЦ"}, 0},
        {"1.21", "23307000-17541 with СЕЛО", {.out = "27-2", .position = "23307000-17541", .tu = "СЕЛО"}, 1},
        {"1.21", "23307000-17541 with Ч35", {.out = "27-2", .position = "23307000-17541", .tu = "Ч35"}, 0},
        {"1.21", "23307000-17541 without ТУ", {.out = "27-2", .position = "23307000-17541"}, 1},
        {"1.21", "another position", {.out = "27-2", .position = "23307000-17542"}, -1},
        {"1.33", "calendar only, МКС with coefficient", {.tu = "МКС", .coefficient = "1.2", .isMonths = 2}, 0},
        {"1.33", "calendar only, СЕЛО with coefficient", {.tu = "СЕЛО", .coefficient = "1.2", .isMonths = 2}, 1},
        {"1.33", "calendar only, УИК104", {.ground = "УИК104", .isMonths = 2}, 0},
        {"1.33", "calendar only, ТУ without coefficient", {.tu = "СЕЛО", .isMonths = 2}, 0},
        {"1.33", "calendar only, ОУТ", {.out = "27-4", .isMonths = 2}, 0},
        {"1.33", "calendar and hours", {.tu = "СЕЛО", .coefficient = "1.2", .isHours = 3, .isMonths = 2}, -1},
        {"1.34", "ИС hours without Основание, no ТУ, no ОУТ", {.isHours = 3}, 1},
        {"1.34", "the same with ОУТ", {.out = "27-1", .isHours = 3}, -1},
        {"1.34", "ИС Основание given", {.ground = "СЕЗОН", .isHours = 3}, -1},
        {"1.34", "ТУ Основание given", {.tu = "МКС", .isHours = 3}, -1},
        {"1.34", "ТУ without Основание", {.coefficient = "1.2", .isHours = 3}, 1},
    };
    for (const auto& row : rows) {
        // The same block description occurs under more than one rule, so the key is put in front
        // to make a failure message unambiguous.
        const std::string name = std::string(row.rule) + ": " + row.name;
        const auto r = runBlockRule(row.rule, row.line);
        // ASSERT rather than EXPECT: the lines below read r[0], which does not exist when an
        // expected error is missing.
        ASSERT_EQ(outcome(r), row.expected) << name;
        if (row.expected != 1) continue;
        const auto& e = r[0]->errors->at(0);
        EXPECT_EQ(lineOf(e), 50) << name;
        // Rule 1.21 is built without a record id and with its own info, so its error shows result
        // code 20 and the result is no section. The other rules report a STAJ section that carries
        // the record id.
        if (std::string(row.rule) == "1.21") {
            EXPECT_FALSE(r[0]->isSection()) << name;
            EXPECT_EQ(e.resultCode, 20) << name;
        } else {
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::STAJ) << name;
            EXPECT_EQ(e.objectIds, ObjectIds{55}) << name;
        }
    }
    // An empty block: 1.1 reports it and no other rule of the family applies.
    for (const char* rule : {"1.3", "1.4", "1.14", "1.19", "1.20", "1.21", "1.33", "1.34"})
        EXPECT_EQ(outcome(runBlockRule(rule, {})), -1) << rule;
}

// One class serves two rules, and the mode argument selects the code it looks for: ДЕТИ for 1.9,
// ДЕКРЕТ for 1.10. Without a block of that code there is no result. With one, a patronymic in -ич
// in either case is an error, and another ending, an empty patronymic or none is a pass.
TEST(LstajPatronymicRules, ChildCareAndMaternityPeriods) {
    const auto ich = person("11223344595", "Иванов", "Иван", "Петрович");
    const struct {
        const char* name;
        // A period may hold several blocks. Two with ДЕТИ still give one error, because the
        // finding concerns the person and the period, not each block.
        std::vector<L> lines;
        rule_test::PersonPtr person;
        // The outcome expected in the 1.9 mode; the next field holds the one for 1.10. Each row is
        // run in both modes, which shows that a code triggers its own rule and leaves the other
        // without a result.
        int deti;
        int dekret;
    } rows[] = {
        {"ДЕТИ, patronymic in -ич", {{.add = "ДЕТИ"}}, ich, 1, -1},
        {"ДЕКРЕТ, patronymic in -ич", {{.add = "ДЕКРЕТ"}}, ich, -1, 1},
        {"capitals ИЧ", {{.add = "ДЕТИ"}}, person("11223344595", "ИВАНОВ", "ИВАН", "ПЕТРОВИЧ"), 1, -1},
        {"patronymic in -на", {{.add = "ДЕТИ"}}, person("11223344595", "Иванова", "Анна", "Петровна"), 0, -1},
        {"empty patronymic", {{.add = "ДЕКРЕТ"}}, person("11223344595", "Иванова", "Анна", ""), -1, 0},
        {"no patronymic", {{.add = "ДЕТИ"}}, person(), 0, -1},
        {"two blocks with ДЕТИ: one error", {{.add = "ДЕТИ"}, {.add = "ДЕТИ"}}, ich, 1, -1},
        {"other codes", {{.add = "ДЛДЕТИ"}, {.tu = "МКС"}}, ich, -1, -1},
        {"no blocks", {}, ich, -1, -1},
    };
    for (const auto& row : rows) {
        const auto object = vo(period(makeDate(2024, 1, 1), makeDate(2024, 2, 1), row.lines), 60);
        const auto deti = Efs_lstaj_1_9_Validator(info("ВСЗЛ.ЛСТАЖ.1.9", 10), row.person, object,
                                                  LstajValidationInfos::VSZL_LSTAG_1_9)
                              .validate();
        const auto dekret = Efs_lstaj_1_9_Validator(info("ВСЗЛ.ЛСТАЖ.1.10", 20), row.person, object,
                                                    LstajValidationInfos::VSZL_LSTAG_1_10)
                                .validate();
        ASSERT_EQ(outcome(deti), row.deti) << row.name;
        ASSERT_EQ(outcome(dekret), row.dekret) << row.name;
        // Both results get the same checks through pointers. Comparing the pointer with &deti
        // tells which result code to expect, 10 or 20.
        for (const auto* r : {&deti, &dekret})
            if (outcome(*r) == 1) {
                EXPECT_FALSE((*r)[0]->isSection()) << row.name;
                EXPECT_EQ(lineOf((*r)[0]->errors->at(0)), 60) << row.name;
                EXPECT_EQ((*r)[0]->errors->at(0).resultCode, r == &deti ? 10 : 20) << row.name;
            }
    }
    // A mode the class has no branch for must throw. Construction and validate() both stand inside
    // the try, so the test holds wherever the exception arises, and the failure line is reached
    // only when nothing was thrown.
    try {
        Efs_lstaj_1_9_Validator(info(), ich, vo(period(makeDate(2024, 1, 1), makeDate(2024, 2, 1)), 60),
                                LstajValidationInfos::VSZL_LSTAG_1_2)
            .validate();
        ADD_FAILURE() << "a mode without a case was accepted";
    } catch (const std::invalid_argument& e) {
        // The whole text is compared, including the dotted class path and the code of the rejected
        // mode, so rewording the message breaks this test.
        EXPECT_STREQ(e.what(),
                     "В классе validation.core.validators.validator.efs.lstaj.Efs_lstaj_1_9_Validator отсутствует "
                     "кейс для проверки ВСЗЛ.ЛСТАЖ.1.2");
    }
}

}  // namespace
