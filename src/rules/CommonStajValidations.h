/*
 * Declares static functions that build the rules of length-of-service entries and give them back
 * through the caller's list. The factories, the person, the views and the list all come in as
 * arguments, so nothing is kept between calls. Most of the functions work on one entry, while the
 * last takes the entries of a period together with the period itself.
 */
#pragma once

// Appends the rules of the length-of-service entries of one service period.

#include <vector>

#include "model/PersonMetaImpl.h"
#include "model/SzvStajViews.h"
#include "rules/framework/BasicValidators.h"
#include "rules/RuleFactories.h"

namespace mirt::rules {

struct CommonStajValidations {
    using DocFactory = CommonDocValidationFactory;
    using StajFactory = EfsSzvStajValidationFactory;
    using RuleList = std::vector<framework::ValidatorPtr>;
    using EntryView = model::ExperienceInfoViews;
    using Entry = model::Efs1ExperienceInfo;
    using StajId = std::optional<std::int64_t>;

    // The view and the list are non-const references: the caller owns both and can pass the same
    // pair through several of these calls for one entry.
    static void addIsValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                      DocFactory& doc, StajFactory& stajFactory, RuleList& list, bool extended,
                                      StajId stajId);
    static void addVlValidationForEfs(const model::Ref<model::VlForDnp>& vl, const framework::Person& person,
                                      EntryView& view, DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                      bool extended, StajId stajId);
    // The service-record factory is the one factory that this function and the next receive.
    static void addOutValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                       StajFactory& stajFactory, RuleList& list, StajId stajId);
    static void addTuValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                      StajFactory& stajFactory, RuleList& list, StajId stajId);
    // The entry comes wrapped with its element as a ValidationObject, not as a plain Entry. The id
    // is optional, so a period without one can be passed too.
    static void addExerienceInfoValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                 const framework::Person& person,
                                                 const framework::ValidationObject& entry, StajId stajId);
    static void addExerienceInfosValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                  const framework::Person& person,
                                                  const std::vector<framework::ValidationObject>& entries,
                                                  const model::Efs1ExperiencePeriod& period,
                                                  const framework::ValidationObject& periodObject, StajId stajId);
};

}  // namespace mirt::rules
