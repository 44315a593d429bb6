#pragma once

// The element views of one service record of a person, its periods and their lines, each looked
// up once for both passes of the assembly over the record (the rules of the periods and lines,
// then the record's own rules). A view is looked up on first use, where the assembly asked for
// it before, so a missing element fails at the same step. The objects of a record, a period and
// a line are made once and shared by all their rules.

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/ValidationObject.h"
#include "model/PersonMetaImpl.h"
#include "model/Efs1Model.h"

namespace mirt::model {

namespace detail {

// The view in the slot, made by `make` on first use.
template <class V, class Make>
const std::shared_ptr<const V>& once(std::shared_ptr<const V>& slot, Make&& make) {
    if (!slot) slot = std::make_shared<const V>(make());
    return slot;
}

}  // namespace detail

// A line ("experienceInfo") of a period and its parts.
class ExperienceInfoViews {
public:
    using View = model::Efs1ExperienceInfoMetaImpl;

    ExperienceInfoViews(const model::ExperiencePeriodEfsMetaImpl& period, std::int32_t place)
        : view_(std::make_shared<const View>(period.experienceInfos(place))) {}

    const View& view() const { return *view_; }
    const std::shared_ptr<const View>& shared() const { return view_; }

    const std::shared_ptr<const model::IsMetaDataImpl>& is() {
        return detail::once(is_, [&] { return view_->is(); });
    }
    const std::shared_ptr<const model::OutExperienceInfoMetaDataImpl>& out() {
        return detail::once(out_, [&] { return view_->out(); });
    }
    const std::shared_ptr<const model::TuMetaDataImpl>& tu() {
        return detail::once(tu_, [&] { return view_->tu(); });
    }
    const std::shared_ptr<const model::VlForDnpMetaImpl>& vlForDnp() {
        return detail::once(vl_, [&] { return view_->vlForDnp(); });
    }
    // The hours element of the line's ЛьготныйСтаж block.
    const model::Value& vlPeriodInHours() {
        if (!vlHours_) vlHours_ = vlForDnp()->periodInHours();
        return vlHours_;
    }

    // The line with its view.
    const ValidationObject& object(const Ref<model::Efs1ExperienceInfo>& entry) {
        if (!object_) object_ = ValidationObject{anyOf(entry), view_, false};
        return *object_;
    }

private:
    std::shared_ptr<const View> view_;
    std::shared_ptr<const model::IsMetaDataImpl> is_;
    std::shared_ptr<const model::OutExperienceInfoMetaDataImpl> out_;
    std::shared_ptr<const model::TuMetaDataImpl> tu_;
    std::shared_ptr<const model::VlForDnpMetaImpl> vl_;
    model::Value vlHours_;
    std::optional<ValidationObject> object_;
};

// A period ("experiencePeriods") of a record and its lines.
class ExperiencePeriodViews {
public:
    using View = model::ExperiencePeriodEfsMetaImpl;

    ExperiencePeriodViews(const model::SzvStajEfsMetaImpl& record, std::int32_t place,
                          const Ref<model::Efs1ExperiencePeriod>& period)
        : view_(std::make_shared<const View>(record.experiencePeriods(place))),
          entries_(period && period->experienceInfoList ? period->experienceInfoList->size() : 0) {}

    const View& view() const { return *view_; }
    const std::shared_ptr<const View>& shared() const { return view_; }
    // The period's dates ("timePeriod").
    const std::shared_ptr<const model::TimePeriodEfsMetadataImpl>& timePeriod() {
        return detail::once(timePeriod_, [&] { return view_->experiencePeriod(); });
    }
    // The line at the place (from 1) of the period's list.
    ExperienceInfoViews& entry(std::int32_t place) {
        auto& slot = entries_.at(static_cast<std::size_t>(place - 1));
        if (!slot) slot.emplace(*view_, place);
        return *slot;
    }

    const ValidationObject& object(const Ref<model::Efs1ExperiencePeriod>& period) {
        if (!object_) object_ = ValidationObject{anyOf(period), view_, false};
        return *object_;
    }

private:
    std::shared_ptr<const View> view_;
    std::shared_ptr<const model::TimePeriodEfsMetadataImpl> timePeriod_;
    std::vector<std::optional<ExperienceInfoViews>> entries_;
    std::optional<ValidationObject> object_;
};

// A service record ("szvstaj") of a person and its periods.
class SzvStajRecordViews {
public:
    using View = model::SzvStajEfsMetaImpl;

    SzvStajRecordViews(const model::ZlEfsMetaImpl& person, std::int32_t place, const model::SzvStajEfs& record)
        : view_(std::make_shared<const View>(person.szvstaj(place))),
          record_(&record),
          periods_(record.experiencePeriodList ? record.experiencePeriodList->size() : 0) {}

    const View& view() const { return *view_; }
    const std::shared_ptr<const View>& shared() const { return view_; }
    // The period at the place (from 1) of the record's list.
    ExperiencePeriodViews& period(std::int32_t place) {
        const auto i = static_cast<std::size_t>(place - 1);
        auto& slot = periods_.at(i);
        if (!slot) slot.emplace(*view_, place, (*record_->experiencePeriodList)[i]);
        return *slot;
    }

    const ValidationObject& object(const Ref<model::SzvStajEfs>& record) {
        if (!object_) object_ = ValidationObject{std::any(record), view_, false};
        return *object_;
    }

private:
    std::shared_ptr<const View> view_;
    const model::SzvStajEfs* record_;
    std::vector<std::optional<ExperiencePeriodViews>> periods_;
    std::optional<ValidationObject> object_;
};

}  // namespace mirt::model
