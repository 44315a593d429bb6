#include <gtest/gtest.h>

#include "rules/staj/StajRuleTestSupport.h"
#include "rules/staj/SzvStajEntryValidators.h"
#include "rules/staj/SzvStajPeriodValidators.h"

namespace {

using namespace staj_test;
using namespace mirt::rules::staj;
using Staj = mirt::rules::framework::EfsSzvStajValidationInfos;

// One line rule over the value object the assembly gives it (line 30); an absent part gives
// no rule, as in the assembly (-2).
ValidationResults runLineRule(const std::string& rule, const Ref<Efs1ExperienceInfo>& e, bool& made) {
    // Starts as true and is cleared only by the guards below, so the caller can tell a rule that
    // was not built from one that ran and gave no result. The reference taken next is not tested
    // here, so each branch that uses it must test it before following it. The line itself is
    // followed without a test and must not be null.
    made = true;
    const auto& vl = e->vForDnp;
    const auto p = person();
    if (rule == "1.5") {
        // The comma expression clears the flag first and then yields the empty results as the
        // return value. The other guards use the same form.
        if (!e->tu) return made = false, ValidationResults{};
        return Efs_szvStaj_1_5_Validator(info(), vo(e->tu, 30), p, 55).validate();
    }
    // This rule gets the whole line as well as the wrapped value, because its verdict also depends
    // on other parts of the line. It is also built with other arguments than 1.5: a 20 goes to
    // info and nullopt stands where 1.5 passes 55. isPlain has to list the rules built this way.
    if (rule == "1.6") {
        if (!e->additionalIsType) return made = false, ValidationResults{};
        return Efs_szvStaj_1_6_Validator(info("К", 20), vo(*e->additionalIsType, 30), e, p, std::nullopt).validate();
    }
    if (rule == "1.7") {
        if (!vl) return made = false, ValidationResults{};
        return Efs_szvStaj_1_7_Validator(info(), vo(vl, 30), p, 55).validate();
    }
    // All three need the hours element and share one guard. Основание is not part of that guard:
    // it is passed on even when absent, so hours without Основание still build the rule, and the
    // rows expect -1 there, not -2.
    if (rule == "1.10" || rule == "1.11" || rule == "1.14") {
        if (!vl || !vl->periodInHours) return made = false, ValidationResults{};
        const auto hours = vo(vl->periodInHours, 30);
        if (rule == "1.10") return Efs_szvStaj_1_10_Validator(info(), hours, vl->vlForDnpType, p, 55).validate();
        if (rule == "1.11") return Efs_szvStaj_1_11_Validator(info(), hours, vl->vlForDnpType, p, 55).validate();
        return Efs_szvStaj_1_14_Validator(info(), hours, vl, p, 55).validate();
    }
    // Only the presence of the calendar element counts, not its numbers: 0 months and 0 days still
    // build the rule, and beside ТУ that row expects an error.
    if (rule == "1.13") {
        if (!e->is || !e->is->periodCalendarUnder12) return made = false, ValidationResults{};
        return Efs_szvStaj_1_13_Validator(info(), vo(e->is->periodCalendarUnder12, 30), e, p, 55).validate();
    }
    // The share is dereferenced right after the guard, so the guard has to stay in front of it. A
    // line without a share gives -2 for all three ids, whatever its Основание.
    if (rule == "1.15" || rule == "1.16" || rule == "1.17") {
        if (!vl || !vl->bidShare) return made = false, ValidationResults{};
        const auto share = vo(*vl->bidShare, 30);
        if (rule == "1.15") return Efs_szvStaj_1_15_Validator(info("К", 20), share, vl, p, std::nullopt).validate();
        if (rule == "1.16") return Efs_szvStaj_1_16_Validator(info("К", 20), share, vl, p, std::nullopt).validate();
        return Efs_szvStaj_1_17_Validator(info(), share, vl, p, 55).validate();
    }
    // Here the wrapped object is Основание, not the share. A missing share therefore does not stop
    // the rule from being built: 27-ПД without a share is an error under 1.18, while 27-СМ without
    // a share is -2 under 1.17.
    if (rule == "1.18" || rule == "1.19") {
        if (!vl || !vl->vlForDnpType) return made = false, ValidationResults{};
        const auto grounds = vo(*vl->vlForDnpType, 30);
        if (rule == "1.18") return Efs_szvStaj_1_18_Validator(info(), grounds, vl, p, 55).validate();
        return Efs_szvStaj_1_19_Validator(info(), grounds, vl, p, 55).validate();
    }
    if (rule == "1.47") {
        if (!e->sout) return made = false, ValidationResults{};
        return Efs_szvStaj_1_47_Validator(info(), vo(e->sout, 30), p, 55).validate();
    }
    // From here on the rules take the whole line, so the flag stays true and a part that is
    // missing has to be handled by the rule itself. The line with ТУ and no ДопСведенияИС shows
    // the difference: -2 under 1.6 but -1 under 1.8.
    const auto entry = vo(e, 30);
// Each rule is a class of its own, so the id has to be matched to a type at compile time. The
// macro expands to one such test and return, and relies on the local names rule, entry and p. Only
// rules that take the whole line and the 55 fit it; 1.40 takes other arguments and is written out
// after it.
#define MIRT_LINE(code, Rule) \
    if (rule == code) return Rule(info(), entry, p, 55).validate();
    MIRT_LINE("1.8", Efs_szvStaj_1_8_Validator)
    MIRT_LINE("1.20", Efs_szvStaj_1_20_Validator)
    MIRT_LINE("1.21", Efs_szvStaj_1_21_Validator)
    MIRT_LINE("1.22", Efs_szvStaj_1_22_Validator)
    MIRT_LINE("1.23", Efs_szvStaj_1_23_Validator)
    MIRT_LINE("1.24", Efs_szvStaj_1_24_Validator)
    MIRT_LINE("1.25", Efs_szvStaj_1_25_Validator)
    MIRT_LINE("1.26", Efs_szvStaj_1_26_Validator)
    MIRT_LINE("1.27", Efs_szvStaj_1_27_Validator)
    MIRT_LINE("1.28", Efs_szvStaj_1_28_Validator)
    MIRT_LINE("1.29", Efs_szvStaj_1_29_Validator)
    MIRT_LINE("1.30", Efs_szvStaj_1_30_Validator)
    MIRT_LINE("1.31", Efs_szvStaj_1_31_Validator)
    MIRT_LINE("1.33", Efs_szvStaj_1_33_Validator)
    MIRT_LINE("1.39", Efs_szvStaj_1_39_Validator)
    MIRT_LINE("1.41", Efs_szvStaj_1_41_Validator)
#undef MIRT_LINE
    if (rule == "1.40") return Efs_szvStaj_1_40_Validator(info("К", 20), entry, p, std::nullopt).validate();
    // Reached when no branch knows the id. The flag is still true here, so without this failure a
    // mistyped id could pass for a rule that ran and gave no result.
    ADD_FAILURE() << rule;
    return {};
}

// Must name the same rules that runLineRule builds with 20 and nullopt, since runRows chooses its
// error checks by it. A rule added to one place and not to the other is checked against the wrong
// kind of result.
bool isPlain(const std::string& rule) { return rule == "1.6" || rule == "1.15" || rule == "1.16" || rule == "1.40"; }

// The rule id selects both the branch in runLineRule and, through isPlain, the checks made on an
// error. The name goes only into the failure message, together with the id, so a failing row can
// be found in its table.
struct Row {
    const char* rule;
    const char* name;
    L line;
    int expected;  // -2 no rule made, -1 no result, 0 pass, 1 error
};

// Checks the rows in order and stops at the first one whose outcome differs. It returns void
// because ASSERT_EQ may only be used in a function that does.
void runRows(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
        const std::string name = std::string(row.rule) + ": " + row.name;
        bool made = false;
        const auto r = runLineRule(row.rule, line(row.line), made);
        // Settled before the results are looked at, since nothing was validated. A row that
        // expected anything but -2 fails here, and the loop goes on with the next row.
        if (!made) {
            EXPECT_EQ(row.expected, -2) << name;
            continue;
        }
        // A mismatch must leave the function, because the code below indexes the first result and
        // its first error, which need not exist then. ASSERT_EQ leaves only runRows: the calling
        // test carries on with whatever follows its call.
        ASSERT_EQ(outcome(r), row.expected) << name;
        if (row.expected != 1) continue;
        const auto& e = r[0]->errors->at(0);
        // 30 is the position runLineRule gives to whichever part it wraps, so this holds for a
        // rule on the hours or the share just as for one on the whole line.
        EXPECT_EQ(lineOf(e), 30) << name;
        EXPECT_FALSE(e.expectedValue) << name;
        EXPECT_EQ(e.objectName, "СНИЛС, ФИО") << name;
        // The two kinds of rule show their origin differently: the plain ones by the 20 handed to
        // info, the others by the section cause and the 55 handed to the validator.
        if (isPlain(row.rule)) {
            EXPECT_FALSE(r[0]->isSection()) << name;
            EXPECT_EQ(e.resultCode, 20) << name;
        } else {
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::STAJ) << name;
            EXPECT_EQ(e.objectIds, ObjectIds{55}) << name;
        }
    }
}

// A code that a rule does not cover gives -1, not 0: СЕЛО without a coefficient is no result under
// 1.5, while РКС without one is an error. Presence is tested, not value, so a coefficient of "0"
// satisfies 1.5. For 1.6 the ДЛОТПУСК rows take away one companion at a time, first ВЛ and then
// the position, and either loss is an error.
TEST(SzvStajLineRules, CompanionsOfCodes) {
    runRows({
        {"1.5", "РКС without a coefficient", {.tu = "РКС"}, 1},
        {"1.5", "МКС-РКСР with a coefficient", {.tu = "МКС-РКСР", .coefficient = "1.4"}, 0},
        {"1.5", "СЕЛО without a coefficient", {.tu = "СЕЛО"}, -1},
        {"1.5", "Ч31 without a coefficient", {.tu = "Ч31"}, -1},
        {"1.5", "zero coefficient counts as given", {.tu = "ОКУ", .coefficient = "0"}, 0},
        {"1.7", "27-ПД without a rate share", {.vl = "27-ПД"}, 1},
        {"1.7", "27-ГДХР without a rate share", {.vl = "27-ГДХР"}, -1},
        {"1.7", "27-СМ with a rate share", {.vl = "27-СМ", .share = "0.5"}, 0},
        {"1.6",
         "ДЛОТПУСК with ОУТ position and ВЛ Основание",
         {.out = "27-1", .position = "1010100а", .add = "ДЛОТПУСК", .vl = "27-11ГР"},
         0},
        {"1.6", "ДЛОТПУСК without ВЛ", {.out = "27-1", .position = "1010100а", .add = "ДЛОТПУСК"}, 1},
        {"1.6", "ДЛОТПУСК with ОУТ lacking its position", {.out = "27-1", .add = "ДЛОТПУСК", .vl = "27-11ГР"}, 1},
        {"1.6", "ДЕТИ", {.add = "ДЕТИ"}, -1},
        {"1.6", "no ДопСведенияИС", {.tu = "МКС"}, -2},
        {"1.8", "ДЕТИПРЛ beside ТУ", {.tu = "МКС", .add = "ДЕТИПРЛ"}, 1},
        {"1.8", "ДЕТИПРЛ alone", {.add = "ДЕТИПРЛ"}, 0},
        {"1.8", "ДЕТИ beside ТУ", {.tu = "МКС", .add = "ДЕТИ"}, -1},
        {"1.8", "no ДопСведенияИС", {.tu = "МКС"}, -1},
    });
}

// Under 1.10 minutes left out are not the same as zero minutes: 0 h 0 min is an error, but 0 h
// with no minutes passes. Under 1.11 НОРМСП takes whole hours only: 120 h and 120 h 0 min pass,
// 120 h 15 min and minutes alone do not. РЕАКТИВН at 0 h 0 min is run under both ids to show that
// 1.11 covers it and 1.10 does not.
TEST(SzvStajLineRules, HoursOfFlightAndReactiveWork) {
    runRows({
        {"1.10", "САМОЛЕТ 0 h 0 min", {.vl = "САМОЛЕТ", .vlHours = 0, .vlMinutes = 0}, 1},
        {"1.10", "САМОЛЕТ 0 h 30 min", {.vl = "САМОЛЕТ", .vlHours = 0, .vlMinutes = 30}, 0},
        {"1.10", "САМОЛЕТ 0 h, no minutes", {.vl = "САМОЛЕТ", .vlHours = 0}, 0},
        {"1.10", "ЛЕТИСП 0 h 0 min", {.vl = "ЛЕТИСП", .vlHours = 0, .vlMinutes = 0}, 1},
        {"1.10", "ИТСМАВ 0 h 0 min", {.vl = "ИТСМАВ", .vlHours = 0, .vlMinutes = 0}, 1},
        {"1.10", "РЕАКТИВН 0 h 0 min", {.vl = "РЕАКТИВН", .vlHours = 0, .vlMinutes = 0}, -1},
        {"1.11", "РЕАКТИВН 0 h 0 min", {.vl = "РЕАКТИВН", .vlHours = 0, .vlMinutes = 0}, 1},
        {"1.11", "НОРМСП 120 h", {.vl = "НОРМСП", .vlHours = 120}, 0},
        {"1.11", "НОРМСП 120 h 0 min", {.vl = "НОРМСП", .vlHours = 120, .vlMinutes = 0}, 0},
        {"1.11", "НОРМСП 120 h 15 min", {.vl = "НОРМСП", .vlHours = 120, .vlMinutes = 15}, 1},
        {"1.11", "НОРМСП minutes only", {.vl = "НОРМСП", .vlMinutes = 10}, 1},
        {"1.11", "НОРМСП 1 h", {.vl = "НОРМСП", .vlHours = 1}, 0},
        {"1.10", "hours without Основание", {.vlHours = 0, .vlMinutes = 0}, -1},
        {"1.11", "hours without Основание", {.vlHours = 0, .vlMinutes = 0}, -1},
        {"1.11", "no hours", {.vl = "НОРМСП", .share = "1"}, -2},
    });
}

// Shares are compared as numbers, not as text: "1" and "1.00" both pass 1.15 and "1.01" is just
// over the limit. For 1.18 the hours beside a share must be whole, so 100 h 0 min passes and 100 h
// 30 min fails. A missing Основание is treated differently by neighbouring rules: hours without it
// give -1 under 1.14, a share without it gives an error under 1.16.
TEST(SzvStajLineRules, ElementsThatMayStandTogether) {
    runRows({
        {"1.13", "zeros beside ТУ", {.tu = "МКС", .isMonths = 0, .isDays = 0}, 1},
        {"1.13", "3 months with УИК104", {.ground = "УИК104", .isMonths = 3}, 0},
        {"1.13", "3 months with СЕЗОН alone", {.ground = "СЕЗОН", .isMonths = 3}, 1},
        {"1.13", "5 days beside ОУТ", {.out = "27-4", .isDays = 5}, 0},
        {"1.14", "hours under 27-ПДРК", {.vl = "27-ПДРК", .vlHours = 10}, 0},
        {"1.14", "hours under 27-СМ", {.vl = "27-СМ", .vlHours = 10}, 1},
        {"1.14", "hours without Основание", {.vlHours = 10}, -1},
        {"1.15", "27-ПД share 1", {.vl = "27-ПД", .share = "1"}, 0},
        {"1.15", "27-ПД share 1.00", {.vl = "27-ПД", .share = "1.00"}, 0},
        {"1.15", "27-ПД share 1.01", {.vl = "27-ПД", .share = "1.01"}, 1},
        {"1.15", "27-ПДРК share 1.5", {.vl = "27-ПДРК", .share = "1.5"}, -1},
        {"1.16", "share without Основание", {.share = "0.5"}, 1},
        {"1.16", "share under 27-ПДРК", {.vl = "27-ПДРК", .share = "0.5"}, 0},
        {"1.16", "share under САМОЛЕТ", {.vl = "САМОЛЕТ", .share = "0.5"}, 1},
        {"1.17", "27-ГД with share and hours", {.vl = "27-ГД", .share = "1", .vlHours = 5}, 1},
        {"1.17", "27-ГД with share alone", {.vl = "27-ГД", .share = "1"}, 0},
        {"1.17", "27-СМ without share", {.vl = "27-СМ"}, -2},
        {"1.18", "27-ПД share, 100 h 0 min", {.vl = "27-ПД", .share = "1", .vlHours = 100, .vlMinutes = 0}, 0},
        {"1.18", "27-ПД share, 100 h 30 min", {.vl = "27-ПД", .share = "1", .vlHours = 100, .vlMinutes = 30}, 1},
        {"1.18", "27-ПД share, hours without minutes", {.vl = "27-ПД", .share = "1", .vlHours = 100}, 0},
        {"1.18", "27-ПД without share", {.vl = "27-ПД"}, 1},
        {"1.18", "27-ПД share and calendar", {.vl = "27-ПД", .share = "1", .vlMonths = 2}, 1},
        {"1.19", "27-ПДРК share, 100 h 30 min", {.vl = "27-ПДРК", .share = "1", .vlHours = 100, .vlMinutes = 30}, 1},
        {"1.19", "27-ПД", {.vl = "27-ПД"}, -1},
        {"1.20", "ТВОРЧ15 alone", {.vl = "ТВОРЧ15"}, 0},
        {"1.20", "ТВОРЧ15 with share", {.vl = "ТВОРЧ15", .share = "1"}, 1},
        {"1.20", "no ВЛ", {.tu = "МКС"}, -1},
        {"1.21", "САМОЛЕТ with hours", {.vl = "САМОЛЕТ", .vlHours = 30}, 0},
        {"1.21", "САМОЛЕТ without hours", {.vl = "САМОЛЕТ"}, 1},
        {"1.21", "САМОЛЕТ with hours and share", {.vl = "САМОЛЕТ", .share = "1", .vlHours = 30}, 1},
        {"1.21", "РЕАКТИВН", {.vl = "РЕАКТИВН", .vlHours = 30}, -1},
    });
}

// Rule 1.22 gives a result only when ОУТ stands beside a ВЛ that has content; an empty ВЛ element
// gives -1, but a share without Основание is an error. Some positions match as a prefix and some
// only in full: 1010100г-12345 passes and 1010100б-12345 does not. Case is ignored for the
// Cyrillic letter, but the Latin "a" row must keep its Latin letter. It looks the same as the
// Cyrillic one, so retyping it would change what is tested.
TEST(SzvStajLineRules, OutAndVlCombinations) {
    runRows({
        {"1.22", "ОУТ without ВЛ", {.out = "27-1", .position = "1010100а"}, -1},
        {"1.22", "ВЛ without ОУТ", {.vl = "27-11ВП"}, -1},
        {"1.22", "empty ВЛ element", {.out = "27-1", .position = "1010100а", .emptyVl = true}, -1},
        {"1.22", "capital Cyrillic А, 27-11ВП", {.out = "27-1", .position = "1010100А", .vl = "27-11ВП"}, 0},
        {"1.22", "Latin a does not match", {.out = "27-1", .position = "1010100a", .vl = "27-11ВП"}, 1},
        {"1.22", "1010100б with 27-11ВП", {.out = "27-1", .position = "1010100б", .vl = "27-11ВП"}, 1},
        {"1.22", "1010100г prefix with 27-11ГР", {.out = "27-1", .position = "1010100г-12345", .vl = "27-11ГР"}, 0},
        {"1.22", "1010100б is exact only", {.out = "27-1", .position = "1010100б-12345", .vl = "27-11ГР"}, 1},
        {"1.22", "2260000б with 27-СМХР", {.out = "27-2", .position = "2260000б", .vl = "27-СМХР"}, 0},
        {"1.22", "2260000з with 27-СМХР", {.out = "27-2", .position = "2260000з", .vl = "27-СМХР"}, 1},
        {"1.22", "27-9 with 27-12 and no position", {.out = "27-9", .vl = "27-12"}, 0},
        {"1.22", "27-9 with 27-ГД", {.out = "27-9", .vl = "27-ГД"}, 1},
        {"1.22", "27-ОС with 27-ПДРК", {.out = "27-ОС", .vl = "27-ПДРК"}, 0},
        {"1.22", "27-ОС with 27-12", {.out = "27-ОС", .vl = "27-12"}, 1},
        {"1.22", "27-3 with any ВЛ", {.out = "27-3", .position = "1010100а", .vl = "27-11ГР"}, 1},
        {"1.22", "12003000-17541 with 27-14", {.out = "27-1", .position = "12003000-17541", .vl = "27-14"}, 0},
        {"1.22", "12003000-17541 with 27-12", {.out = "27-1", .position = "12003000-17541", .vl = "27-12"}, 1},
        {"1.22", "27-1 without position", {.out = "27-1", .vl = "27-11ГР"}, 1},
        {"1.22", "share without Основание", {.out = "27-1", .position = "1010100а", .share = "1"}, 1},
        {"1.22", "12300000 prefix with 27-ГДХР", {.out = "27-1", .position = "12300000-1", .vl = "27-ГДХР"}, 0},
        {"1.22", "1200200а prefix with 27-12", {.out = "27-1", .position = "1200200а-5", .vl = "27-12"}, 0},
        {"1.22", "22417010 prefix with 27-12", {.out = "27-2", .position = "22417010-1", .vl = "27-12"}, 0},
        {"1.22", "2010100а with 27-11ГР", {.out = "27-2", .position = "2010100а", .vl = "27-11ГР"}, 0},
        {"1.22", "1010100е with 27-СМ", {.out = "27-1", .position = "1010100е", .vl = "27-СМ"}, 0},
    });
}

// The limits are tested from both sides: under 1.23 position 12100000-11465 is an error and
// 12100000-11466 passes. An empty ВЛ counts as present here, unlike under 1.22. A missing position
// also differs by rule: 27-1 without one gives -1 under 1.30, 27-2 without one is an error under
// 1.31. The made-up positions 1999 and 2999 show that the leading digit is enough, while
// 1010300Б-20001 is accepted under 27-2 although it starts with 1.
TEST(SzvStajLineRules, ListPositions) {
    runRows({
        {"1.23", "СЕЗОН alone", {.ground = "СЕЗОН"}, 0},
        {"1.23", "СЕЗОН beside an empty ВЛ", {.ground = "СЕЗОН", .emptyVl = true}, 1},
        {"1.23", "СЕЗОН at 12100000-11465", {.out = "27-1", .position = "12100000-11465", .ground = "СЕЗОН"}, 1},
        {"1.23", "СЕЗОН at 12100000-11466", {.out = "27-1", .position = "12100000-11466", .ground = "СЕЗОН"}, 0},
        {"1.23", "СЕЗОН at 1200200А-1", {.out = "27-1", .position = "1200200А-1", .ground = "СЕЗОН"}, 0},
        {"1.23", "СЕЗОН with 27-2 at 2241", {.out = "27-2", .position = "22410000", .ground = "СЕЗОН"}, 0},
        {"1.23", "СЕЗОН with 27-2 at 2210", {.out = "27-2", .position = "22100000", .ground = "СЕЗОН"}, 1},
        {"1.23", "СЕЗОН with 27-2 without position", {.out = "27-2", .ground = "СЕЗОН"}, 1},
        {"1.23", "СЕЗОН with 27-6", {.out = "27-6", .position = "x", .ground = "СЕЗОН"}, 0},
        {"1.23", "СЕЗОН with 27-10", {.out = "27-10", .ground = "СЕЗОН"}, 1},
        {"1.23", "ИС without Основание", {.isMonths = 2}, -1},
        {"1.24", "12100000-11465 without ИС", {.out = "27-1", .position = "12100000-11465"}, 1},
        {"1.24", "12100000-11465 with ВОДОЛАЗ", {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ"}, 0},
        {"1.24", "the same position under 27-2", {.out = "27-2", .position = "12100000-11465"}, -1},
        {"1.25",
         "diver with hours",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .isHours = 5},
         -1},
        {"1.25",
         "diver with ВАХТА",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .add = "ВАХТА"},
         0},
        {"1.25",
         "diver with ДЕТИ",
         {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ", .add = "ДЕТИ"},
         1},
        {"1.25", "diver without ДопСведенияИС", {.out = "27-1", .position = "12100000-11465", .ground = "ВОДОЛАЗ"}, 1},
        {"1.26", "under 27-2 with 27-14", {.out = "27-2", .position = "12003000-17541", .vl = "27-14"}, 1},
        {"1.26", "under 27-1 without ВЛ", {.out = "27-1", .position = "12003000-17541"}, 1},
        {"1.26", "under 27-1 with 27-14", {.out = "27-1", .position = "12003000-17541", .vl = "27-14"}, 0},
        {"1.26", "another position", {.out = "27-1", .position = "12003000-17542"}, -1},
        {"1.30", "27-1 without position", {.out = "27-1"}, -1},
        {"1.30", "27-1 at 2010100а", {.out = "27-1", .position = "2010100а"}, 1},
        {"1.30", "27-1 at 1xxx", {.out = "27-1", .position = "1999"}, 0},
        {"1.31", "27-2 without position", {.out = "27-2"}, 1},
        {"1.31", "27-2 at 1010300Б-20001", {.out = "27-2", .position = "1010300Б-20001"}, 0},
        {"1.31", "27-2 at 1010300а", {.out = "27-2", .position = "1010300а"}, 1},
        {"1.31", "27-2 at 2xxx", {.out = "27-2", .position = "2999"}, 0},
        {"1.31", "27-1", {.out = "27-1", .position = "2999"}, -1},
    });
}

// The НЕОПЛ line is run under two ids because it breaks both: ТУ is what 1.27 objects to and ОУТ
// is what 1.28 objects to, since ДЕТИ with ТУ alone passes 1.28. The coefficient limit of 1.33 is
// inclusive, so 2.00 passes and 2.01 fails. Under 1.29 an ИС without Основание gives no result,
// while under 1.28 an ИС is an error even with Основание БЕЗР.
TEST(SzvStajLineRules, AdditionalInformationAndCoefficient) {
    runRows({
        {"1.27", "ЧАЭС with ТУ", {.tu = "МКС", .add = "ЧАЭС"}, 1},
        {"1.27", "ЧАЭС without ТУ", {.add = "ЧАЭС"}, 0},
        {"1.27", "ДЕТИ with ТУ", {.tu = "МКС", .add = "ДЕТИ"}, -1},
        {"1.27", "no ДопСведенияИС", {.tu = "МКС"}, -1},
        {"1.28", "ДЕТИ with ТУ only", {.tu = "МКС", .add = "ДЕТИ"}, 0},
        {"1.28", "ДЕТИ with ОУТ", {.out = "27-1", .add = "ДЕТИ"}, 1},
        {"1.28", "ДЕТИ with ИС", {.ground = "СЕЗОН", .add = "ДЕТИ"}, 1},
        {"1.28", "ДЕТИ with an empty ВЛ", {.add = "ДЕТИ", .emptyVl = true}, 1},
        {"1.28", "ДЕТИ with an ИС of Основание БЕЗР", {.ground = "БЕЗР", .add = "ДЕТИ"}, 1},
        {"1.27", "НЕОПЛ with ТУ and ОУТ", {.out = "27-1", .tu = "МКС", .add = "НЕОПЛ"}, 1},
        {"1.28", "НЕОПЛ with ТУ and ОУТ", {.out = "27-1", .tu = "МКС", .add = "НЕОПЛ"}, 1},
        {"1.29", "КВАЛИФОБ with СЕЗОН", {.ground = "СЕЗОН", .add = "КВАЛИФОБ"}, 1},
        {"1.29", "КВАЛИФОБ with ПОЛЕ", {.ground = "ПОЛЕ", .add = "КВАЛИФОБ"}, 0},
        {"1.29", "КВАЛИФОБ with ИС without Основание", {.add = "КВАЛИФОБ", .isMonths = 1}, -1},
        {"1.33", "coefficient 2.00", {.tu = "РКС", .coefficient = "2.00"}, 0},
        {"1.33", "coefficient 2.01", {.tu = "РКС", .coefficient = "2.01"}, 1},
        {"1.33", "coefficient 1.5", {.tu = "РКС", .coefficient = "1.5"}, 0},
        {"1.33", "no coefficient", {.tu = "РКС"}, -1},
    });
}

// 1.40 and 1.41 look alike but differ on ТУ: ДОГОВОР with МКС passes, ВОЕНСЛ with the same code is
// an error. СОУТ alone breaks neither of them. For 1.40 an ИС counts even without Основание, so
// one hour beside НЕОПЛАВТ is enough for an error.
TEST(SzvStajLineRules, LineContent) {
    runRows({
        {"1.39", "ДЕТИ with РКС", {.tu = "РКС", .add = "ДЕТИ"}, 1},
        {"1.39", "ДЕТИ with СЕЛО", {.tu = "СЕЛО", .add = "ДЕТИ"}, 0},
        {"1.39", "ДЕТИ with ОКУ", {.tu = "ОКУ", .add = "ДЕТИ"}, 0},
        {"1.39", "ДЕТИ with РКСМ", {.tu = "РКСМ", .add = "ДЕТИ"}, 0},
        {"1.39", "ДЕТИ without ТУ", {.add = "ДЕТИ"}, -1},
        {"1.39", "ДЛДЕТИ with МКС", {.tu = "МКС", .add = "ДЛДЕТИ"}, -1},
        {"1.40", "ДОГОВОР alone", {.add = "ДОГОВОР"}, 0},
        {"1.40", "ДОГОВОР with МКС", {.tu = "МКС", .add = "ДОГОВОР"}, 0},
        {"1.40", "ДОГОВОР with ОКУ", {.tu = "ОКУ", .add = "ДОГОВОР"}, 0},
        {"1.40", "НЕОПЛДОГ with РКСМ", {.tu = "РКСМ", .add = "НЕОПЛДОГ"}, 1},
        {"1.40", "НЕОПЛАВТ with ИС without Основание", {.add = "НЕОПЛАВТ", .isHours = 1}, 1},
        {"1.40", "НЕОПЛАВТ with an ИС of Основание БЕЗР", {.ground = "БЕЗР", .add = "НЕОПЛАВТ"}, 1},
        {"1.40", "ДОГОВОР with ОУТ", {.out = "27-1", .add = "ДОГОВОР"}, 1},
        {"1.40", "ДОГОВОР with СОУТ only", {.add = "ДОГОВОР", .sout = true}, 0},
        {"1.41", "ВОЕНСЛ alone", {.add = "ВОЕНСЛ"}, 0},
        {"1.41", "ВОЕНСЛ with ТУ", {.tu = "МКС", .add = "ВОЕНСЛ"}, 1},
        {"1.41", "ВОЕНСЛ with ОУТ", {.out = "27-1", .add = "ВОЕНСЛ"}, 1},
        {"1.41", "ВОЕНСЛ with ВЛ", {.add = "ВОЕНСЛ", .vl = "27-12"}, 1},
        {"1.41", "ВОЕНСЛ with an ИС of Основание БЕЗР", {.ground = "БЕЗР", .add = "ВОЕНСЛ"}, 1},
        {"1.41", "ВОЕНСЛ with СОУТ only", {.add = "ВОЕНСЛ", .sout = true}, 0},
        {"1.41", "no ДопСведенияИС", {.tu = "МКС"}, -1},
        {"1.40", "no ДопСведенияИС", {.tu = "МКС"}, -1},
        {"1.47", "no СОУТ", {.tu = "МКС"}, -2},
    });
    // The rows above set СОУТ only as a flag, so its two texts are set here directly. The rule
    // fails when exactly one of them is given, which the calls below show from each side. The
    // lambda always builds the element, so the outcome is never that of a rule not made.
    const auto soutRule = [](std::optional<std::string> number, std::optional<std::string> code) {
        return outcome(
            Efs_szvStaj_1_47_Validator(info(), vo(make<Sout>(Sout{number, code}), 30), person(), 55).validate());
    };
    EXPECT_EQ(soutRule("1", std::nullopt), 1);
    EXPECT_EQ(soutRule(std::nullopt, "3.1"), 1);
    EXPECT_EQ(soutRule("1", "3.1"), 0);
    // An element with neither text passes. That differs from a line with no СОУТ at all, for which
    // the last row above expects -2.
    EXPECT_EQ(soutRule(std::nullopt, std::nullopt), 0);
    EXPECT_EQ(soutRule("", std::nullopt), 1);  // an empty text counts as given
}

// The leading line of a period: value the period at line 40.
TEST(SzvStajLineRules, LeadingLineOfAPeriod) {
    const struct {
        const char* rule;
        const char* name;
        // Order matters, since the first entry is the leading line. With МКС first and 27-СМ
        // second, 1.35 gives no result, because the first has no ВЛ.
        std::vector<L> lines;
        // Same codes as in Row, but without -2: the period is always there, so the rule is always
        // made.
        int expected;
    } rows[] = {
        {"1.34", "single line", {{.out = "27-1"}}, -1},
        {"1.34", "27-1 then 27-2", {{.out = "27-1"}, {.out = "27-2"}}, 0},
        {"1.34", "27-1 then 27-5", {{.out = "27-1"}, {.out = "27-5"}}, 1},
        {"1.34", "27-1 then no ОУТ", {{.out = "27-1"}, {.tu = "МКС"}}, 1},
        {"1.34", "27-4 with ИС Основание", {{.out = "27-4", .ground = "СЕЗОН"}, {.tu = "МКС"}}, -1},
        {"1.34", "27-4 with ИС without Основание", {{.out = "27-4", .isMonths = 1}, {.tu = "МКС"}}, 1},
        {"1.34", "27-3 first", {{.out = "27-3"}, {.tu = "МКС"}}, -1},
        {"1.34",
         "exempt 27-2 at 23307000-17541 with СЕЛО",
         {{.out = "27-2", .position = "23307000-17541", .tu = "СЕЛО"}, {.out = "27-5"}},
         -1},
        {"1.34",
         "not exempt with РКС",
         {{.out = "27-2", .position = "23307000-17541", .tu = "РКС"}, {.out = "27-5"}},
         1},
        {"1.34", "not exempt without ТУ", {{.out = "27-2", .position = "23307000-17541"}, {.out = "27-5"}}, 1},
        {"1.34",
         "not exempt at 23307000-17542",
         {{.out = "27-2", .position = "23307000-17542", .tu = "СЕЛО"}, {.out = "27-5"}},
         1},
        {"1.34",
         "27-6 is never exempt",
         {{.out = "27-6", .position = "23307000-17541", .tu = "СЕЛО"}, {.out = "27-5"}},
         1},
        {"1.34", "only the third line breaks it", {{.out = "27-9"}, {.out = "27-1"}, {.out = "27-4"}}, 1},
        {"1.35",
         "ЛЕТИСП, then САМОЛЕТ, no Основание, no ВЛ",
         {{.vl = "ЛЕТИСП"}, {.vl = "САМОЛЕТ"}, {.share = "1"}, {.tu = "МКС"}},
         0},
        {"1.35", "ЛЕТИСП then 27-СМ", {{.vl = "ЛЕТИСП"}, {.vl = "27-СМ"}}, 1},
        {"1.35", "first without ВЛ", {{.tu = "МКС"}, {.vl = "27-СМ"}}, -1},
        {"1.35", "first 27-ГД", {{.vl = "27-ГД"}, {.vl = "САМОЛЕТ"}}, -1},
        {"1.36",
         "27-ГДХР, then 27-СМ, no ВЛ, no Основание",
         {{.vl = "27-ГДХР"}, {.vl = "27-СМ"}, {.tu = "МКС"}, {.share = "1"}},
         0},
        {"1.36", "27-ГДХР then ЛЕТИСП", {{.vl = "27-ГДХР"}, {.vl = "ЛЕТИСП"}}, 1},
        {"1.36", "first without ВЛ", {{.tu = "МКС"}, {.vl = "ЛЕТИСП"}}, -1},
    };
    for (const auto& row : rows) {
        const std::string name = std::string(row.rule) + ": " + row.name;
        // The dates are the same for every row, so the outcomes differ only by the lines. The
        // period stands at 40, not at the 30 used for single lines.
        const auto object = vo(period(makeDate(2024, 1, 1), makeDate(2024, 2, 1), row.lines), 40);
        ValidationResults r;
        // The id is a plain character pointer, so it is turned into a string to compare text and
        // not addresses. 1.35 and 1.36 share one rule class and differ only in the code given as
        // the second template argument. The last branch takes any id that is left, so a further id
        // in the table needs its own branch before it.
        if (std::string(row.rule) == "1.34")
            r = Efs_szvStaj_1_34_Validator(info(), object, person(), 55).validate();
        else if (std::string(row.rule) == "1.35")
            r = tableRule<StajLeadingVlRule, Staj::EFS_SZV_STAJ_1_35>(object, person(), 55).validate();
        else
            r = tableRule<StajLeadingVlRule, Staj::EFS_SZV_STAJ_1_36>(object, person(), 55).validate();
        // Unlike in runRows, a mismatch here ends the test itself and the remaining rows are not
        // run. It also protects the indexing below, which needs a result that holds an error.
        ASSERT_EQ(outcome(r), row.expected) << name;
        // The error must point at the period as a whole, even when only a later line breaks the
        // rule, as in the row with 27-9, 27-1 and 27-4.
        if (row.expected == 1) {
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 40) << name;
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{55}) << name;
        }
    }
}

}  // namespace
