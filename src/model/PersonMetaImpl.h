/*
 * Leads from one person's element down to the names of single values in the service, employment
 * and pay blocks. ZlEfsMetaImpl is the starting point, and each accessor makes a new view that
 * searches under the id of the current one. Two kinds of step exist: accessors with a place
 * argument pick one of several rows, while those without it pass on the current view's own
 * position. Constructors here take the position before the parent, the reverse of the order in
 * OssMetaImpl.h.
 */
#pragma once

// Views of a person of section 1 and the blocks below it (service records, employment
// events, public-service pay), each found under its parent.

#include <vector>

#include "model/MetaView.h"

namespace mirt::model {

// ---- a name block (the person's "headFio")
class FioDataMetaEfsImpl : public BlockView {
public:
    // Adds no values of its own; it ties the name "headFio" to a place and parent, and the rest
    // comes from BlockView.
    FioDataMetaEfsImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "headFio", pos, parent) {}
};

// ---- service records (СЗВ-СТАЖ)
class TimePeriodEfsMetadataImpl : public BlockView {
public:
    TimePeriodEfsMetadataImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                              std::optional<std::int64_t> parent)
        : BlockView(p, m, "timePeriod", pos, parent) {}
    // The value name carries the prefix "experienceTimePeriod", although the block is called
    // "timePeriod".
    Value dateTo() const { return value("experienceTimePeriodDateTo"); }
};

class IsMetaDataImpl : public BlockView {
public:
    IsMetaDataImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "calculatedExperience", pos, parent) {}
    Value calendarOutput() const { return value("calendarOutput"); }
};

// Marks the block's place alone. The element name is a search key and has to stay spelled as it
// is.
class OutExperienceInfoMetaDataImpl : public BlockView {
public:
    OutExperienceInfoMetaDataImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                                  std::optional<std::int64_t> parent)
        : BlockView(p, m, "oytExperienceInfo", pos, parent) {}
};

class TuMetaDataImpl : public BlockView {
public:
    TuMetaDataImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "tu", pos, parent) {}
    Value coefficient() const { return value("tuCoefficient"); }
};

// The value names follow no common prefix: some start with "vlForDnp", others with "period".
class VlForDnpMetaImpl : public BlockView {
public:
    VlForDnpMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "vl", pos, parent) {}
    Value vlForDnpType() const { return value("vlForDnpCode"); }
    Value periodInHours() const { return value("periodInHoursHour"); }
    Value periodCalendarUnder12() const { return value("periodCalendarUnder12AllDays"); }
    Value bidShare() const { return value("vlForDnpBidShare"); }
};

class Efs1ExperienceInfoMetaImpl : public BlockView {
public:
    Efs1ExperienceInfoMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                               std::optional<std::int64_t> parent)
        : BlockView(p, m, "experienceInfo", pos, parent) {}
    Value additionallsCode() const { return value("additionallsCode"); }
    Value sout() const { return value("sout"); }
    // This and the next three accessors reuse the row's position: for experienceInfos(2) they ask
    // for their blocks at place 2 under that row.
    IsMetaDataImpl is() const { return {positions_, mapper_, position_, ownId()}; }
    OutExperienceInfoMetaDataImpl out() const { return {positions_, mapper_, position_, ownId()}; }
    TuMetaDataImpl tu() const { return {positions_, mapper_, position_, ownId()}; }
    VlForDnpMetaImpl vlForDnp() const { return {positions_, mapper_, position_, ownId()}; }
};

class ExperiencePeriodEfsMetaImpl : public BlockView {
public:
    ExperiencePeriodEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                                std::optional<std::int64_t> parent)
        : BlockView(p, m, "experiencePeriods", pos, parent) {}
    // Takes the period's own place, so experiencePeriods(3).experiencePeriod() asks for
    // "timePeriod" at place 3.
    TimePeriodEfsMetadataImpl experiencePeriod() const { return {positions_, mapper_, position_, ownId()}; }
    // Here the caller numbers the rows, independently of the place of the surrounding period.
    Efs1ExperienceInfoMetaImpl experienceInfos(std::int32_t place) const {
        return {positions_, mapper_, place, ownId()};
    }
};

class SzvStajEfsMetaImpl : public BlockView {
public:
    SzvStajEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "szvstaj", pos, parent) {}
    Value reportPeriod() const { return value("reportPeriod"); }
    // The place selects a period inside this one form; the form's own position plays no part in
    // the search name or place.
    ExperiencePeriodEfsMetaImpl experiencePeriods(std::int32_t place) const {
        return {positions_, mapper_, place, ownId()};
    }
};

// ---- employment events (СЗВ-ТД)
class BasisMetaEfsImpl : public BlockView {
public:
    BasisMetaEfsImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "documentInfo", pos, parent) {}
    Value date() const { return value("date"); }
};

class AddedEventEfsMetaImpl : public BlockView {
public:
    AddedEventEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                          std::optional<std::int64_t> parent)
        : BlockView(p, m, "event", pos, parent) {}
    // An event can have several of these, so the caller supplies the place, and the event's id
    // keeps them apart from those of other events.
    BasisMetaEfsImpl basis(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
    Value eventDate() const { return value("eventDate"); }
    // The job title of the event.
    Value position() const { return value("position"); }
    Value regNum1() const { return value("regNum1"); }
    Value regNum2() const { return value("regNum2"); }
    // Method and key differ: the name searched is "structuralDepartmentEvent".
    Value structuralDivisions() const { return value("structuralDepartmentEvent"); }
    Value uuid() const { return value("eventUuid"); }
};

// Uses an element name of its own, so event(1) and eventCanceled(1) are different elements under
// the same "td" block. The date's name differs as well, "canceledEventDate" against "eventDate".
class CanceledEventEfsMetaImpl : public BlockView {
public:
    CanceledEventEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                             std::optional<std::int64_t> parent)
        : BlockView(p, m, "eventCanceled", pos, parent) {}
    Value eventDate() const { return value("canceledEventDate"); }
};

class TdEfsMetaIMpl : public BlockView {
public:
    TdEfsMetaIMpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "td", pos, parent) {}
    AddedEventEfsMetaImpl event(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
    CanceledEventEfsMetaImpl eventCanceled(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
};

class SzvTdEfsMetaImpl : public BlockView {
public:
    SzvTdEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "szvtd", pos, parent) {}
    Value statements() const { return value("statements"); }
    // Passes on the position received from the person: for the person at place 4, "szvtd" and then
    // "td" are both asked for at place 4. Events below start from the caller's place again.
    TdEfsMetaIMpl td() const { return {positions_, mapper_, position_, ownId()}; }
};

// ---- public-service pay (СЗПГос)
class SpecialWorkingHoursEfsMetaImpl : public BlockView {
public:
    SpecialWorkingHoursEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                                   std::optional<std::int64_t> parent)
        : BlockView(p, m, "specHours", pos, parent) {}
};

class QualificationEfsMetaImpl : public BlockView {
public:
    QualificationEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos,
                             std::optional<std::int64_t> parent)
        : BlockView(p, m, "qualification", pos, parent) {}
    // Repeated value without a view of its own, so the place goes directly to value().
    Value salaryInfo(std::int32_t place) const { return value("salaryInformation", place); }
    // Repeated block, by contrast, which gets a full view under this qualification's id.
    SpecialWorkingHoursEfsMetaImpl swh(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
};

class UzzpEfsMetaImpl : public BlockView {
public:
    UzzpEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "UziZP", pos, parent) {}
    // One block per row, asked for at the row's place: uzzp(2).qualification() searches for
    // "qualification" at place 2.
    QualificationEfsMetaImpl qualification() const { return {positions_, mapper_, position_, ownId()}; }
    Value souz(std::int32_t place) const { return value("soUz", place); }
};

class SZPGosMetaImpl : public BlockView {
public:
    SZPGosMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "szpGos", pos, parent) {}
    // Rows are numbered by the caller within this form, whatever place the form itself has.
    UzzpEfsMetaImpl uzzp(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
};

// ---- a person of section 1, found under the element that holds the persons
class ZlEfsMetaImpl : public BlockView {
public:
    // pos is the person's place under the given parent, and it also becomes the place of the name
    // block and of "szvtd".
    ZlEfsMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : BlockView(p, m, "ZL", pos, parent) {}

    Value inn() const { return value("inn"); }
    Value snils() const { return value("snils"); }
    FioDataMetaEfsImpl personFio() const { return {positions_, mapper_, position_, ownId()}; }
    SzvTdEfsMetaImpl szvtd() const { return {positions_, mapper_, position_, ownId()}; }
    // Takes a place, unlike szvtd, since a person may have several such forms; the number counts
    // within the person, not across the report.
    SzvStajEfsMetaImpl szvstaj(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
    // Numbered by the caller like szvstaj, so szpGos(1).uzzp(3) means the third row of the
    // person's first form.
    SZPGosMetaImpl szpGos(std::int32_t place) const { return {positions_, mapper_, place, ownId()}; }
};

}  // namespace mirt::model
