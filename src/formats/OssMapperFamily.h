/*
 * Maps the contributions section of a report, given as one schema version's generated records, to
 * an OssDto. toOssDto drives the work: it copies the scalar blocks itself, hands each taxable-base
 * block to toGrSumVedDto and each contribution record to toRecordDto. Differences between versions
 * are settled at compile time, by testing whether a member exists or by a trait of the version
 * type V. An absent source block leaves its target fields as the DTO sets them up, whereas an
 * unreadable year or an over-long base total throws and ends the mapping of the whole section.
 */
#pragma once

// Contributions section ("ОСС") mapping written once over a version's generated records.

#include "values/XsdDocumentException.h"
#include "report/records/OssDto.h"
#include "formats/Efs1MapperFamily.h"

namespace mirt::formats {

// The amount or block "at the beginning" of a period: "НаКонец" in the newer versions,
// "НаНачало" in 2022-09-22.
template <class T>
const auto& atBegin(const T& t) {
    // Chosen by which member the type has, so a type with neither name fails to compile. The
    // result is a reference into the argument, which must outlive its use. Depending on the block,
    // it is a nested block or a plain amount.
    if constexpr (requires { t.naKonec; })
        return t.naKonec;
    else
        return t.naNachalo;
}

// The benefit flag: "Льгота", or "Льгота60" in 2022-09-22; false when absent.
template <class Rssv>
bool benefitOf(const Rssv& r) {
    if constexpr (requires { r.lgota; })
        return r.lgota.value_or(false);
    else
        return r.lgota60.value_or(false);
}

// Serves three kinds of source item: the overall total, each main activity and each "ske" entry.
// They only need to offer members named baza and ischisleno with the same inner layout. Every
// level is tested before it is read, so a partly filled base still yields the amounts it has.
template <class Item>
report::records::GrSumVedDto toGrSumVedDto(const Item& item) {
    report::records::GrSumVedDto out;
    if (const auto& b = item.baza) {
        if (b->sNachala) {
            out.baseFromBeginTotal = b->sNachala->vsego;
            out.baseFromBeginSumInvalid = b->sNachala->summaInv;
        }
        // Here the member is itself an optional block holding two amounts, unlike in the
        // calculated contributions below, where the same helper returns the amount directly.
        if (const auto& begin = atBegin(*b)) {
            out.baseAtBeginTotal = begin->vsego;
            out.baseAtBeginSumInvalid = begin->summaInv;
        }
        if (b->pervyjMesyac) {
            out.baseFirstMonthTotal = b->pervyjMesyac->vsego;
            out.baseFirstMonthSumInvalid = b->pervyjMesyac->summaInv;
        }
        if (b->vtorojMesyac) {
            out.baseSecondMonthTotal = b->vtorojMesyac->vsego;
            out.baseSecondMonthSumInvalid = b->vtorojMesyac->summaInv;
        }
        if (b->tretijMesyac) {
            out.baseThirdMonthSumInvalid = b->tretijMesyac->summaInv;
            out.baseThirdMonthTotal = b->tretijMesyac->vsego;
        }
    }
    if (const auto& c = item.ischisleno) {
        out.calculatedTotalFromBegin = c->vsegoSNachala;
        out.calculatedAtBegin = atBegin(*c);
        out.calculatedTotalThreeMonths = c->vsegoZaTriMes;
        out.calculatedFirstMonth = c->pervyjMesyac;
        out.calculatedSecondMonth = c->vtorojMesyac;
        out.calculatedThirdMonth = c->tretijMesyac;
    }
    return out;
}

inline constexpr std::string_view kBaseAtBeginTooLong =
    "Значение элемента \"Всего\" блока \"База\" блока \"ОсновнойВЭД\" блока \"ОблБаза\" блока \"РССВ\" блока "
    "\"ОСС\" превышает допустимое значение.";
// Inclusive limit on the digits on both sides of the point together, trailing zeros included.
// 1234567890123.45 has 15 and passes; 10000000000000.00 has 16 and fails.
inline constexpr std::int32_t kBaseAtBeginMaxDigits = 15;

// "База/НаКонец/Всего" of one "ОсновнойВЭД" after the precision test: 16 digits or more fail the
// report as a schema failure.
template <class Ved>
std::optional<values::Decimal> toBaseAtBeginTotal(const Ved& ved) {
    // Reads naKonec directly instead of through atBegin, so this template compiles only for
    // records that have that member. A total missing at any level is no failure and comes back
    // absent.
    if (!ved.baza || !ved.baza->naKonec || !ved.baza->naKonec->vsego) return std::nullopt;
    const values::Decimal& total = *ved.baza->naKonec->vsego;
    if (unscaledDigits(total) > kBaseAtBeginMaxDigits)
        throw values::XsdDocumentException(std::string(kBaseAtBeginTooLong));
    return total;
}

// One record of the contribution calculation. Of the organisation's identifiers only the
// registration number is normalised; the others are copied as they stand.
template <class Zapis>
report::records::RecordDto toRecordDto(const Zapis& z) {
    report::records::RecordDto out;
    if (z.organizaciya) {
        out.organizationRegNum = removeDashesAndSpaces(z.organizaciya->regNomer);
        out.organizationInn = z.organizaciya->inn;
        out.organizationKpp = z.organizaciya->kpp;
        out.organizationOkvedCode = z.organizaciya->kodPoOKVED;
    }
    // Head counts beyond 32 bits are held at the bound, so 5000000000 is stored as 2147483647.
    out.totalNumberEmployees = toInt32(z.rabObshh);
    out.totalNumberEmployeesInv = toInt32(z.rabInv);
    if (z.sNachala) {
        out.paymentsFromBeginEmployees = z.sNachala->vyplRab;
        out.paymentsFromBeginInv = z.sNachala->vyplInv;
    }
    if (z.pervyjMesyac) {
        out.paymentsFirstMonthEmployees = z.pervyjMesyac->vyplRab;
        out.paymentsFirstMonthInv = z.pervyjMesyac->vyplInv;
    }
    if (z.vtorojMesyac) {
        out.paymentsSecondMonthEmployees = z.vtorojMesyac->vyplRab;
        out.paymentSecondMonthInv = z.vtorojMesyac->vyplInv;
    }
    if (z.tretijMesyac) {
        out.paymentsThirdMonthEmployees = z.tretijMesyac->vyplRab;
        out.paymentThirdMonthInv = z.tretijMesyac->vyplInv;
    }
    out.insuranceTariff = z.straxovojTarif;
    out.discountTariff = z.skidkaTarif;
    out.premiumTariff = z.nadbavkaTarif;
    out.totalTariff = z.tarifUchSkidNadb;
    return out;
}

// V cannot be deduced from the argument and must be named by the caller; it is used only to ask
// whether the precision test applies to this version.
template <class V, class Oss>
report::records::OssDto toOssDto(const Oss& s) {
    report::records::OssDto out;
    out.correctionNumber = s.nomerKorrektirovki;
    if (s.period) {
        out.periodCode = s.period->kod;
        // A time-zone suffix is dropped, so "2025+03:00" gives 2025; text that is not a year
        // throws std::invalid_argument out of this function.
        if (s.period->god) out.periodYear = parseYear(*s.period->god);
    }
    out.terminationMark = s.otmetkaOPrekrashhenii;
    if (const auto& n = s.chislennost) {
        // The overloads of toInt32Count let this line compile whether the version stores the count
        // as a 32-bit integer or as a decimal of any size; only the decimal form needs holding at
        // the bounds.
        out.mediumSized = toInt32Count(n->srednespisochnaya);
        out.accidentsSize = toInt32Count(n->rabPoObSocStrax);
        out.invalidSize = toInt32Count(n->rabInv);
        out.dangerSize = toInt32Count(n->rabOpas);
    }
    // Set before the block is looked at, so that the flag is a definite false, not absent, when
    // the section has no "РССВ" block.
    out.benefit = false;
    if (const auto& r = s.rssv) {
        if (r->summaVyplIn) {
            out.paymentAmountFromBegin = r->summaVyplIn->vsegoSNachala;
            // Each amounts block below goes through atBegin for this one period, because it is the
            // only member of the block whose name differs between versions.
            out.paymentAmountAtBegin = atBegin(*r->summaVyplIn);
            out.paymentAmountSecondMonth = r->summaVyplIn->vtorojMesyac;
            out.paymentAmountFirstMonth = r->summaVyplIn->pervyjMesyac;
            out.paymentAmountThirdMonth = r->summaVyplIn->tretijMesyac;
        }
        if (r->summaNePodlObl) {
            out.amountsNontaxableThirdMonth = r->summaNePodlObl->tretijMesyac;
            out.amountsNontaxableSecondMonth = r->summaNePodlObl->vtorojMesyac;
            out.amountsNontaxableFirstMonth = r->summaNePodlObl->pervyjMesyac;
            out.amountsNontaxableAtBegin = atBegin(*r->summaNePodlObl);
            out.amountsNontaxableBegin = r->summaNePodlObl->vsegoSNachala;
        }
        if (r->bazaIsch) {
            out.baseCalculusThirdMonth = r->bazaIsch->tretijMesyac;
            out.baseCalculusSecondMonth = r->bazaIsch->vtorojMesyac;
            out.baseCalculusFirstMonth = r->bazaIsch->pervyjMesyac;
            out.baseCalculusAtBegin = atBegin(*r->bazaIsch);
            out.baseCalculusFromBegin = r->bazaIsch->vsegoSNachala;
        }
        if (r->summaInv) {
            out.paymentAmountInvalidAtBegin = atBegin(*r->summaInv);
            out.paymentAmountInvalidSecondMonth = r->summaInv->vtorojMesyac;
            out.paymentAmountInvalidFirstMonth = r->summaInv->pervyjMesyac;
            out.paymentAmountInvalidThirdMonth = r->summaInv->tretijMesyac;
            out.paymentAmountInvalidFromBegin = r->summaInv->vsegoSNachala;
        }
        out.insuranceTariff = r->straxovojTarif;
        out.discountTariff = r->skidkaTarif;
        out.premiumTariff = r->nadbavkaTarif;
        out.benefit = benefitOf(*r);
        out.finalInsuranceRate = r->tarifUchSkidNadb;
        if (r->ischislStraxVzn) {
            out.finalInsurancePremiumsThirdMonth = r->ischislStraxVzn->tretijMesyac;
            out.finalInsurancePremiumsFromBegin = r->ischislStraxVzn->vsegoSNachala;
            out.finalInsurancePremiumsAtBegin = atBegin(*r->ischislStraxVzn);
            out.finalInsurancePremiumsFirstMonth = r->ischislStraxVzn->pervyjMesyac;
            out.finalInsurancePremiumsSecondMonth = r->ischislStraxVzn->vtorojMesyac;
        }
        if (const auto& base = r->oblBaza) {
            out.insuredType = base->tip;
            if (base->vsego) out.baseCalculatingInformation = toGrSumVedDto(*base->vsego);
            // Once the taxable-base block exists, both this list and the one for "ske" entries are
            // set, even if empty. An absent list therefore means that the block itself was absent.
            std::vector<report::records::BaseVedDto> veds;
            veds.reserve(base->osnovnojVED.size());
            for (const auto& v : base->osnovnojVED) {
                report::records::BaseVedDto d;
                d.discountTariff = v.skidkaTarif;
                d.premiumTariff = v.nadbavkaTarif;
                d.vedName = v.naimenovanieVED;
                d.okvedCode = v.kodPoOKVED;
                d.okvedDepartment = v.podrazdelenie;
                d.insuranceTariff = v.straxovojTarif;
                d.totalTariff = v.tarifUchSkidNadb;
                d.baseCalculatingInformation = toGrSumVedDto(v);
                // toGrSumVedDto has already stored this same total; the second assignment is there
                // for the digit test, which throws on 16 digits or more. It relies on the line
                // above having filled the optional. Only main activities are tested, not the
                // overall total or the "ske" entries. As the branch is discarded for other
                // versions, toBaseAtBeginTotal is never instantiated for records without naKonec.
                if constexpr (baseAtBeginPrecisionTest<V>())
                    d.baseCalculatingInformation->baseAtBeginTotal = toBaseAtBeginTotal(v);
                veds.push_back(std::move(d));
            }
            out.baseVedList = std::move(veds);
            std::vector<report::records::SkeDto> skes;
            skes.reserve(base->ske.size());
            for (const auto& k : base->ske) {
                report::records::SkeDto d;
                d.vedName = k.naimenovanieVED;
                d.okvedCode = k.kodPoOKVED;
                d.department = k.podrazdelenie;
                d.skeTariff = k.straxovojTarif;
                d.baseCalculatingInformation = toGrSumVedDto(k);
                skes.push_back(std::move(d));
            }
            out.skeList = std::move(skes);
        }
    }
    // As with the activity lists, a present block without entries gives an empty list and an
    // absent block gives none. Source order is kept.
    if (s.ischStraxVznos) {
        std::vector<report::records::RecordDto> records;
        records.reserve(s.ischStraxVznos->zapis.size());
        for (const auto& z : s.ischStraxVznos->zapis) records.push_back(toRecordDto(z));
        out.recordList = std::move(records);
    }
    if (const auto& rpo = s.rpo) {
        out.rpoTotalNumber = toInt32Count(rpo->obshhChisl);
        out.rpoMedNumber = toInt32Count(rpo->proshChisl);
        // Each level of the assessment results is optional, so the nesting follows the source
        // tree: a missing level leaves unset everything beneath it, while counts already read from
        // the levels above stay.
        if (const auto& result = rpo->rezultat) {
            out.totalNumberJobs = toInt32Count(result->kolichRabMest);
            if (const auto& v = result->ocenki) {
                out.valuationsTotal = toInt32Count(v->vsego);
                if (const auto& k = v->klassy) {
                    out.valuationsClass1 = toInt32Count(k->klass1);
                    out.valuationsClass2 = toInt32Count(k->klass2);
                    if (k->klass3) {
                        out.valuationsSubClass31 = toInt32Count(k->klass3->podklass31);
                        out.valuationsSubClass32 = toInt32Count(k->klass3->podklass32);
                        out.valuationsSubClass33 = toInt32Count(k->klass3->podklass33);
                        out.valuationsSubClass34 = toInt32Count(k->klass3->podklass34);
                    }
                    out.valuationsClass4 = toInt32Count(k->klass4);
                }
            }
        }
    }
    return out;
}

}  // namespace mirt::formats
