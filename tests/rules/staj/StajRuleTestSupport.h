/*
 * Turns flat descriptions in short texts and numbers into the nested model the rules read: line()
 * makes a block, period() collects blocks under two dates, and record() collects periods. A part
 * comes into being when at least one of its own fields is given, so a default L yields a block
 * with nothing in it, and absence can be tested by leaving fields out. Functions are inline
 * because several test sources include the header.
 */
#pragma once

// Builders of service records, periods and ЛьготныйСтаж lines for the service-record rule tests.

#include "rules/framework/RuleTestSupport.h"

namespace staj_test {

using namespace rule_test;
using mirt::model::Efs1ExperienceInfo;
using mirt::model::Efs1ExperiencePeriod;
using mirt::model::make;
using mirt::model::Out;
using mirt::model::OutType;
using mirt::model::Ref;
using mirt::model::SzvStajEfs;
using mirt::model::TimePeriod;
using mirt::values::Decimal;
using mirt::values::LocalDate;
using mirt::values::makeDate;
using namespace mirt::model;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;

// A line from short texts: an empty text leaves its part out, "-" gives the part without that code.
struct L {
    // position takes effect together with out: when out is empty the whole part is left out and
    // the position is dropped with it.
    std::string out, position, ground, tu, add, vl;
    // Decimal values are given as text and parsed. Either one alone is enough to create its part,
    // with the code left unset.
    std::optional<std::string> coefficient, share;
    std::optional<int> isHours, isMinutes, isMonths, isDays;
    std::optional<int> vlHours, vlMinutes, vlMonths, vlDays;
    // emptyVl forces a ВЛ part even when none of its fields is given, a state the other fields
    // cannot express.
    bool emptyVl = false, sout = false;
};

inline Ref<Efs1ExperienceInfo> line(const L& l) {
    Efs1ExperienceInfo x;
    // "27-1" gives a part with that type. "-" gives a part whose type is nullopt, for testing a
    // part that exists without its code.
    if (!l.out.empty())
        x.out = make<Out>(Out{.outType = l.out == "-" ? std::nullopt : OutType::getOutTypeByString(l.out),
                              .listPosition = l.position.empty() ? std::nullopt : std::optional(l.position)});
    // Any one of the five fields creates the part. {.isHours = 3} gives no ground and a
    // PeriodInHours of 3 hours with minutes unset, not zero.
    if (!l.ground.empty() || l.isHours || l.isMinutes || l.isMonths || l.isDays) {
        Is is;
        if (!l.ground.empty() && l.ground != "-") is.groundIsType = GroundIsType::getByString(l.ground);
        if (l.isHours || l.isMinutes) is.periodInHours = make<PeriodInHours>(PeriodInHours{l.isHours, l.isMinutes});
        if (l.isMonths || l.isDays)
            is.periodCalendarUnder12 = make<PeriodCalendarUnder12>(PeriodCalendarUnder12{l.isMonths, l.isDays});
        x.is = make<Is>(is);
    }
    // A coefficient without a code still creates the part, which is how a row describes ТУ without
    // Основание.
    if (!l.tu.empty() || l.coefficient)
        x.tu = make<Tu>(
            Tu{.basisTuType = l.tu.empty() || l.tu == "-" ? std::nullopt : BasisTuType::getBasisTuTypeByString(l.tu),
               .coefficient = l.coefficient ? std::optional(Decimal::parse(*l.coefficient)) : std::nullopt});
    if (!l.add.empty()) x.additionalIsType = AdditionalIsType::getByCode(l.add);
    if (!l.vl.empty() || l.share || l.vlHours || l.vlMinutes || l.vlMonths || l.vlDays || l.emptyVl) {
        VlForDnp vl;
        if (!l.vl.empty() && l.vl != "-") vl.vlForDnpType = VlForDnpType::getByStringCode(l.vl);
        if (l.share) vl.bidShare = Decimal::parse(*l.share);
        if (l.vlHours || l.vlMinutes) vl.periodInHours = make<PeriodInHours>(PeriodInHours{l.vlHours, l.vlMinutes});
        if (l.vlMonths || l.vlDays)
            vl.periodCalendarUnder12 = make<PeriodCalendarUnder12>(PeriodCalendarUnder12{l.vlMonths, l.vlDays});
        x.vForDnp = make<VlForDnp>(vl);
    }
    // The texts are fixed, as a row can choose just whether the part is present.
    if (l.sout) x.sout = make<Sout>(Sout{std::string("1А"), std::string("3.1")});
    return make<Efs1ExperienceInfo>(x);
}

// Without lines the list stays unset instead of being present and empty, two states a rule may
// tell apart.
inline Ref<Efs1ExperiencePeriod> period(LocalDate at, LocalDate to, const std::vector<L>& lines = {}) {
    Efs1ExperiencePeriod p;
    p.timePeriod = make<TimePeriod>(TimePeriod{at, to});
    if (!lines.empty()) {
        // The list is optional, so it has to be created before the first push_back.
        p.experienceInfoList.emplace();
        for (const auto& l : lines) p.experienceInfoList->push_back(line(l));
    }
    return make<Efs1ExperiencePeriod>(p);
}

// Every record gets id 55. An empty period list leaves the field unset, and the other arguments
// are passed on as given, absent ones included.
inline Ref<SzvStajEfs> record(std::optional<int> type, std::optional<std::string> year,
                              std::vector<Ref<Efs1ExperiencePeriod>> periods = {},
                              std::optional<std::string> corrected = std::nullopt) {
    SzvStajEfs r;
    r.id = 55;
    if (!periods.empty()) r.experiencePeriodList = std::move(periods);
    r.reportPeriod = std::move(year);
    r.correctedPeriod = std::move(corrected);
    r.stajType = type;
    return make<SzvStajEfs>(r);
}

// -1: no result; 0: a pass; n: n errors.
inline int outcome(const ValidationResults& r) { return errorCount(r); }

}  // namespace staj_test
