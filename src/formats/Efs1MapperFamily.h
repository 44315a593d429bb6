/*
 * Turns the bound records of one report version into version-independent DTOs. toAggregateDto
 * builds the report header, using employerFields for both employers and toDnpDto for the staffing
 * data; toDsvDto and its registry helpers convert payments, and toBasisDto converts the bases. The
 * functions share no state and read their input through pointers. A null input gives an absent
 * result where the return type is optional, while toAggregateDto and toDsvDto still return a
 * record with its fixed values. Differences between versions are settled at compile time, through
 * the traits V or by testing whether a member exists.
 */
#pragma once

// The record mappers written once over the generated schema records of a format version.
// Every operation is a template over the records it reads; a version differs only by its
// traits (flags and constants) and by what its records hold, which the templates test with
// requires-expressions. Include only from the per-version mapper sources: it is heavy.

#include "values/enums/FormType.h"
#include "report/records/Efs1Dto.h"
#include "report/records/BasisDnpDto.h"
#include "report/records/DnpDto.h"
#include "report/records/DsvDto.h"
#include "report/records/DsvRegistryDto.h"
#include "report/records/PersonDto.h"
#include "formats/MapperSupport.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace mirt::formats {

// Traits of a version (see f2026/Efs1Version2026.h):
//   static constexpr bool kAvailableForPrinting, kAf2Format;
// and, where a version has them (false when left out):
//   kRegistryInPaymentRecord: the payment record carries its registry rows (dsvRegistry);
//   kBaseAtBeginPrecisionTest: "ОсновнойВЭД/База/НаКонец/Всего" passes the precision test.

template <class V>
constexpr bool registryInPaymentRecord() {
    // The requires test lets a traits class leave the flag out: a missing flag counts as false and
    // does not break compilation.
    if constexpr (requires { V::kRegistryInPaymentRecord; })
        return V::kRegistryInPaymentRecord;
    else
        return false;
}
template <class V>
constexpr bool baseAtBeginPrecisionTest() {
    if constexpr (requires { V::kBaseAtBeginPrecisionTest; })
        return V::kBaseAtBeginPrecisionTest;
    else
        return false;
}

// Gives an owned string made from xml::value, and keeps absent as absent instead of turning it
// into empty text.
template <class T>
std::optional<std::string> codeText(const std::optional<T>& e) {
    if (!e) return std::nullopt;
    return std::string(xml::value(*e));
}
// Treats absence as codeText does but takes its text from xml::constantName, so the two are not
// interchangeable.
template <class T>
std::optional<std::string> constantText(const std::optional<T>& e) {
    if (!e) return std::nullopt;
    return std::string(xml::constantName(*e));
}

// ---- header (ЭДКДЛ root) ----------------------------------------------------------------

template <class Dnp>
std::optional<report::records::DnpDto> toDnpDto(const Dnp* dnp) {
    if (!dnp) return std::nullopt;
    // The form type is looked up from the decimal text of tip. The DTO then carries both:
    // reportType keeps the value as reported, and typeFormNsi gets the code of the type found.
    const values::enums::FormType type = values::enums::getSzpgosEfs1FormTypeByStringValue(decimalText(dnp->tip));
    report::records::DnpDto out;
    out.reportPeriod = dnp->otchetnyjPeriod;
    out.reportType = dnp->tip;
    out.corrPeriod = dnp->korrOtmPeriod;
    out.totalNumberJobs = dnp->vsegoShtat;
    out.actuallyNumberJobs = toInt32(dnp->vsegoFakt);
    out.typeFormNsi = std::string(values::enums::getCodeStringValue(type));
    return out;
}

// All thirteen outputs have the same type, so two swapped arguments would compile without a
// warning; check the order at both call sites whenever the list changes.
template <class Employer>
void employerFields(const Employer* e, std::optional<std::string>& regNumber, std::optional<std::string>& name,
                    std::optional<std::string>& inn, std::optional<std::string>& kpp, std::optional<std::string>& ofks,
                    std::optional<std::string>& okogu, std::optional<std::string>& okpo,
                    std::optional<std::string>& okved, std::optional<std::string>& ogrn,
                    std::optional<std::string>& ogrnIp, std::optional<std::string>& phone,
                    std::optional<std::string>& email, std::optional<std::string>& categoryCode) {
    // A missing employer leaves every output as the caller had it, which for a fresh header means
    // its initial state.
    if (!e) return;
    regNumber = e->regNomer;
    name = e->naimenovanie;
    inn = e->inn;
    kpp = e->kpp;
    ofks = e->okfs;
    okogu = e->okogu;
    okpo = e->okpo;
    okved = e->kodPoOKVED;
    ogrn = e->ogrn;
    ogrnIp = e->ogrnip;
    phone = e->telefon;
    email = e->adresElPochty;
    // Compiled only for employer records that have this member; for others categoryCode is left
    // untouched.
    if constexpr (requires { e->kodKatStraxFL; }) categoryCode = e->kodKatStraxFL;
}

template <class V, class Root>
report::records::Efs1Dto toAggregateDto(const Root* root, std::optional<std::string> currentDocumentUuid,
                                        std::optional<std::string> formatVersion, std::optional<std::int64_t> uppId,
                                        std::optional<values::OffsetDateTime> applicationDate,
                                        std::optional<std::string> processId,
                                        std::optional<std::string> regNumberOfAppeal,
                                        std::optional<values::OffsetDateTime> registrationDate) {
    // The header is filled in three steps: what the report itself says, the caller's arguments
    // with the fixed values, and last the clean-up of the registration numbers.
    report::records::Efs1Dto h;
    h.tlkStatus = 2;
    h.currentDocumentUuid = std::move(currentDocumentUuid);
    // Without a root only the report's own data is missing; arguments and fixed values are still
    // set.
    if (root) {
        if (const auto& si = root->sluzhebnayaInformaciya) {
            h.documentUuid = si->guid;
            h.originalDocumentUuid = si->vOtvetNa;
            h.documentCreationDate = si->dataVremya;
            h.documentPreparationProgram = si->programmaPodgotovki;
        }
        if (const auto& efs1 = root->efs1) {
            // An absent employer is passed as a null pointer, which employerFields ignores.
            // Otherwise the pointer leads into the report's own record, so nothing is copied
            // before the fields are.
            employerFields(efs1->straxovatel ? &*efs1->straxovatel : nullptr, h.employerRegNumber,
                           h.employerOrganizationName, h.employerInn, h.employerKpp, h.employerOfks, h.employerOkogu,
                           h.employerOkpo, h.employerOkved, h.employerOgrn, h.employerOgrnIp, h.employerPhoneNumber,
                           h.employerEmail, h.employerInsurerCategoryCodeFl);
            employerFields(efs1->straxovatelZaKotorogo ? &*efs1->straxovatelZaKotorogo : nullptr,
                           h.employerForWhomRegNumber, h.employerForWhomOrganizationName, h.employerForWhomInn,
                           h.employerForWhomKpp, h.employerForWhomOfks, h.employerForWhomOkogu, h.employerForWhomOkpo,
                           h.employerForWhomOkved, h.employerForWhomOgrn, h.employerForWhomOgrnIp,
                           h.employerForWhomPhoneNumber, h.employerForWhomEmail,
                           h.employerForWhomInsurerCategoryCodeFl);
            if (const auto& head = efs1->rukovoditel) {
                h.headPosition = head->dolzhnost;
                if (head->fio) {
                    h.headName = head->fio->imya;
                    h.headSurname = head->fio->familiya;
                    h.headMiddlename = head->fio->otchestvo;
                }
            }
            // Both levels are tested before the pointer is taken, so a report lacking either one
            // gets no staffing data.
            h.dnp = toDnpDto(efs1->szv && efs1->szv->dnp ? &*efs1->szv->dnp : nullptr);
            h.fillingDate = efs1->dataZapolneniya;
        }
    }
    h.formatVersion = std::move(formatVersion);
    h.uppId = uppId;
    h.processId = std::move(processId);
    h.applicationDate = applicationDate;
    h.registrationDate = registrationDate;
    h.isDraft = false;
    h.regNumberOfAppeal = std::move(regNumberOfAppeal);
    h.isShortReport = false;
    h.isAvailableForPrinting = V::kAvailableForPrinting;
    h.isAf2Format = V::kAf2Format;
    // From here to the section counts these are constants, not findings: no section of the report
    // is read, so zero does not mean that it has none, nor true that anything was checked.
    h.quantityPersonTd = 0;
    h.quantityPersonStaj = 0;
    h.quantityPersonSzpgos = 0;
    h.isOssExists = false;
    h.isDsv3Exists = false;
    h.dsvValid = true;
    h.isGosValid = true;
    h.wasProcessedIls = false;
    h.quantityValidPersonTd = 0;
    h.quantityValidPersonStaj = 0;
    h.quantityValidPersonSzpgos = 0;
    h.numberTdSections = 0;
    h.numberTdValidSections = 0;
    h.numberStajSections = 0;
    h.numberStajValidSections = 0;
    h.numberSzpgosSections = 0;
    h.numberSzpgosValidSections = 0;
    // after mapping
    h.employerRegNumber = removeDashesAndSpaces(h.employerRegNumber);
    // Has to come after employerFields, which copies the numbers as they were reported. It also
    // runs when there was no employer, so it must accept an absent number.
    h.employerForWhomRegNumber = removeDashesAndSpaces(h.employerForWhomRegNumber);
    return h;
}

// ---- payment records and early-pension bases ---------------------------------------------

template <class Dsv>
report::records::DsvDto toDsvDto(const Dsv* dsv, std::int32_t position) {
    report::records::DsvDto out;
    // A null payment still yields a record, holding just the position and the validity flag.
    if (dsv) {
        if (const auto& order = dsv->platezhnoePoruchenie) {
            if (order->rekvizity) {
                out.paymentOrderNumber = order->rekvizity->nomer;
                out.paymentOrderDate = order->rekvizity->data;
            }
            out.paymentOrderExecutionDate = order->dataIspolneniya;
            out.totalAmountPaymentOrder = order->summaItogoPP;
        }
        if (dsv->period) out.paymentPeriod = parseYear(*dsv->period);
        out.registryNumber = dsv->nomerReestra;
        out.amountDsvTotal = dsv->summaVsegoDSVRabotnika;
        out.totalAmountEmployerContributions = dsv->summaVsegoVznosovRabotodatelya;
        out.numberZlDsv = dsv->kolichestvoZLvReestre;
    }
    // The position comes from the caller and is stored unchanged; validity is set to true without
    // any check.
    out.position = position;
    out.isValid = true;
    return out;
}

template <class Person>
std::optional<report::records::DsvRegistryDto> toDsvRegistryDto(const Person* person) {
    if (!person) return std::nullopt;
    report::records::DsvRegistryDto out;
    if (person->fio) {
        out.dsvPersonSurname = person->fio->familiya;
        out.dsvPersonName = person->fio->imya;
        out.dsvPersonMiddlename = person->fio->otchestvo;
    }
    // The number is normalised here, as the header's registration numbers are, while names and
    // amounts are copied as they stand.
    out.dsvPersonSnils = removeDashesAndSpaces(person->snils);
    out.amountEmployeDSV = person->summaDSVRabotnika;
    out.amountEmployerPayments = person->summaVznosovRabotodatelya;
    return out;
}

// The registry rows of one payment record, each made as toDsvRegistryDto makes it; an absent
// registry gives none.
template <class Registry>
std::optional<std::vector<report::records::DsvRegistryDto>> zLListToDsvRegistryDtoList(
    const std::optional<Registry>& registry) {
    // An absent registry and an empty one stay distinct: the first gives no list, the second a
    // list with no rows.
    if (!registry) return std::nullopt;
    std::vector<report::records::DsvRegistryDto> rows;
    rows.reserve(registry->zl.size());
    // The address of an element is never null, so the returned optional always holds a row and can
    // be dereferenced directly.
    for (const auto& person : registry->zl) rows.push_back(*toDsvRegistryDto(&person));
    return rows;
}

// The payment record of a version: with its registry rows where the version keeps them there.
template <class V, class Dsv>
report::records::DsvDto toDsvDto(const Dsv* dsv, std::int32_t position) {
    // This calls the overload above and not itself: V cannot be deduced from the arguments, so a
    // call without <V> fits only the one-parameter template.
    report::records::DsvDto out = toDsvDto(dsv, position);
    // For versions without the flag the next line is discarded uninstantiated, so their payment
    // records need not have a reestrDSV member at all.
    if constexpr (registryInPaymentRecord<V>())
        if (dsv) out.dsvRegistry = zLListToDsvRegistryDtoList(dsv->reestrDSV);
    return out;
}

template <class Basis>
std::optional<report::records::BasisDnpDto> toBasisDto(const Basis* basis) {
    if (!basis) return std::nullopt;
    report::records::BasisDnpDto out;
    out.departmentName = basis->podrazdelenie;
    out.professionName = basis->professiya;
    out.workConditionDescription = basis->opisanie;
    out.actualEmployeeAmount = toInt32(basis->kolichestvoFakt);
    // The two amounts use different conversions, toInt32 above and truncateToInt32 here; do not
    // merge them into one.
    out.workPlaceAmount = truncateToInt32(basis->kolichestvoShtat);
    out.documentNames = basis->dokumenty;
    std::vector<report::records::OutDto> outs;
    outs.reserve(basis->out.size());
    for (const auto& entry : basis->out) outs.push_back(toOutDto(entry.content));
    // Set even when the basis has no entries, so a converted basis carries an empty list, not an
    // absent one.
    out.outList = std::move(outs);
    return out;
}

}  // namespace mirt::formats
