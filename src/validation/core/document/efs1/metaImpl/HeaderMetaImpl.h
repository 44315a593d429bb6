/*
 * Gives callers a tree of small views over the recorded positions of report elements, with
 * Efs1MetaImpl as the root that hands out the views of its blocks. A view gets its own record when
 * it is built and looks up its values on demand; a value that is not found comes back as a null
 * pointer, while getLine() and getPath() throw if the view has no record. Service and mapper are
 * raw pointers passed on from view to view, so both must outlive all of them.
 */
#pragma once

// Views of the report root, the employer, the head, section 1, the early-pension block
// and the payment records. The header blocks find their elements by path.

#include <vector>

#include "validation/core/document/efs1/metaImpl/PersonMetaImpl.h"

namespace validation::core::document::efs1::metaImpl {

// Declared only, because the header needs it just as the target of the pointer that oss() returns.
class OssEfsMetaImpl;

class FioDataMetaHeadImpl : public PathView {
public:
    FioDataMetaHeadImpl(const Service* s, std::int64_t id, const Mapper* m) : PathView(s, id, m, {}) {
        // find() uses the service and report id held by the base, so the record can be set only
        // after the base is built with an empty one.
        own_ = find("headerFio", utils::MetadataUtils::DEFAULT_POSITION);
    }
    Value fioLastName() const { return value("headFioSurname"); }
    Value fioFirstName() const { return value("headFioName"); }
    Value fioMiddleName() const { return value("headFioMidlname"); }
};

class EmployerMetaImpl : public PathView {
public:
    // The flag chooses the value names only; the own record is "employer" either way.
    EmployerMetaImpl(const Service* s, std::int64_t id, const Mapper* m, bool isEmployerForWhom)
        : PathView(s, id, m, {}), isEmployerForWhom_(isEmployerForWhom) {
        own_ = find("employer", utils::MetadataUtils::DEFAULT_POSITION);
    }
    // With the flag set this asks for "employerForWhomInn", without it for "employerInn"; the
    // getters below switch in the same way.
    Value inn() const { return value(isEmployerForWhom_ ? "employerForWhomInn" : "employerInn"); }
    Value kpp() const { return value(isEmployerForWhom_ ? "employerForWhomKpp" : "employerKpp"); }
    Value okved() const { return value(isEmployerForWhom_ ? "employerForWhomOkved" : "employerOkved"); }
    Value regNum() const { return value(isEmployerForWhom_ ? "employerForWhomRegNumber" : "employerRegNumber"); }

private:
    bool isEmployerForWhom_;
};

class HeadInfoMetaImpl : public PathView {
public:
    HeadInfoMetaImpl(const Service* s, std::int64_t id, const Mapper* m) : PathView(s, id, m, {}) {
        own_ = find("head", utils::MetadataUtils::DEFAULT_POSITION);
    }
    Value headPosition() const { return value("headPosition"); }
    // Each call builds a new view and so looks up "headerFio" again.
    FioDataMetaHeadImpl fio() const { return {service_, reportId_, mapper_}; }
};

class DnpMetaImpl : public PathView {
public:
    DnpMetaImpl(const Service* s, std::int64_t id, const Mapper* m) : PathView(s, id, m, {}) {
        own_ = find("dnp", utils::MetadataUtils::DEFAULT_POSITION);
    }
    Value reportPeriod() const { return value("reportPeriodDnp"); }
};

// ---- payment records (ДСВ)
class FioDataMetaDsvImpl : public CacheView {
public:
    // Adds no values of its own; line and path come from the given record, and both throw if that
    // is empty.
    FioDataMetaDsvImpl(std::shared_ptr<MetadataCacheImpl> c, const Mapper* m, MetaRecord own, std::int32_t pos)
        : CacheView(std::move(c), m, std::move(own), pos) {}
};

// A registry person: carrier view (own cache, no record) or person view.
class ZlDsvMetaImpl : public CacheView {
public:
    ZlDsvMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper, std::int32_t position,
                  std::optional<std::int64_t> parentId);
    ZlDsvMetaImpl(const ZlDsvMetaImpl& carrier, std::int32_t position);

    // Fills the cache only and leaves own_ as it is; views of the loaded persons come from
    // cloneAndOffset().
    void loadBatch(std::int32_t first, std::int32_t last);
    // The position replaces the carrier's and is not added to it: cloneAndOffset(3) gives person 3
    // wherever the carrier stands.
    ZlDsvMetaImpl cloneAndOffset(std::int32_t position) const { return ZlDsvMetaImpl(*this, position); }
    void clearByIdInDoc();
    // The name element is looked up at the person's own position: for person 3 it is "dsvZlFio" at
    // 3, under the record of that person.
    FioDataMetaDsvImpl personFio() const { return {cache_, mapper_, child("dsvZlFio", position_), position_}; }

private:
    const Service* service_ = nullptr;
    std::int64_t reportId_ = 0;
    // Id of the registry element the persons belong to; empty when the registry has no record.
    std::optional<std::int64_t> parentId_;
};

class DsvRegistryMetaImpl : public PathView {
public:
    DsvRegistryMetaImpl(const Service* s, std::int64_t id, const Mapper* m, MetaRecord own)
        : PathView(s, id, m, std::move(own)) {}
    ZlDsvMetaImpl zlDsv(std::int32_t position) const {
        // Reads the id without ownId(), so a missing registry gives an empty parent id and not an
        // exception. Every call returns a carrier with a new cache.
        return {service_, reportId_, mapper_, position, own_ ? own_.idInDocument() : std::nullopt};
    }
};

class RequisiteDsvMetaImpl : public PathView {
public:
    RequisiteDsvMetaImpl(const Service* s, std::int64_t id, const Mapper* m, std::int32_t position,
                         const utils::Path& parentPath);
    Value date() const;
    const utils::Path& path() const { return path_; }

private:
    std::int32_t position_;
    // A copy, so it stays valid after the payment order view is gone.
    utils::Path path_;
};

class PaymentOrderDsvMetaImpl : public PathView {
public:
    PaymentOrderDsvMetaImpl(const Service* s, std::int64_t id, const Mapper* m, std::int32_t position,
                            const utils::Path& parentPath);
    Value executionDate() const;
    // Passes on position and path, which ties the requisites to this payment order.
    RequisiteDsvMetaImpl requisite() const { return {service_, reportId_, mapper_, position_, path_}; }
    const utils::Path& path() const { return path_; }

private:
    std::int32_t position_;
    utils::Path path_;
};

class DsvMetaImpl : public PathView {
public:
    // The path starts here with the payment record itself; the payment order and requisites views
    // each add one step to their copy.
    DsvMetaImpl(const Service* s, std::int64_t id, const Mapper* m, std::int32_t position)
        : PathView(s, id, m, {}), position_(position), path_(utils::MetadataUtils::getMetadataPathElementCollection("dsv", position)) {
        own_ = find("dsv", position);
    }
    // A registry view also when the report has no registry element.
    DsvRegistryMetaImpl dsvRegistry() const {
        // The registry is asked for at the payment record's position, so payment record 2 gets the
        // "dsvRegistry" found at 2.
        return {service_, reportId_, mapper_,
                utils::MetadataUtils::createAndExecuteRequestFindOneFromRoots(*service_, reportId_, DocumentType::EFS1,
                                                                              position_, "dsvRegistry")};
    }
    PaymentOrderDsvMetaImpl paymentOrderDsv() const { return {service_, reportId_, mapper_, position_, path_}; }

private:
    std::int32_t position_;
    utils::Path path_;
};

class SzvEfsMetaImpl : public PathView {
public:
    SzvEfsMetaImpl(const Service* s, std::int64_t id, const Mapper* m) : PathView(s, id, m, {}) {
        own_ = find("szv", utils::MetadataUtils::DEFAULT_POSITION);
    }
    // A position without a payment record still gives a view, only one without a record.
    DsvMetaImpl dsv(std::int32_t position) const { return {service_, reportId_, mapper_, position}; }
    // A new carrier view with a new empty cache.
    ZlEfsMetaImpl zl(std::int32_t position) const {
        // ownId() throws when "szv" has no record, so this call needs the section to be present;
        // dsv() and dnp() do not.
        return {service_, reportId_, mapper_, position, utils::MetadataUtils::getMetadataPathElementCollection("ZL", position),
                ownId()};
    }
    DnpMetaImpl dnp() const { return {service_, reportId_, mapper_}; }
};

// The root view of a report; built once per validation run.
class Efs1MetaImpl : public PathView {
public:
    // Takes a record already found; create() is the call that looks it up.
    Efs1MetaImpl(const Service* service, std::int64_t efsId, const Mapper* mapper, MetaRecord own)
        : PathView(service, efsId, mapper, std::move(own)) {}
    // Looks up "efs1" itself; a report whose root was not recorded gives a view without record.
    static std::shared_ptr<Efs1MetaImpl> create(const Service* service, std::int64_t efsId, const Mapper* mapper);

    // Nothing when the report has no filling date.
    Value fillingDate() const;
    // A caller that destroys the returned pointer needs the full type and must include
    // OssMetaImpl.h.
    std::unique_ptr<OssEfsMetaImpl> oss() const;
    EmployerMetaImpl employer() const { return {service_, reportId_, mapper_, false}; }
    EmployerMetaImpl employerForWhom() const { return {service_, reportId_, mapper_, true}; }
    HeadInfoMetaImpl headInfo() const { return {service_, reportId_, mapper_}; }
    SzvEfsMetaImpl szv() const { return {service_, reportId_, mapper_}; }
};

}  // namespace validation::core::document::efs1::metaImpl
