/*
 * Small helpers for the rules: a test for harmful work classes, a strict integer parse and the
 * host's current date.
 */
#include "rules/oss/OssRuleSupport.h"

#include <charconv>

#include "values/HostZone.h"

namespace mirt::rules::oss {

bool hasHarmfulClass(const oblbase::Ref<model::ClassesValuations>& classes) {
    if (!classes) return false;
    if (const auto& c3 = classes->valuationsClass3)
        if (atLeastOne(c3->valuationsSubClass3_1) || atLeastOne(c3->valuationsSubClass3_2) ||
            atLeastOne(c3->valuationsSubClass3_3) || atLeastOne(c3->valuationsSubClass3_4))
            return true;
    // Class 4 is tested even when the class 3 block is absent.
    return atLeastOne(classes->valuationsClass4);
}

OptInt integerOf(const oblbase::OptText& text) {
    if (!text) return std::nullopt;
    std::int32_t n = 0;
    const auto* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, n);
    // The whole text must be a number in range: "12" gives 12, while "12a", " 12", "+12", empty
    // text and an overflowing value give none.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

values::LocalDate hostToday() { return values::hostToday(); }

}  // namespace mirt::rules::oss
