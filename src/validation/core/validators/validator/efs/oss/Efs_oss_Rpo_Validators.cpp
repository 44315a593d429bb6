/*
 * Checks the medical examination counts and the workplace assessment against each other and
 * against the head counts. Each validator reads its object as an integer, compares it with the
 * values stored at construction, and returns an empty result where its rule does not apply. Rules
 * 1.123 and 1.124 share hasHarmfulClass but read it in opposite directions: one starts from the
 * head count, the other from the classes.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Rpo_Validators.h"

namespace validation::core::validators::validator::efs::oss {

namespace {

bool atLeastOne(const OptInt& n) { return n && *n >= 1; }
std::int32_t orZero(const OptInt& n) { return n.value_or(0); }

}  // namespace

// Null classes, a null class 3 block and absent or zero counts all read as no such workplace.
bool hasHarmfulClass(const Ref<model::ClassesValuations>& classes) {
    if (!classes) return false;
    if (const auto& c3 = classes->valuationsClass3)
        if (atLeastOne(c3->valuationsSubClass3_1) || atLeastOne(c3->valuationsSubClass3_2) ||
            atLeastOne(c3->valuationsSubClass3_3) || atLeastOne(c3->valuationsSubClass3_4))
            return true;
    return atLeastOne(classes->valuationsClass4);
}

ValidationResults Efs_oss_1_114_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return judged(!medNumber_ || *medNumber_ <= *total, validationObject_, info_);
}

ValidationResults Efs_oss_1_115_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return judged(!(atLeastOne(rabOpas_) && *total < 1), validationObject_, info_);
}

ValidationResults Efs_oss_1_117_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    std::int32_t sum = 0;
    if (valuations_ && valuations_->classes) {
        const auto& c = *valuations_->classes;
        sum = orZero(c.valuationsClass1) + orZero(c.valuationsClass2) + orZero(c.valuationsClass4);
        if (const auto& c3 = c.valuationsClass3)
            sum += orZero(c3->valuationsSubClass3_1) + orZero(c3->valuationsSubClass3_2) +
                   orZero(c3->valuationsSubClass3_3) + orZero(c3->valuationsSubClass3_4);
    }
    // With class 1 = 2, class 2 = 3 and subclass 3.1 = 1 the sum is 6, so only a total of 6 holds;
    // without classes only 0 does.
    return judged(*total == sum, validationObject_, info_);
}

ValidationResults Efs_oss_1_122_Validator::validate() {
    if (!atLeastOne(averageHeadcount_)) return {};
    const auto* jobs = intOf(validationObject_);
    if (jobs && *jobs >= 1) return {};
    return failed(validationObject_, info_);
}

ValidationResults Efs_oss_1_123_Validator::validate() {
    const auto* harmful = intOf(validationObject_);
    if (!harmful || *harmful < 1) return {};
    if (hasHarmfulClass(classes_)) return {};
    return failed(validationObject_, info_);
}

ValidationResults Efs_oss_1_124_Validator::validate() {
    if (!hasHarmfulClass(classes_)) return {};
    const auto* total = intOf(validationObject_);
    // An absent total fails here, whereas an absent medNumber below is let through and only a
    // given value under 1 fails.
    if (!total || *total < 1) return failed(validationObject_, info_);
    if (medNumber_ && *medNumber_ < 1) return failed(validationObject_, info_);
    return {};
}

}  // namespace validation::core::validators::validator::efs::oss
