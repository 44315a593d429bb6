/*
 * Gathers a period's rules into a list owned by the caller: each function takes it by mutable
 * reference and returns nothing. The entry data comes in as const and the view as mutable. A
 * factory based on ValidationFactory advances a counter whenever it names a rule, so the factories
 * are passed by non-const reference.
 */
#pragma once

// Appends the rules of the length-of-service entries of one service period.

#include <vector>

#include "validation/core/document/efs1/metaImpl/PersonMetaImpl.h"
#include "validation/core/document/staj/SzvStajViews.h"
#include "validation/core/validators/factory/CommonDocValidationFactory.h"
#include "validation/core/validators/factory/EfsSzvStajValidationFactory.h"

namespace validation::core::document::staj {

using validators::ValidationObject;
using validators::ValidatorPtr;
using DocFactory = validators::factory::CommonDocValidationFactory;
using StajFactory = validators::factory::EfsSzvStajValidationFactory;
using RuleList = std::vector<ValidatorPtr>;
using Person = validators::Person;
using EntryView = ExperienceInfoViews;
using Entry = efs1::structure::Efs1ExperienceInfo;
using StajId = std::optional<std::int64_t>;

struct CommonStajValidations {
    // The flag extended and stajId are passed on each call because the struct keeps no state;
    // stajId may be empty.
    static void addIsValidationForEfs(const Entry& entry, const Person& person, EntryView& view, DocFactory& doc,
                                      StajFactory& stajFactory, RuleList& list, bool extended, StajId stajId);
    // Works on the VlForDnp reference itself, so the caller has to take it out of the entry first.
    static void addVlValidationForEfs(const Ref<VlForDnp>& vl, const Person& person, EntryView& view,
                                      DocFactory& doc, StajFactory& stajFactory, RuleList& list, bool extended,
                                      StajId stajId);
    // Receives neither a DocFactory nor the extended flag, so its rules cannot depend on either.
    static void addOutValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                       StajFactory& stajFactory, RuleList& list, StajId stajId);
    static void addTuValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                      StajFactory& stajFactory, RuleList& list, StajId stajId);
    // Takes the entry wrapped as a ValidationObject, not as an Entry with its view.
    static void addExerienceInfoValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                 const Person& person, const ValidationObject& entry, StajId stajId);
    // Takes the whole entry list together with its period, which rules spanning several entries
    // need.
    static void addExerienceInfosValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                  const Person& person, const std::vector<ValidationObject>& entries,
                                                  const efs1::structure::Efs1ExperiencePeriod& period,
                                                  const ValidationObject& periodObject, StajId stajId);
};

}  // namespace validation::core::document::staj
