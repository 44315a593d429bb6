#include "rules/oss/Efs_oss_1_117_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_117_Validator::validate() {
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
    return oblbase::judged(*total == sum, validationObject_, info_);
}

}  // namespace mirt::rules::oss
