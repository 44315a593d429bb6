/*
 * Lets a caller walk from the root view down to nested views and ask each for the line and path of
 * a field. Child views are built anew on every call, and those that look up their own element do
 * it in the constructor, so merely asking for a child can throw. Each view copies the report
 * positions but keeps only a plain pointer to the mapper, which must outlive it. Payment views
 * also hand their path down, while registry persons are found by their parent's id.
 */
#pragma once

// Views of the report root, the employer, the head, section 1, the early-pension block
// and the payment records. The header blocks find their elements by path.

#include <vector>

#include "model/PersonMetaImpl.h"

namespace mirt::model {

// A forward declaration is enough to declare oss(); code that destroys the returned pointer needs
// the full type from OssMetaImpl.h.
class OssEfsMetaImpl;

// Its fields are looked up by name and default position alone, not under own_, so the names
// themselves must say that they belong to the head.
class FioDataMetaHeadImpl : public PathView {
public:
    FioDataMetaHeadImpl(const ReportPositions& p, const Mapper* m) : PathView(p, m, {}) {
        // The base starts with an empty record because find() needs positions_ in place; a missing
        // element throws here.
        own_ = find("headerFio", model::MetadataUtils::DEFAULT_POSITION);
    }
    Value fioLastName() const { return value("headFioSurname"); }
    Value fioFirstName() const { return value("headFioName"); }
    Value fioMiddleName() const { return value("headFioMidlname"); }
};

// Serves both employers. The flag only selects the element name of each field, since the lookup is
// not given anything else to tell the two apart.
class EmployerMetaImpl : public PathView {
public:
    EmployerMetaImpl(const ReportPositions& p, const Mapper* m, bool isEmployerForWhom)
        : PathView(p, m, {}), isEmployerForWhom_(isEmployerForWhom) {
        own_ = find("employer", model::MetadataUtils::DEFAULT_POSITION);
    }
    // With the flag set this looks up employerForWhomInn, otherwise employerInn; a missing element
    // throws rather than giving null.
    Value inn() const { return value(isEmployerForWhom_ ? "employerForWhomInn" : "employerInn"); }
    Value kpp() const { return value(isEmployerForWhom_ ? "employerForWhomKpp" : "employerKpp"); }
    Value okved() const { return value(isEmployerForWhom_ ? "employerForWhomOkved" : "employerOkved"); }
    Value regNum() const { return value(isEmployerForWhom_ ? "employerForWhomRegNumber" : "employerRegNumber"); }

private:
    bool isEmployerForWhom_;
};

class HeadInfoMetaImpl : public PathView {
public:
    HeadInfoMetaImpl(const ReportPositions& p, const Mapper* m) : PathView(p, m, {}) {
        own_ = find("head", model::MetadataUtils::DEFAULT_POSITION);
    }
    Value headPosition() const { return value("headPosition"); }
    // Looks up headerFio on each call and throws when it is missing, even if the head itself was
    // found.
    FioDataMetaHeadImpl fio() const { return {positions_, mapper_}; }
};

class DnpMetaImpl : public PathView {
public:
    DnpMetaImpl(const ReportPositions& p, const Mapper* m) : PathView(p, m, {}) {
        own_ = find("dnp", model::MetadataUtils::DEFAULT_POSITION);
    }
    Value reportPeriod() const { return value("reportPeriodDnp"); }
};

// ---- payment records (ДСВ)
class FioDataMetaDsvImpl : public BlockView {
public:
    // Takes a record its caller has already found and does no lookup of its own.
    FioDataMetaDsvImpl(const ReportPositions& p, const Mapper* m, MetaRecord own, std::int32_t pos)
        : BlockView(p, m, std::move(own), pos) {}
};

// A registry person, found under its registry: every registry numbers its persons from 1.
class ZlDsvMetaImpl : public BlockView {
public:
    ZlDsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t pos, std::optional<std::int64_t> registryId)
        : BlockView(p, m, "dsvZl", pos, registryId) {}
    // Goes by the person's own id: person 3 is dsvZl[3] under the registry, and the name is
    // dsvZlFio[3] under that person.
    FioDataMetaDsvImpl personFio() const { return {positions_, mapper_, child("dsvZlFio", position_), position_}; }
};

class DsvRegistryMetaImpl : public PathView {
public:
    // The record may be empty; then getLine() and getPath() throw, but the view itself can be
    // built.
    DsvRegistryMetaImpl(const ReportPositions& p, const Mapper* m, MetaRecord own) : PathView(p, m, std::move(own)) {}
    ZlDsvMetaImpl zlDsv(std::int32_t position) const {
        // Tests the record before asking for its id, so without a registry the person lookup runs
        // with no parent id.
        return {positions_, mapper_, position, own_ ? own_.idInDocument() : std::nullopt};
    }
};

class RequisiteDsvMetaImpl : public PathView {
public:
    RequisiteDsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t position,
                         const model::Path& parentPath);
    Value date() const;
    const model::Path& path() const { return path_; }

private:
    std::int32_t position_;
    // Ends with this view's own step, after the steps of the parent path.
    model::Path path_;
};

class PaymentOrderDsvMetaImpl : public PathView {
public:
    PaymentOrderDsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t position,
                            const model::Path& parentPath);
    Value executionDate() const;
    // Hands on path_ with the paymentOrder step already in it, and the same position, so
    // requisites[2] follows paymentOrder[2].
    RequisiteDsvMetaImpl requisite() const { return {positions_, mapper_, position_, path_}; }
    const model::Path& path() const { return path_; }

private:
    std::int32_t position_;
    model::Path path_;
};

// Starts the path that the payment order and its requisite extend. One position serves the whole
// chain.
class DsvMetaImpl : public PathView {
public:
    DsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t position)
        : PathView(p, m, {}),
          position_(position),
          path_(model::MetadataUtils::getMetadataPathElementCollection("dsv", position)) {
        own_ = find("dsv", position);
    }
    // A registry view also when the report has no registry element.
    DsvRegistryMetaImpl dsvRegistry() const {
        // Uses the lookup that does not throw, unlike the find() in the constructor.
        return {positions_, mapper_, model::MetadataUtils::findOneFromRoots(positions_, position_, "dsvRegistry")};
    }
    PaymentOrderDsvMetaImpl paymentOrderDsv() const { return {positions_, mapper_, position_, path_}; }

private:
    std::int32_t position_;
    model::Path path_;
};

class SzvEfsMetaImpl : public PathView {
public:
    SzvEfsMetaImpl(const ReportPositions& p, const Mapper* m) : PathView(p, m, {}) {
        own_ = find("szv", model::MetadataUtils::DEFAULT_POSITION);
    }
    // Throws when there is no dsv element at this position.
    DsvMetaImpl dsv(std::int32_t position) const { return {positions_, mapper_, position}; }
    // The person at the position (meta::MetadataNotFoundException when there is none).
    ZlEfsMetaImpl zl(std::int32_t position) const { return {positions_, mapper_, position, ownId()}; }
    DnpMetaImpl dnp() const { return {positions_, mapper_}; }
};

// The root view of a report; built once per validation run.
class Efs1MetaImpl : public PathView {
public:
    // Public because std::make_shared in create() has to reach it. The record may be empty.
    Efs1MetaImpl(const ReportPositions& positions, const Mapper* mapper, MetaRecord own)
        : PathView(positions, mapper, std::move(own)) {}
    // Looks up "efs1" itself; a report whose root was not recorded gives a view without record.
    static std::shared_ptr<Efs1MetaImpl> create(const ReportPositions& positions, const Mapper* mapper);

    // Nothing when the report has no filling date.
    Value fillingDate() const;
    // Needs the root's record for its id and throws without one, unlike fillingDate(), which does
    // not use it.
    std::unique_ptr<OssEfsMetaImpl> oss() const;
    EmployerMetaImpl employer() const { return {positions_, mapper_, false}; }
    EmployerMetaImpl employerForWhom() const { return {positions_, mapper_, true}; }
    HeadInfoMetaImpl headInfo() const { return {positions_, mapper_}; }
    // Throws when the report has no szv element, so a caller cannot test the result for absence.
    SzvEfsMetaImpl szv() const { return {positions_, mapper_}; }
};

}  // namespace mirt::model
