/*
 * Turns one stored contributions record into a tree of shared, read-only model nodes. toOss builds
 * the root, mostly through helpers that each take the same flat record and group some of its
 * fields into nested nodes. Branches treat absent input differently: some come back null, others
 * are built anyway around empty leaves. No state is kept between calls, and the source record is
 * only read.
 */
#include "engine/Efs1OssMapper.h"

#include <string>

namespace mirt::engine {

using model::make;
using model::Ref;
using namespace model;
using D = std::optional<values::Decimal>;

namespace {

// Tests presence, not value, so a stored zero still makes a node; the result is null only when all
// five amounts are absent. With atBegin 10, first 4 and the rest absent, atEndToo true gives
// (absent, 10, 10, 4, absent, absent), while false leaves the third slot absent.
Ref<AmountForPeriods> amounts(const D& fromBegin, const D& atBegin, bool atEndToo, const D& first, const D& second,
                              const D& third) {
    if (!fromBegin && !atBegin && !first && !second && !third) return nullptr;
    return make<AmountForPeriods>(fromBegin, atBegin, atEndToo ? atBegin : D{}, first, second, third);
}

// An absent record gives a default BazaOss instead of null. With a record, all five pairs get an
// OssAmount, even a pair whose two values are absent.
Ref<BazaOss> toBase(const std::optional<report::records::GrSumVedDto>& g) {
    if (!g) return make<BazaOss>();
    return make<BazaOss>(make<OssAmount>(g->baseFromBeginTotal, g->baseFromBeginSumInvalid),
                         make<OssAmount>(g->baseAtBeginTotal, g->baseAtBeginSumInvalid),
                         make<OssAmount>(g->baseFirstMonthTotal, g->baseFirstMonthSumInvalid),
                         make<OssAmount>(g->baseSecondMonthTotal, g->baseSecondMonthSumInvalid),
                         make<OssAmount>(g->baseThirdMonthTotal, g->baseThirdMonthSumInvalid));
}

// Absent when the base record is missing (the formats require it inside "ОблБаза").
Ref<Calculated> toCalculated(const std::optional<report::records::GrSumVedDto>& g) {
    if (!g) return nullptr;
    // Arguments are positional: the three-month total goes third, ahead of the single months. The
    // base above has no such total, so the two orders must not be lined up with each other.
    return make<Calculated>(g->calculatedTotalFromBegin, g->calculatedAtBegin, g->calculatedTotalThreeMonths,
                            g->calculatedFirstMonth, g->calculatedSecondMonth, g->calculatedThirdMonth);
}

// The group itself is made even for an absent record; it then holds the default base and a null
// calculated part.
Ref<GrSumVed> toGroup(const std::optional<report::records::GrSumVedDto>& g) {
    auto base = toBase(g);
    auto calculated = toCalculated(g);
    return make<GrSumVed>(base, calculated);
}

Ref<OblBase> toOblBase(const report::records::OssDto& s) {
    const bool noVed = !s.baseVedList || s.baseVedList->empty();
    const bool noSke = !s.skeList || s.skeList->empty();
    // The block is dropped only when the insured type is absent and both lists are absent or
    // empty. One entry in either list is enough to keep it. baseCalculatingInformation has no part
    // in this test.
    if (!s.insuredType && noVed && noSke) return nullptr;
    OblBase b;
    b.oblBaseType = s.insuredType;
    // Tests presence and not noVed, so a stored empty list stays a present, empty list in the
    // model.
    if (s.baseVedList) {
        b.basicVedList.emplace();
        b.basicVedList->reserve(s.baseVedList->size());
        // An entry without base information becomes a null element, which keeps the positions
        // equal to the stored ones: three entries with the second lacking it give node, null,
        // node. Readers of the list must expect nulls.
        for (const auto& v : *s.baseVedList)
            b.basicVedList->push_back(v.baseCalculatingInformation
                                          ? make<BasicVed>(v.insuranceTariff, v.discountTariff, v.premiumTariff,
                                                           v.totalTariff, toGroup(v.baseCalculatingInformation),
                                                           v.okvedCode)
                                          : nullptr);
    }
    // Unlike the list above, an empty one is left absent here. Entries without base information
    // again become null elements.
    if (!noSke) {
        b.skeList.emplace();
        for (const auto& k : *s.skeList)
            b.skeList->push_back(
                k.baseCalculatingInformation ? make<Ske>(k.skeTariff, toGroup(k.baseCalculatingInformation)) : nullptr);
    }
    b.vsego = toGroup(s.baseCalculatingInformation);
    return std::make_shared<const OblBase>(std::move(b));
}

Ref<Rssv> toRssv(const report::records::OssDto& s) {
    Rssv r;
    r.oblBase = toOblBase(s);
    r.insuranceTariff = s.insuranceTariff;
    r.discountTariff = s.discountTariff;
    r.premiumTariff = s.premiumTariff;
    r.finalInsuranceRate = s.finalInsuranceRate;
    // The one group built with atEndToo false: its third slot stays empty, while the four groups
    // below repeat their at-begin amount there.
    r.paymentAmountOther = amounts(s.paymentAmountFromBegin, s.paymentAmountAtBegin, false, s.paymentAmountFirstMonth,
                                   s.paymentAmountSecondMonth, s.paymentAmountThirdMonth);
    r.nonRefundableAmounts =
        amounts(s.amountsNontaxableBegin, s.amountsNontaxableAtBegin, true, s.amountsNontaxableFirstMonth,
                s.amountsNontaxableSecondMonth, s.amountsNontaxableThirdMonth);
    r.baseCalculus = amounts(s.baseCalculusFromBegin, s.baseCalculusAtBegin, true, s.baseCalculusFirstMonth,
                             s.baseCalculusSecondMonth, s.baseCalculusThirdMonth);
    r.amountDisable =
        amounts(s.paymentAmountInvalidFromBegin, s.paymentAmountInvalidAtBegin, true, s.paymentAmountInvalidFirstMonth,
                s.paymentAmountInvalidSecondMonth, s.paymentAmountInvalidThirdMonth);
    r.ischilStraxVzn = amounts(s.finalInsurancePremiumsFromBegin, s.finalInsurancePremiumsAtBegin, true,
                               s.finalInsurancePremiumsFirstMonth, s.finalInsurancePremiumsSecondMonth,
                               s.finalInsurancePremiumsThirdMonth);
    r.lgota = s.benefit;
    return std::make_shared<const Rssv>(std::move(r));
}

Ref<IschStraxVznos> toIschStraxVznos(const report::records::OssDto& s) {
    // An absent and an empty list both give null, so a node that exists holds at least one record.
    if (!s.recordList || s.recordList->empty()) return nullptr;
    std::vector<Ref<ZapisOss>> records;
    records.reserve(s.recordList->size());
    // Each record gets its four payment nodes and its organization node even when their fields are
    // absent, so no null elements arise here.
    for (const auto& r : *s.recordList)
        records.push_back(make<ZapisOss>(make<Viplata>(r.paymentsFromBeginEmployees, r.paymentsFromBeginInv),
                                         make<Viplata>(r.paymentsFirstMonthEmployees, r.paymentsFirstMonthInv),
                                         make<Viplata>(r.paymentsSecondMonthEmployees, r.paymentSecondMonthInv),
                                         make<Viplata>(r.paymentsThirdMonthEmployees, r.paymentThirdMonthInv),
                                         make<OrganizationOss>(r.organizationRegNum, r.organizationInn)));
    return make<IschStraxVznos>(std::move(records));
}

Ref<Rpo> toRpo(const report::records::OssDto& s) {
    // Built from the innermost node outwards, since each node takes its children at construction.
    // There is no absence test, so the whole branch exists even when all its counts are absent.
    auto class3 = make<ClassValuations3>(s.valuationsSubClass31, s.valuationsSubClass32, s.valuationsSubClass33,
                                         s.valuationsSubClass34);
    auto classes = make<ClassesValuations>(s.valuationsClass1, s.valuationsClass2, class3, s.valuationsClass4);
    auto result = make<Result>(s.totalNumberJobs, make<Valuations>(s.valuationsTotal, classes));
    return make<Rpo>(s.rpoTotalNumber, s.rpoMedNumber, result);
}

}  // namespace

Ref<OssEfs> Efs1OssMapper::toOss(const report::records::OssDto* s) const {
    if (!s) return nullptr;
    OssEfs oss;
    oss.rssv = toRssv(*s);
    oss.headCount = make<HeadCount>(s->mediumSized, s->accidentsSize, s->invalidSize, s->dangerSize);
    // The year changes from number to text, 2024 becoming "2024". An absent year stays absent and
    // does not turn into "0".
    oss.periodOss = make<PeriodOss>(
        s->periodCode, s->periodYear ? std::optional<std::string>(std::to_string(*s->periodYear)) : std::nullopt);
    oss.ischStraxVznos = toIschStraxVznos(*s);
    oss.rpo = toRpo(*s);
    oss.correctionNumber = s->correctionNumber;
    return std::make_shared<const OssEfs>(std::move(oss));
}

}  // namespace mirt::engine
