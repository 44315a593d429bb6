/*
 * Compares the service records of one person with each other and reports those that clash. The
 * first rule tests pairs through conflicts(), the second groups equal keys, and both build their
 * errors with recordError() and wrap them with resultOf(). Entries without a record are skipped,
 * and no errors means an empty result, not a correct one.
 */
#include "rules/header/Efs1RepeatedRecordValidators.h"

#include <map>
#include <tuple>

namespace mirt::rules::header {

using model::Ref;
using model::SzvStajEfs;

namespace {

const SzvStajEfs* recordOf(const framework::ValidationObject& vo) {
    const auto* r = vo.get<Ref<SzvStajEfs>>();
    return r ? r->get() : nullptr;
}

framework::ValidationError recordError(const framework::ValidationObject& vo, const framework::ValidationInfo& info,
                                       const framework::UtilsValidator::Person& person, const SzvStajEfs& record) {
    return framework::UtilsValidator::getValidationErrorExSection(vo, info, std::nullopt, person, std::nullopt,
                                                                  framework::ObjectIds{record.id},
                                                                  framework::SectionInvalidCause::STAJ);
}

framework::ValidationResults resultOf(framework::ValidationErrors errors, const framework::ValidationInfo& info) {
    if (errors.empty()) return {};
    return framework::UtilsValidator::createValidationResultSection(std::move(errors), info,
                                                                    framework::SectionInvalidCause::STAJ);
}

// Different types for one period: corrected periods when both records carry one, reporting periods otherwise.
bool conflicts(const SzvStajEfs& r, const SzvStajEfs& s) {
    // An absent type equals nothing, not even another absent type, so two untyped records of one
    // period conflict.
    if (s.stajType && r.stajType == s.stajType) return false;
    // With two corrected periods the reporting periods are not looked at: corrected "2021" and
    // "2022" do not conflict even if both records report "2023".
    if (r.correctedPeriod && s.correctedPeriod) return *r.correctedPeriod == *s.correctedPeriod;
    return r.reportPeriod && s.reportPeriod && *r.reportPeriod == *s.reportPeriod;
}

}  // namespace

// The records of one person are few; each is compared with the others of the same person only.
framework::ValidationResults Efs1_1_10_Validator::validate() {
    framework::ValidationErrors errors;
    for (std::size_t i = 0; i < validationObject_.size(); ++i) {
        const SzvStajEfs* r = recordOf(validationObject_[i]);
        if (!r) continue;
        for (std::size_t j = 0; j < validationObject_.size(); ++j) {
            // A record must not meet itself: without a type it would conflict with its own period.
            const SzvStajEfs* s = j == i ? nullptr : recordOf(validationObject_[j]);
            if (s && conflicts(*r, *s)) {
                errors.push_back(recordError(validationObject_[i], info_, personInfoEfs_, *r));
                // One error per record is enough, however many others it conflicts with. The inner
                // loop starts at 0, not at i + 1, so the other record of the pair gets its own
                // error in its turn.
                break;
            }
        }
    }
    return resultOf(std::move(errors), info_);
}

// Groups by (own period, type) in one pass; groups are reported in the order of their first record.
framework::ValidationResults Efs1_1_13_Validator::validate() {
    using Key = std::tuple<std::optional<std::string>, std::optional<std::int32_t>>;
    std::map<Key, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < validationObject_.size(); ++i) {
        const SzvStajEfs* r = recordOf(validationObject_[i]);
        if (!r) continue;
        // Absent values take part in the key, so records lacking both period and type form one
        // group. A corrected period also meets an equal reporting period of a record without
        // correction, which conflicts() does not do.
        Key key{r->correctedPeriod ? r->correctedPeriod : r->reportPeriod, r->stajType};
        // groups.size() is the index the new group will get, so the emplace_back must follow at
        // once whenever a key was added.
        auto [it, added] = groupOf.try_emplace(std::move(key), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(i);
    }
    framework::ValidationErrors errors;
    // Records with keys A, B, A give the groups {0, 2} and {1}, and errors for 0 and 2. Only
    // indices with a record were stored, so the dereference of recordOf() holds.
    for (const auto& group : groups)
        if (group.size() >= 2)
            for (std::size_t i : group)
                errors.push_back(
                    recordError(validationObject_[i], info_, personInfo_, *recordOf(validationObject_[i])));
    return resultOf(std::move(errors), info_);
}

}  // namespace mirt::rules::header
