/*
 * Builds a PersonDto from one person's block in a schema version's generated records. toPersonDto
 * is the entry point: it copies the identity fields, then calls toSzvTdDto for employment events,
 * toSzvstajList for length of service and toSzpgosList for public-service pay, each of which walks
 * its own tree through smaller mappers. Once those results are in place, it counts their entries
 * into the section totals. Version differences are resolved at compile time from the members and
 * types the records offer. The functions share no state, and positions are numbered afresh for
 * each person.
 */
#pragma once

// Person ("ЗЛ") mapping written once over a version's generated records; see Efs1MapperFamily.h.

#include "values/enums/FormType.h"
#include "report/records/PersonDto.h"
#include "formats/Efs1MapperFamily.h"

#include <cctype>
#include <type_traits>
#include <variant>

namespace mirt::formats {

// ---- employment events (СЗВ-ТД) ----------------------------------------------------------

template <class V, class Event>
std::optional<std::vector<report::records::CodeVfEventDto>> toCodeVfEventDto(const Event& event) {
    // The presence of begin() tells a version with a list of codes from one with a single optional
    // code. Both shapes end as the same list, and having no code gives an absent list, never an
    // empty one.
    if constexpr (requires { event.kodVF.begin(); }) {  // a list of codes
        if (event.kodVF.empty()) return std::nullopt;
        std::vector<report::records::CodeVfEventDto> out;
        out.reserve(event.kodVF.size());
        for (const std::string& code : event.kodVF) out.push_back({.codeVf = code});
        return out;
    } else {  // one optional code
        if (!event.kodVF) return std::nullopt;
        bool blank = true;
        // The unsigned type matters: std::isspace is undefined for negative values, which the
        // bytes of Cyrillic text would be where char is signed. The loop only decides whether the
        // code is blank; a code with spaces around it is stored with them.
        for (unsigned char c : *event.kodVF)
            if (!std::isspace(c)) blank = false;
        if (blank) return std::nullopt;
        return std::vector<report::records::CodeVfEventDto>{{.codeVf = event.kodVF}};
    }
}

// Shared by valid and cancelled events. The same element is a boolean in some versions and text in
// others, so the field's type picks the branch.
template <class Holder>
void contractFields(const Holder& e, report::records::WorkActivityDto& out) {
    using Field = std::decay_t<decltype(e.yavlyaetsyaSovmestitelem)>;
    if constexpr (std::is_same_v<Field, std::optional<bool>>) {
        out.isSovmest = e.yavlyaetsyaSovmestitelem;
    } else {
        // In the text form a leading '1' means true, while any other text, empty included, means
        // false. An absent element leaves isSovmest untouched. The raw text is also kept as the
        // contract type, which the boolean form cannot supply.
        if (e.yavlyaetsyaSovmestitelem)
            out.isSovmest = !e.yavlyaetsyaSovmestitelem->empty() && e.yavlyaetsyaSovmestitelem->front() == '1';
        out.typeEmploymentContract = e.yavlyaetsyaSovmestitelem;
    }
}

// Maps an event that stands, as opposed to one being cancelled. The position is supplied by the
// caller, since the record does not know its place among its siblings.
template <class V, class Event>
report::records::WorkActivityDto toEventDto(const Event& e, std::int32_t position) {
    report::records::WorkActivityDto out;
    out.canceled = false;
    out.eventUuid = e.uuid;
    out.eventDate = e.data;
    out.eventType = e.vid;
    out.workKs = e.rabotaKS;
    contractFields(e, out);
    out.eventPosition = position;
    out.otherInformation = e.svedeniya;
    out.typePr = e.vidPR;
    out.position = e.dolzhnost;
    out.structuralDepartment = e.strukturnoePodrazdelenie;
    out.dateFrom = e.dataS;
    out.dateTo = e.dataPo;
    // Only a single code fits this field; with a list of codes it stays unset and codeVfEvents
    // alone carries them. A blank single code is still copied here, though toCodeVfEventDto leaves
    // it out of the list.
    if constexpr (!requires { e.kodVF.begin(); }) out.codeVfEvent = e.kodVF;
    out.codeVfByOkz = e.kodVFpoOKZ;
    if (const auto& basis = e.osnovanieUvolneniya) {
        out.codeDismissalReason = codeText(basis->kodPrichinyUvolneniya);
        out.regulatoryDocument = basis->normativnyjDokument;
        out.regulatoryDocumentArticle = basis->statya;
        out.regulatoryDocumentPart = basis->chast;
        out.regulatoryDocumentPoint = basis->punkt;
        out.regulatoryDocumentSubpoint = basis->podpunkt;
        out.regulatoryDocumentParagraph = basis->abzac;
    }
    // Set even when the event names no documents, so readers of a valid event get an empty list
    // here and not an absent one.
    std::vector<report::records::DocumentInfoDto> documents;
    documents.reserve(e.osnovanie.size());
    for (const auto& d : e.osnovanie)
        documents.push_back({.series = d.seriya, .number = d.nomer, .date = d.data, .name = d.naimenovanie});
    out.documentInfoes = std::move(documents);
    out.dismissalReason = e.prichina;
    // The two registration numbers exist only in some versions. The check names just the first, so
    // a version's record must have both or neither.
    if constexpr (requires { e.regNomer1; }) {
        out.regNum1 = removeDashesAndSpaces(e.regNomer1);
        out.regNum2 = removeDashesAndSpaces(e.regNomer2);
    }
    out.valid = true;
    out.codeVfEvents = toCodeVfEventDto<V>(e);
    return out;
}

// A cancelled event carries less than a valid one: identity, kind, contract fields and two dates.
// The event's own date and the date of its cancellation come from separate elements and must not
// be swapped. Documents, codes and dismissal details stay unset.
template <class V, class Cancelled>
report::records::WorkActivityDto toCancelledEventDto(const Cancelled& e, std::int32_t position) {
    report::records::WorkActivityDto out;
    out.canceled = true;
    out.eventUuid = e.uuid;
    out.eventDate = e.dataMeropriyatiya;
    out.eventType = e.vid;
    out.workKs = e.rabotaKS;
    contractFields(e, out);
    out.eventPosition = position;
    out.canceledEventCancelDate = e.dataOtmeny;
    out.valid = true;
    return out;
}

// Takes a pointer so that an absent block can be passed as null, which gives an absent result. A
// block that is present yields a DTO even if it has neither statements nor events.
template <class V, class SzvTd>
std::optional<report::records::SzvTdDto> toSzvTdDto(const SzvTd* block) {
    if (!block) return std::nullopt;
    report::records::SzvTdDto out;
    // Becomes true if either of the two statements is present; it does not tell which one, or
    // whether both are.
    bool submission = false;
    if (const auto& statements = block->zayavleniya) {
        if (const auto& s = statements->zayavlenieOProdolzhenii) {
            out.submissionDate = s->data;
            out.statusTd = s->statusZayavleniya;
            submission = true;
        }
        if (const auto& s = statements->zayavlenieOPredostavlenii) {
            out.submissionProvisionDate = s->data;
            out.statusProvision = s->statusZayavleniya;
            submission = true;
        }
    }
    std::vector<report::records::WorkActivityDto> events;
    if (block->td) {
        // Valid and cancelled events share one list in source order but are numbered separately
        // from 1. The sequence valid, cancelled, valid gets the positions 1, 1, 2, so a position
        // identifies an event only together with its cancelled flag.
        std::int32_t eventCount = 0;
        std::int32_t cancelledCount = 0;
        events.reserve(block->td->meropriyatieOrMeropriyatieOtmenyaemoe.size());
        for (const auto& item : block->td->meropriyatieOrMeropriyatieOtmenyaemoe) {
            // Alternative 0 of the variant is the valid event and alternative 1 the cancelled one.
            // The index test and the std::get calls must change together if the generated order
            // does.
            if (item.index() == 0)
                events.push_back(toEventDto<V>(std::get<0>(item), ++eventCount));
            else
                events.push_back(toCancelledEventDto<V>(std::get<1>(item), ++cancelledCount));
        }
    }
    out.workActivityList = std::move(events);
    out.submissionExist = submission;
    out.submissionValid = true;
    return out;
}

// ---- length of service (СЗВ-СТАЖ) --------------------------------------------------------

template <class Hours, class Calendar>
void workedTime(const std::optional<Hours>& hours, const std::optional<Calendar>& calendar,
                std::optional<std::int32_t>& hour, std::optional<std::int32_t>& minute,
                std::optional<std::int32_t>& months, std::optional<std::int32_t>& days) {
    // The four outputs share one type, so swapping two of them in a call would still compile. An
    // absent source leaves its pair of outputs untouched. Hours pass through toInt32 and are held
    // at the 32-bit bounds, whereas minutes are assigned directly.
    if (hours) {
        hour = toInt32(hours->chasy);
        minute = hours->minuty;
    }
    if (calendar) {
        months = calendar->vseMesyacy;
        days = calendar->vseDni;
    }
}

// One entry of preferential service. Its blocks are independent of each other, so an entry may
// fill several groups of fields or none.
template <class Entry>
report::records::SzvstajExperienceInfoDto toExperienceInfoDto(const Entry& e) {
    report::records::SzvstajExperienceInfoDto out;
    if (e.tu) {
        out.tuBasis = codeText(e.tu->osnovanie);
        out.tuCoefficient = e.tu->koefficient;
        out.tuBidShare = e.tu->dolyaStavki;
    }
    if (e.out) {
        out.outCode = e.out->kod;
        out.outPosition = e.out->poziciyaSpiska;
    }
    if (e.is) {
        out.isGroundCode = codeText(e.is->osnovanie);
        workedTime(e.is->vyrabotkaVchasax, e.is->vyrabotkaKalendarnaya, out.isPeriodInHoursHour,
                   out.isPeriodInHoursMinute, out.isPeriodCalendarUnder12AllMonths, out.isPeriodCalendarUnder12AllDays);
    }
    out.additionallsCode = codeText(e.dopSvedeniyaIS);
    if (e.vl) {
        out.vlForDnpCode = e.vl->osnovanie;
        out.vlForDnpBidShare = e.vl->dolyaStavki;
        workedTime(e.vl->vyrabotkaVchasax, e.vl->vyrabotkaKalendarnaya, out.vlForDnpPeriodInHoursHour,
                   out.vlForDnpPeriodInHoursMinute, out.vlForDnpPeriodCalendarUnder12AllMonths,
                   out.vlForDnpPeriodCalendarUnder12AllDays);
    }
    if (e.sout) {
        out.soutWorkplaceNumber = e.sout->nomer;
        out.soutCode = e.sout->kod;
        out.existBlockSout = true;
    }
    // Assigned in every case, giving a definite true or false. The flag for the
    // workplace-assessment block above is written only when that block is present.
    out.existBlockVL = e.vl.has_value();
    return out;
}

// V has to be named by the caller because the argument does not determine it. No blocks at all
// gives an absent result, which toPersonDto counts as zero; otherwise there is one DTO for each
// block, numbered from 1 in source order.
template <class V, class Blocks>
std::optional<std::vector<report::records::SzvStajDto>> toSzvstajList(const Blocks& blocks) {
    if (blocks.empty()) return std::nullopt;
    std::vector<report::records::SzvStajDto> out;
    out.reserve(blocks.size());
    std::int32_t position = 1;
    for (const auto& b : blocks) {
        std::vector<report::records::SzvstajExperiencePeriodDto> periods;
        periods.reserve(b.stazhevyjPeriod.size());
        for (const auto& p : b.stazhevyjPeriod) {
            report::records::SzvstajExperiencePeriodDto period;
            if (p.period) {
                period.experienceTimePeriodDateAt = p.period->s;
                period.experienceTimePeriodDateTo = p.period->po;
            }
            // Built for each period even when it has no preferential entries, so experienceInfos
            // is then empty and not absent.
            std::vector<report::records::SzvstajExperienceInfoDto> infos;
            infos.reserve(p.lgotnyjStazh.size());
            for (const auto& e : p.lgotnyjStazh) infos.push_back(toExperienceInfoDto(e));
            period.experienceInfos = std::move(infos);
            periods.push_back(std::move(period));
        }
        // The numeric form type becomes text for the lookup, and the enum value found is turned
        // into the code string stored below. Public-service pay has a lookup of its own, so the
        // two must not be interchanged.
        const values::enums::FormType type = values::enums::getSzvstajEfs1FormTypeByStringValue(decimalText(b.tip));
        report::records::SzvStajDto dto;
        dto.reportPeriod = b.otchetnyjPeriod;
        dto.informationType = b.tip;
        dto.correctedPeriod = b.korrOtmPeriod;
        dto.experiencePeriods = std::move(periods);
        dto.position = position++;
        dto.typeFormNsi = std::string(values::enums::getCodeStringValue(type));
        dto.valid = true;
        out.push_back(std::move(dto));
    }
    return out;
}

// ---- public-service pay (СЗПГос) ---------------------------------------------------------

template <class Unit>
report::records::UzIZpDto toUzIZpDto(const Unit& u) {
    // One pay record for a position held. Each optional block fills its own group of fields, and a
    // missing block leaves that group unset.
    report::records::UzIZpDto out;
    if (u.period) {
        out.periodStart = u.period->s;
        out.periodEnd = u.period->po;
    }
    if (u.strukturnoePodrazdelenie) {
        out.structuralDepartmentName = u.strukturnoePodrazdelenie->naimenovanie;
        out.structuralDepartmentOidNumber = u.strukturnoePodrazdelenie->oid;
    }
    out.structuralDepartmentPositionCode = u.kodDolzhnosti;
    out.structuralDepartmentKkpCode = u.kodKKP;
    if (u.zvanie) {
        out.isAbsenceTitles = u.zvanie->netZvanij;
        out.academicDegree = u.zvanie->uchenayaStepen;
        out.academicTitle = constantText(u.zvanie->kodUchZvanie);
        out.honoraryTitle = constantText(u.zvanie->pchZvanie);
    }
    // Set regardless of the other blocks, so a record without conditions has an empty list.
    std::vector<report::records::SoUzDto> conditions;
    conditions.reserve(u.soUZ.size());
    for (const auto& c : u.soUZ) conditions.push_back({.soUzCode = c.kod, .soUzValue = c.znachenie});
    out.soUzList = std::move(conditions);
    if (u.dogovor) {
        out.contractType = u.dogovor->vid;
        out.contractTerm = u.dogovor->srok;
    }
    // The hours worked, special hours and pay lines all sit inside the qualification block.
    // Without it those lists are absent, and not merely empty, and the payout total is unset too.
    if (const auto& q = u.kvalifikaciya) {
        out.qualificationCode = q->kodKU;
        out.qualificationLevel = q->uroven;
        out.qualificationHarmfulness = q->vrednost;
        out.qualificationCertification = q->attestaciya;
        out.qualificationStaffUnits = q->shtatEd;
        out.qualificationPaymentSystem = q->sistemaOplaty;
        out.workingHoursNorm = q->rabVremyaNorma;
        out.fixedPartSize = q->razmerFCh;
        out.actualHoursWorked = q->rabVremyaFakt;
        std::vector<report::records::SpecHoursDto> hours;
        hours.reserve(q->kolSpecChasovRab.size());
        for (const auto& h : q->kolSpecChasovRab)
            hours.push_back({.specHoursCode = h.kodSpecCh, .specHoursAmount = h.kolichSpecCh});
        out.specHoursList = std::move(hours);
        std::vector<report::records::SalaryInformationDto> pay;
        pay.reserve(q->svedOZarabotPlate.size());
        for (const auto& p : q->svedOZarabotPlate) pay.push_back({.payoutCode = p.kodVyplaty, .payoutAmount = p.summa});
        out.salaryInformationList = std::move(pay);
        // The total is taken from the source as stated; it is not added up from the pay lines
        // above, and no comparison is made here.
        out.payoutAmountSum = q->itogo;
    }
    if constexpr (requires { u.rabNeVklRaschChisl; })
        out.rabNeVklRaschChisl = u.rabNeVklRaschChisl;
    else
        out.rabNeVklRaschChisl = false;  // 2022-09-22 has no such element
    return out;
}

// Follows the same pattern as toSzvstajList: absent for no blocks, otherwise numbered from 1. Here
// the reporting period is an optional block, split into month and year.
template <class V, class Blocks>
std::optional<std::vector<report::records::SzpGosDto>> toSzpgosList(const Blocks& blocks) {
    if (blocks.empty()) return std::nullopt;
    std::vector<report::records::SzpGosDto> out;
    out.reserve(blocks.size());
    std::int32_t position = 1;
    for (const auto& b : blocks) {
        report::records::SzpGosDto dto;
        if (b.otchetnyjPeriod) {
            dto.reportPeriodMonth = b.otchetnyjPeriod->mesyac;
            dto.reportPeriodYear = b.otchetnyjPeriod->god;
        }
        dto.informationType = b.tip;
        // Filled only for blocks that name a corrected period; otherwise both corrected fields
        // stay unset.
        if (b.korrOtmPeriod) {
            dto.reportCorrPeriodMonth = b.korrOtmPeriod->mesyac;
            dto.reportCorrPeriodYear = b.korrOtmPeriod->god;
        }
        if (b.organizaciya) {
            dto.organizationKto = b.organizaciya->kodKTO;
            dto.organizationTospId = b.organizaciya->tosp;
            dto.organizationOid = b.organizaciya->oid;
        }
        std::vector<report::records::UzIZpDto> units;
        units.reserve(b.uZiZP.size());
        for (const auto& u : b.uZiZP) units.push_back(toUzIZpDto(u));
        dto.uzIZpList = std::move(units);
        const values::enums::FormType type = values::enums::getSzpgosEfs1FormTypeByStringValue(decimalText(b.tip));
        dto.typeFormNsi = std::string(values::enums::getCodeStringValue(type));
        dto.position = position++;
        out.push_back(std::move(dto));
    }
    return out;
}

// ---- the person --------------------------------------------------------------------------

template <class Person>
std::optional<values::LocalDate> mapBirthDay(const Person& p) {
    // An exact date takes precedence, and the special date is not even looked at when both are
    // given.
    if (p.dataRozhdeniya) return p.dataRozhdeniya;
    if (!p.dataRozhdeniyaOsobaya) return std::nullopt;
    const auto& special = *p.dataRozhdeniyaOsobaya;
    // Day and month may be missing and are then filled in by specialBirthDate, so month 3 of 1950
    // without a day gives 15 March 1950. The year may not: a missing one is passed on as empty
    // text, for which parseYear throws std::invalid_argument.
    return specialBirthDate(special.den, special.mesyac, special.god.value_or(std::string()));
}

// A null pointer gives an absent person. The section mappers run before the counts at the end,
// which read their results and not the source records.
template <class V, class Person>
std::optional<report::records::PersonDto> toPersonDto(const Person* p) {
    if (!p) return std::nullopt;
    report::records::PersonDto out;
    if (p->fio) {
        out.personSurname = p->fio->familiya;
        out.personName = p->fio->imya;
        out.personMiddlename = p->fio->otchestvo;
    }
    out.personSnils = p->snils;
    out.personInn = p->inn;
    out.personStatus = p->statusZL;
    out.personCitizenship = p->grazhdanstvo;
    // The optional block is turned into a pointer, null when absent, which is the form toSzvTdDto
    // expects. The pointer refers into the person record and is used only during the call.
    out.szvtd = toSzvTdDto<V>(p->szvtd ? &*p->szvtd : nullptr);
    out.szvstajs = toSzvstajList<V>(p->szvstaZh);
    out.szpgoses = toSzpgosList<V>(p->szpGos);
    out.birthDate = mapBirthDay(*p);
    // after mapping
    out.personSnils = removeDashesAndSpaces(out.personSnils);
    // Statements add one in total, however many there are, and every event adds one, cancelled
    // ones included. Two statements with three events give 4. Without an employment block the
    // count is a definite 0.
    std::int32_t td = 0;
    if (out.szvtd) {
        td = out.szvtd->submissionExist.value_or(false) ? 1 : 0;
        if (out.szvtd->workActivityList) td += static_cast<std::int32_t>(out.szvtd->workActivityList->size());
    }
    out.numberTdValidSections = td;
    // An absent list counts as 0, so these totals are set for every mapped person.
    out.numberStajValidSections = out.szvstajs ? static_cast<std::int32_t>(out.szvstajs->size()) : 0;
    out.numberSzpgosValidSections = out.szpgoses ? static_cast<std::int32_t>(out.szpgoses->size()) : 0;
    return out;
}

}  // namespace mirt::formats
