/*
 * Groups the static helpers that turn parts of a service entry into validators and append them to
 * a caller's list. Four of them serve one block of an entry, one serves the entry as a whole and
 * one serves the entries of a period together. The assembly calls them in that order, after
 * checking that the block in question exists.
 */
#pragma once

// Appends the rules of the length-of-service entries of one service period.

#include <vector>

#include "validation/core/document/efs1/metaImpl/PersonMetaImpl.h"
#include "validation/core/document/staj/SzvStajViews.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/factory/RuleFactories.h"

namespace validation::core::validators::factory {

// Holds no state; the aliases merely shorten the signatures. The factories and the list belong to
// the caller.
struct CommonStajValidations {
    using DocFactory = CommonDocValidationFactory;
    using StajFactory = EfsSzvStajValidationFactory;
    using RuleList = std::vector<ValidatorPtr>;
    using EntryView = staj::ExperienceInfoViews;
    using Entry = model::Efs1ExperienceInfo;
    using StajId = std::optional<std::int64_t>;

    // Requires entry.is to be set. extended is handed on to the hour rules only.
    static void addIsValidationForEfs(const Entry& entry, const Person& person, EntryView& view, DocFactory& doc,
                                      StajFactory& stajFactory, RuleList& list, bool extended, StajId stajId);
    // Requires a non-null vl, which is passed by itself because the rest of the entry is not
    // needed.
    static void addVlValidationForEfs(const document::Ref<staj::VlForDnp>& vl, const Person& person, EntryView& view,
                                      DocFactory& doc, StajFactory& stajFactory, RuleList& list, bool extended,
                                      StajId stajId);
    static void addOutValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                       StajFactory& stajFactory, RuleList& list, StajId stajId);
    // Requires entry.tu to be set; adds a rule only if it has a coefficient.
    static void addTuValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                      StajFactory& stajFactory, RuleList& list, StajId stajId);
    static void addExerienceInfoValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                 const Person& person, const ValidationObject& entry, StajId stajId);
    // entries should hold the objects of this period's entries in their original order, and
    // periodObject should wrap the same period.
    static void addExerienceInfosValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                  const Person& person, const std::vector<ValidationObject>& entries,
                                                  const model::Efs1ExperiencePeriod& period,
                                                  const ValidationObject& periodObject, StajId stajId);
};

}  // namespace validation::core::validators::factory
