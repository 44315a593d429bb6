/*
 * Models the metadata of one person as a tree of small views, where a chain of accessors leads
 * from the person down to a single field. An accessor for a nested block passes on the shared
 * cache, the mapper and ownId(), so the id of the outer element becomes the parent in the key of
 * the inner one. Accessors that take a place choose among repeated elements, while those without
 * one reuse the position of the view they are called on. ZlEfsMetaImpl is the root: it loads the
 * cache, hands out person views and clears what lies below a person.
 */
#pragma once

// Views of a person of section 1 and the blocks below it (service records, employment
// events, public-service pay). All read the batch cache of the person's carrier view.

#include <vector>

#include "validation/core/document/efs1/metaImpl/MetaView.h"

namespace validation::core::document::efs1::metaImpl {

// ---- a name block (the person's "headFio")
class FioDataMetaEfsImpl : public CacheView {
public:
    FioDataMetaEfsImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "headFio", pos, parent) {}
};

// ---- service records (СЗВ-СТАЖ)
class TimePeriodEfsMetadataImpl : public CacheView {
public:
    TimePeriodEfsMetadataImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "timePeriod", pos, parent) {}
    // The field name carries the prefix of its block, so it can't be shortened to "dateTo" without
    // changing what is looked up.
    Value dateTo() const { return value("experienceTimePeriodDateTo"); }
};

class IsMetaDataImpl : public CacheView {
public:
    IsMetaDataImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "calculatedExperience", pos, parent) {}
    Value calendarOutput() const { return value("calendarOutput"); }
};

class OutExperienceInfoMetaDataImpl : public CacheView {
public:
    OutExperienceInfoMetaDataImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "oytExperienceInfo", pos, parent) {}
};

class TuMetaDataImpl : public CacheView {
public:
    TuMetaDataImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "tu", pos, parent) {}
    Value coefficient() const { return value("tuCoefficient"); }
};

class VlForDnpMetaImpl : public CacheView {
public:
    VlForDnpMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "vl", pos, parent) {}
    Value vlForDnpType() const { return value("vlForDnpCode"); }
    Value periodInHours() const { return value("periodInHoursHour"); }
    Value periodCalendarUnder12() const { return value("periodCalendarUnder12AllDays"); }
    Value bidShare() const { return value("vlForDnpBidShare"); }
};

// One experience record with four nested blocks. The blocks share this record's position and id
// and differ just in the element name their constructors pass, so that name alone tells them
// apart.
class Efs1ExperienceInfoMetaImpl : public CacheView {
public:
    Efs1ExperienceInfoMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "experienceInfo", pos, parent) {}
    Value additionallsCode() const { return value("additionallsCode"); }
    Value sout() const { return value("sout"); }
    // The braces call the four-argument constructor, so its parameter order matters: position
    // first, then the parent id. The view is built anew on each call and takes its own shared_ptr
    // to the cache, which lets it outlive the view it came from.
    IsMetaDataImpl is() const { return {cache_, mapper_, position_, ownId()}; }
    OutExperienceInfoMetaDataImpl out() const { return {cache_, mapper_, position_, ownId()}; }
    TuMetaDataImpl tu() const { return {cache_, mapper_, position_, ownId()}; }
    VlForDnpMetaImpl vlForDnp() const { return {cache_, mapper_, position_, ownId()}; }
};

// A period has a single time block but may have several experience records, hence one accessor
// without a place and one with it.
class ExperiencePeriodEfsMetaImpl : public CacheView {
public:
    ExperiencePeriodEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "experiencePeriods", pos, parent) {}
    // Reuses the position of the period: for experiencePeriods(2) the time block is also requested
    // at position 2, not at 0 or 1. The position given to a single block therefore has to match
    // that of its parent.
    TimePeriodEfsMetadataImpl experiencePeriod() const { return {cache_, mapper_, position_, ownId()}; }
    Efs1ExperienceInfoMetaImpl experienceInfos(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
};

class SzvStajEfsMetaImpl : public CacheView {
public:
    SzvStajEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "szvstaj", pos, parent) {}
    Value reportPeriod() const { return value("reportPeriod"); }
    // The place counts periods below this record and is unrelated to position_, which is the place
    // of the record itself. For szvstaj(1).experiencePeriods(3) the key holds position 3 and the
    // id of record 1 as parent.
    ExperiencePeriodEfsMetaImpl experiencePeriods(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
};

// ---- employment events (СЗВ-ТД)
class BasisMetaEfsImpl : public CacheView {
public:
    BasisMetaEfsImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "documentInfo", pos, parent) {}
    Value date() const { return value("date"); }
};

class AddedEventEfsMetaImpl : public CacheView {
public:
    AddedEventEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "event", pos, parent) {}
    // An event can rest on several documents, so the caller picks one by place; the event's own id
    // keeps documents of other events out of the lookup.
    BasisMetaEfsImpl basis(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
    Value eventDate() const { return value("eventDate"); }
    // The job title of the event.
    Value position() const { return value("position"); }
    Value regNum1() const { return value("regNum1"); }
    Value regNum2() const { return value("regNum2"); }
    // The accessor and the field differ in name; the string is what the lookup uses.
    Value structuralDivisions() const { return value("structuralDepartmentEvent"); }
    Value uuid() const { return value("eventUuid"); }
};

class CanceledEventEfsMetaImpl : public CacheView {
public:
    CanceledEventEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "eventCanceled", pos, parent) {}
    // Cancelled events keep their date under a field name of their own, so the "eventDate" of
    // AddedEventEfsMetaImpl would not serve here.
    Value eventDate() const { return value("canceledEventDate"); }
};

// Groups added and cancelled events. Both are children of the same element and are told apart by
// name, so event(1) and eventCanceled(1) ask for different elements.
class TdEfsMetaIMpl : public CacheView {
public:
    TdEfsMetaIMpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "td", pos, parent) {}
    AddedEventEfsMetaImpl event(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
    CanceledEventEfsMetaImpl eventCanceled(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
};

class SzvTdEfsMetaImpl : public CacheView {
public:
    SzvTdEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "szvtd", pos, parent) {}
    Value statements() const { return value("statements"); }
    // Takes the position of the enclosing block, which in turn got it from the person: for a
    // person at position 5, szvtd().td() asks for position 5 at both steps.
    TdEfsMetaIMpl td() const { return {cache_, mapper_, position_, ownId()}; }
};

// ---- public-service pay (СЗПГос)
class SpecialWorkingHoursEfsMetaImpl : public CacheView {
public:
    SpecialWorkingHoursEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "specHours", pos, parent) {}
};

class QualificationEfsMetaImpl : public CacheView {
public:
    QualificationEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "qualification", pos, parent) {}
    // A repeated field read directly by place, with no view class in between. Compare swh, where
    // the repeated element gets a view and so an id that can serve as parent.
    Value salaryInfo(std::int32_t place) const { return value("salaryInformation", place); }
    SpecialWorkingHoursEfsMetaImpl swh(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
};

class UzzpEfsMetaImpl : public CacheView {
public:
    UzzpEfsMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "UziZP", pos, parent) {}
    // A row has one qualification, requested at the row's own position: uzzp(4).qualification()
    // uses position 4 and the id of row 4.
    QualificationEfsMetaImpl qualification() const { return {cache_, mapper_, position_, ownId()}; }
    Value souz(std::int32_t place) const { return value("soUz", place); }
};

class SZPGosMetaImpl : public CacheView {
public:
    SZPGosMetaImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> parent)
        : CacheView(std::move(c), m, "szpGos", pos, parent) {}
    UzzpEfsMetaImpl uzzp(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
};

// ---- a person of section 1: a carrier view (no own record, new empty cache) or a
// person view sharing its carrier's cache.
class ZlEfsMetaImpl : public CacheView {
public:
    // Carrier view.
    ZlEfsMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper, std::int32_t position,
                  utils::Path path, std::optional<std::int64_t> parentId);

    // The records of the persons first..last with all their descendants.
    void loadBatch(std::int32_t first, std::int32_t last);
    // The persons at the positions with their descendants down to the depth.
    void loadBatch(const std::vector<std::int32_t>& positions, std::int32_t depth);
    // Call it after loadBatch has brought in the person, or it throws
    // MetadataCacheNotFoundException. It can be called on a person view as well, since clones keep
    // the parent id of the carrier and so reach their siblings.
    ZlEfsMetaImpl cloneAndOffset(std::int32_t position) const;
    // Drops the cached records below this person, but not the person's own record, so the memory
    // of a batch can be released person by person. Throws std::runtime_error when the view has no
    // record or the record has no id.
    void clearByIdInDoc();

    Value inn() const { return value("inn"); }
    Value snils() const { return value("snils"); }
    FioDataMetaEfsImpl personFio() const { return {cache_, mapper_, position_, ownId()}; }
    // Single block, keyed by the person's position; szvstaj and szpGos below may repeat and take a
    // place instead.
    SzvTdEfsMetaImpl szvtd() const { return {cache_, mapper_, position_, ownId()}; }
    SzvStajEfsMetaImpl szvstaj(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }
    SZPGosMetaImpl szpGos(std::int32_t place) const { return {cache_, mapper_, place, ownId()}; }

    // The id of the element that holds the persons, not the id of this person. Nested blocks get
    // ownId() as their parent, never this value.
    std::optional<std::int64_t> parentId() const { return parentId_; }

private:
    // Builds a person view around a record already found; private, so that cloneAndOffset stays
    // the way to obtain one.
    ZlEfsMetaImpl(const ZlEfsMetaImpl& source, MetaRecord own, std::int32_t position);

    // Not owned. loadBatch dereferences it without a check, so it must be non-null and outlive
    // this view and its clones.
    const Service* service_ = nullptr;
    // Passed to the cache as the aggregate id on each load.
    std::int64_t reportId_ = 0;
    utils::Path path_;
    std::optional<std::int64_t> parentId_;
};

}  // namespace validation::core::document::efs1::metaImpl
