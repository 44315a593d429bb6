/*
 * Converts stored persons and the report-level payment and early-pension data into model objects.
 * toZls maps a batch through toPerson, which gathers service records, employment events and,
 * through the injected mapper, pay records; toSzv is a separate entry for the report-level part.
 * The three code lookups defined here throw on an unknown code and nothing here catches, so one
 * such code in an event ends the mapping of the whole batch. Most nodes are filled as local values
 * and then moved into shared const objects.
 */
#include "engine/Efs1PersonMapper.h"

#include <stdexcept>

namespace mirt::engine {

using model::Fio;
using model::make;
using model::Out;
using model::OutType;
using model::Ref;
using model::RefList;
using model::TimePeriod;
using namespace model;
using namespace model;
using model::StatementStatusTypeEfsTd;

namespace {

// The view points into the caller's string and owns nothing. It may be used only while that record
// lives; callers here pass record fields straight into a lookup. A temporary argument would leave
// it dangling.
std::optional<std::string_view> view(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    return std::string_view(*s);
}

// The list, or an empty one when absent: read in place, not copied.
template <class T>
const std::vector<T>& listOrEmpty(const std::optional<std::vector<T>>& list) {
    // Static, one per element type, so the returned reference stays valid after the call; a plain
    // local would dangle. For a present list the reference is tied to the lifetime of the
    // argument.
    static const std::vector<T> none;
    return list ? *list : none;
}

// Absent, empty and whitespace-only strings all count as blank, since the search also returns npos
// for an empty string. " \t" is blank, " 5" is not.
bool isBlank(const std::optional<std::string>& s) {
    return !s || s->find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

}  // namespace

std::vector<model::PersonInfoEfsPtr> Efs1PersonMapper::toZls(
    const std::vector<const report::records::PersonDto*>& persons, const engine::ManageErrorParameters& settings,
    std::int32_t offset) const {
    std::vector<model::PersonInfoEfsPtr> out;
    out.reserve(persons.size());
    // A null person stays a null entry, so the output has the length of the input and index i
    // means the same person in both.
    for (const auto* p : persons) out.push_back(p ? toPerson(*p) : nullptr);
    // Offset 0 identifies the first batch. The empty test must precede front(), which is undefined
    // on an empty vector. If the first entry is null, no mark is set and none moves on to the next
    // person.
    if (offset == 0 && settings.createArtificialError && !out.empty() && out.front()) {
        out.front()->createArtificialErrorZl = settings.wants(2);
        out.front()->createArtificialErrorKM = settings.wants(3);
    }
    return out;
}

model::PersonInfoEfsPtr Efs1PersonMapper::toPerson(const report::records::PersonDto& p) const {
    // Created non-const, unlike the other nodes, because toZls may still write the
    // artificial-error marks after this method returns.
    auto person = std::make_shared<model::PersonInfoEfs>();
    // Absent service records become an empty list, whereas the pay records two lines below stay
    // absent when there are none.
    person->szvStajList = toSzvstaj(listOrEmpty(p.szvstajs));
    person->szvTd = toSzvTd(p.szvtd);
    person->szpGosList = efs1SzpGosMapper_.toSzpList(p.szpgoses);
    person->personId = p.id;
    person->snils = p.personSnils;
    // The name node is made even when all three parts are absent; the birth date below is wrapped
    // in the same way.
    person->fio = make<Fio>(p.personSurname, p.personName, p.personMiddlename);
    person->inn = p.personInn;
    person->birthDate = make<SpecialDate>(p.birthDate);
    person->position = p.position;
    person->personCitizenship = p.personCitizenship;
    return person;
}

Ref<model::SzvTdEfs> Efs1PersonMapper::toSzvTd(const std::optional<report::records::SzvTdDto>& d) const {
    if (!d) return nullptr;
    Ref<model::StatementStatusBlockEfsTd> statements;
    // Only the two statuses open the block; dates alone leave it null. Once it is open, a date is
    // enough for its own statement: with submissionDate set, statusTd absent and statusProvision
    // true, both statements are made, the first with a date and no status.
    if (d->statusTd || d->statusProvision) {
        Ref<model::StatementStatusEfsTd> continuation, provide;
        if (d->submissionDate || d->statusTd)
            continuation = make<model::StatementStatusEfsTd>(d->submissionDate, getStatementStatusType(d->statusTd));
        if (d->submissionProvisionDate || d->statusProvision)
            provide = make<model::StatementStatusEfsTd>(d->submissionProvisionDate,
                                                        getStatementStatusType(d->statusProvision));
        statements = make<model::StatementStatusBlockEfsTd>(continuation, provide);
    }
    // Null when there are no events. The wrapper is still returned, so a present record never maps
    // to null, even with both parts missing.
    auto tdBlock = toTd(*d);
    return make<model::SzvTdEfs>(statements, tdBlock);
}

Ref<model::TdEfs> Efs1PersonMapper::toTd(const report::records::SzvTdDto& d) const {
    // Absent and empty lists both give null, so an existing node has at least one event.
    if (!d.workActivityList || d.workActivityList->empty()) return nullptr;
    model::TdEfs t;
    t.workActivityList.reserve(d.workActivityList->size());
    for (const auto& w : *d.workActivityList) t.workActivityList.push_back(toWorkActivityBlock(w));
    return std::make_shared<const model::TdEfs>(std::move(t));
}

Ref<WorkActivityBlock> Efs1PersonMapper::toWorkActivityBlock(const report::records::WorkActivityDto& w) const {
    WorkActivityBlock block;
    // The flag has three states: true builds a cancelled event, false an added event, and an
    // absent flag neither, leaving a block with only its id. Testing the value alone would merge
    // the last two.
    if (w.canceled && *w.canceled) {
        CancelledEvent e;
        e.cancelledDate = w.canceledEventCancelDate;
        e.uuid = w.eventUuid;
        e.eventDate = w.eventDate;
        e.informationTdType = getInformationTdType(w.eventType);
        e.workOnFarNorthType = getWorkOnFarNorthType(w.workKs);
        e.isPartTimeOfEmployee = w.isSovmest;
        block.cancelledEvent = std::make_shared<const CancelledEvent>(std::move(e));
    } else if (w.canceled) {
        AddedEvent e;
        // The reason code decides whether grounds exist at all; the document references are read
        // only along with it.
        if (w.codeDismissalReason)
            e.groundsDismissal = make<GroundsDismissal>(
                w.codeDismissalReason, w.regulatoryDocument, w.regulatoryDocumentArticle, w.regulatoryDocumentPart,
                w.regulatoryDocumentPoint, w.regulatoryDocumentSubpoint, w.regulatoryDocumentParagraph);
        // Created before the test, so an added event has a present list even when no documents are
        // stored.
        e.basises.emplace();
        if (w.documentInfoes)
            for (const auto& b : *w.documentInfoes)
                e.basises->push_back(make<Basis>(b.name, b.date, b.number, b.series));
        // A stored entry without a code becomes an empty string and is not skipped, which keeps
        // one element per stored entry. The single codeVF below comes from a different field.
        if (w.codeVfEvents)
            for (const auto& c : *w.codeVfEvents) e.codesVf.push_back(c.codeVf.value_or(std::string{}));
        e.informationTdType = getInformationTdType(w.eventType);
        e.workOnFarNorthType = getWorkOnFarNorthType(w.workKs);
        e.additionalInformationOfEvent = w.otherInformation;
        e.position = w.position;
        e.structuralDivisions = w.structuralDepartment;
        e.viewOfAssignedWork = w.typePr;
        e.codeVF = w.codeVfEvent;
        e.codeVFByOKZ = w.codeVfByOkz;
        e.reasonDismissal = w.dismissalReason;
        e.dateAt = w.dateFrom;
        e.dateTo = w.dateTo;
        e.uuid = w.eventUuid;
        e.eventDate = w.eventDate;
        e.isPartTimeOfEmployee = w.isSovmest;
        e.regNumber1 = w.regNum1;
        e.regNumber2 = w.regNum2;
        block.addedEvent = std::make_shared<const AddedEvent>(std::move(e));
    }
    // Runs for all three states of the flag, so a block without any event goes through the id
    // check too.
    block.id = model::requireId(w.id);
    return std::make_shared<const WorkActivityBlock>(std::move(block));
}

std::optional<InformationTdType> Efs1PersonMapper::getInformationTdType(std::optional<std::int32_t> code) {
    // Absence is not an error and passes through; only a present code that the lookup does not
    // find throws, with the number in the message.
    if (!code) return std::nullopt;
    auto t = InformationTdType::findByValue(*code);
    if (!t) throw std::invalid_argument("Вид сведения с данным значением не существет: " + std::to_string(*code));
    return t;
}

std::optional<StatementStatusTypeEfsTd> Efs1PersonMapper::getStatementStatusType(std::optional<bool> status) {
    if (!status) return std::nullopt;
    // The constants are keyed by integer, so true looks up 1 and false looks up 0. An absent
    // status has already returned above and is never taken for false.
    auto t = StatementStatusTypeEfsTd::findByValue(*status ? 1 : 0);
    if (!t)
        throw std::invalid_argument(std::string("Статуса заявления с данным значением отсутствует: ") +
                                    (*status ? "true" : "false"));
    return t;
}

std::optional<WorkOnFarNorthType> Efs1PersonMapper::getWorkOnFarNorthType(const std::optional<std::string>& code) {
    // Only an absent code is let through. An empty string is a present code, so it goes to the
    // lookup like any other.
    if (!code) return std::nullopt;
    auto t = WorkOnFarNorthType::findByValue(*code);
    if (!t) throw std::invalid_argument("Данного типа работы не существует: " + *code);
    return t;
}

Ref<model::SzvEfs> Efs1PersonMapper::toSzv(const report::Efs1Szv& s) const {
    if (!s.dnpDto && (!s.dsvList || s.dsvList->empty())) return nullptr;
    model::SzvEfs szv;
    // Null when the report has payment records only; the early test guarantees that at least one
    // of the two parts exists.
    szv.dnpEfs = toDnp(s.dnpDto);
    // With an early-pension block present, a stored empty list gets this far and stays present and
    // empty.
    if (s.dsvList) {
        szv.dsvList.emplace();
        for (const auto& d : *s.dsvList) {
            auto order = make<model::PaymentOrder>(make<model::Requisite>(d.paymentOrderDate, d.paymentOrderNumber),
                                                   d.paymentOrderExecutionDate);
            // Declared inside the loop, so each payment record starts with a fresh registry and
            // moving it out below is harmless to the next round. An absent stored registry gives a
            // RegistryDsv around an empty list.
            std::vector<Ref<model::ZlDsv>> registry;
            if (d.dsvRegistry)
                for (const auto& r : *d.dsvRegistry)
                    registry.push_back(
                        make<model::ZlDsv>(r.dsvPersonSnils, r.amountEmployeDSV, r.amountEmployerPayments,
                                           make<Fio>(r.dsvPersonSurname, r.dsvPersonName, r.dsvPersonMiddlename)));
            szv.dsvList->push_back(make<model::DsvEfs>(d.amountDsvTotal, d.totalAmountEmployerContributions,
                                                       make<model::RegistryDsv>(std::move(registry)), order,
                                                       d.position));
        }
    }
    return std::make_shared<const model::SzvEfs>(std::move(szv));
}

std::vector<Ref<model::SzvStajEfs>> Efs1PersonMapper::toSzvstaj(
    const std::vector<report::records::SzvStajDto>& list) const {
    std::vector<Ref<model::SzvStajEfs>> out;
    out.reserve(list.size());
    for (const auto& s : list) {
        model::SzvStajEfs r;
        r.id = model::requireId(s.id);
        // Set before the test, so a record without periods carries an empty list, not an absent
        // one.
        r.experiencePeriodList.emplace();
        if (s.experiencePeriods)
            for (const auto& p : *s.experiencePeriods) {
                model::Efs1ExperiencePeriod period;
                period.experienceInfoList = toExperienceInfoList(listOrEmpty(p.experienceInfos));
                // Needs both dates. A period with only one of them is still added, with its
                // experience entries but without a time period.
                if (p.experienceTimePeriodDateAt && p.experienceTimePeriodDateTo)
                    period.timePeriod = make<TimePeriod>(p.experienceTimePeriodDateAt, p.experienceTimePeriodDateTo);
                r.experiencePeriodList->push_back(
                    std::make_shared<const model::Efs1ExperiencePeriod>(std::move(period)));
            }
        r.reportPeriod = s.reportPeriod;
        r.correctedPeriod = s.correctedPeriod;
        r.stajType = s.informationType;
        out.push_back(std::make_shared<const model::SzvStajEfs>(std::move(r)));
    }
    return out;
}

std::vector<Ref<model::Efs1ExperienceInfo>> Efs1PersonMapper::toExperienceInfoList(
    const std::vector<report::records::SzvstajExperienceInfoDto>& list) const {
    std::vector<Ref<model::Efs1ExperienceInfo>> out;
    out.reserve(list.size());
    // One output per input, in order, even when no sub-block applies. Most sub-blocks appear as
    // soon as one of their fields is set, so a code lookup may receive an absent code: a record
    // with only tuCoefficient calls it with nullopt.
    for (const auto& d : list) {
        model::Efs1ExperienceInfo e;
        if (d.tuBasis || d.tuCoefficient || d.tuBidShare)
            e.tu = make<Tu>(BasisTuType::getBasisTuTypeByString(view(d.tuBasis)), d.tuCoefficient, d.tuBidShare);
        if (d.outCode || d.outPosition) e.out = make<Out>(OutType::getOutTypeByString(view(d.outCode)), d.outPosition);
        // Both parts are prepared before the block is decided, because either of them is enough to
        // create it without a ground code.
        Ref<PeriodInHours> isHours;
        if (d.isPeriodInHoursHour || d.isPeriodInHoursMinute)
            isHours = make<PeriodInHours>(d.isPeriodInHoursHour, d.isPeriodInHoursMinute);
        Ref<PeriodCalendarUnder12> isCalendar;
        if (d.isPeriodCalendarUnder12AllMonths || d.isPeriodCalendarUnder12AllDays)
            isCalendar =
                make<PeriodCalendarUnder12>(d.isPeriodCalendarUnder12AllMonths, d.isPeriodCalendarUnder12AllDays);
        // a code without constant ("БЕЗР") still makes the block, without Основание
        if (d.isGroundCode || isHours || isCalendar)
            e.is = make<Is>(GroundIsType::getByString(view(d.isGroundCode)), isHours, isCalendar);
        // This block follows its flag alone. Unless the flag is present and true, the vlForDnp
        // fields are ignored; when it is true, the block is made even if they are all absent.
        if (d.existBlockVL.value_or(false)) {
            Ref<PeriodInHours> hours;
            if (d.vlForDnpPeriodInHoursHour || d.vlForDnpPeriodInHoursMinute)
                hours = make<PeriodInHours>(d.vlForDnpPeriodInHoursHour, d.vlForDnpPeriodInHoursMinute);
            Ref<PeriodCalendarUnder12> calendar;
            if (d.vlForDnpPeriodCalendarUnder12AllMonths || d.vlForDnpPeriodCalendarUnder12AllDays)
                calendar = make<PeriodCalendarUnder12>(d.vlForDnpPeriodCalendarUnder12AllMonths,
                                                       d.vlForDnpPeriodCalendarUnder12AllDays);
            e.vForDnp = make<VlForDnp>(VlForDnpType::getByStringCode(view(d.vlForDnpCode)), d.vlForDnpBidShare, hours,
                                       calendar);
        }
        // A whitespace-only code is treated as absent here and never reaches the lookup, unlike
        // the codes above, which are passed on as stored.
        if (!isBlank(d.additionallsCode)) e.additionalIsType = AdditionalIsType::getByCode(view(d.additionallsCode));
        if (d.existBlockSout || d.soutWorkplaceNumber || d.soutCode)
            e.sout = make<Sout>(d.soutWorkplaceNumber, d.soutCode);
        out.push_back(std::make_shared<const model::Efs1ExperienceInfo>(std::move(e)));
    }
    return out;
}

Ref<model::DnpEfs> Efs1PersonMapper::toDnp(const report::records::DnpDto* d) const {
    if (!d) return nullptr;
    model::DnpEfs dnp;
    dnp.basisDnpList.emplace();
    // Only the number of entries carries over: three stored entries give three default nodes. The
    // list itself is present even when nothing is stored.
    if (d->basisDnpList)
        for (std::size_t i = 0; i < d->basisDnpList->size(); ++i) dnp.basisDnpList->push_back(make<model::BasisDnp>());
    // The totals are kept as a pair; if either number is absent, the node is left out.
    if (d->totalNumberJobs && d->actuallyNumberJobs)
        dnp.grTotalDnp = make<model::GrTotalDnp>(d->totalNumberJobs, d->actuallyNumberJobs);
    dnp.dnpType = d->reportType;
    dnp.reportPeriodDnp = d->reportPeriod;
    dnp.correctCancelPeriod = d->corrPeriod;
    return std::make_shared<const model::DnpEfs>(std::move(dnp));
}

}  // namespace mirt::engine
