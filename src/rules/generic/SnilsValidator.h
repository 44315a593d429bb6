/*
 * Declares a static rule that owns one SNILS value with its person and judges it without outside
 * data.
 */
#pragma once

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

// "ВСЗЛ.ОП.1.1": the check number of the person's SNILS.
class SnilsValidator final : public framework::StaticValidator {
public:
    SnilsValidator(framework::ValidationInfo info, framework::ValidationObject snils, framework::Person person,
                   bool extended)
        : framework::StaticValidator(std::move(info)),
          extended_(extended),
          snils_(std::move(snils)),
          person_(std::move(person)) {}
    // Throws std::invalid_argument when the value holds no text.
    framework::ValidationResults validate() override;

private:
    // Affects failures only: whether the error carries a section cause.
    bool extended_;
    framework::ValidationObject snils_;
    framework::Person person_;
};

}  // namespace mirt::rules::generic
