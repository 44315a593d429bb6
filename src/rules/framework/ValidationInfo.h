#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/framework/InfoText.h"
#include "rules/framework/ValidationGroup.h"

namespace mirt::rules::framework {

// A rule's catalogue row as the rules see it: verification code, condition, block, result code. Without a row only the code is set and resultCode is 0.
// The texts are pooled: a description is copied into every rule and result by pointer.
struct ValidationInfo {
    InfoText verificationCode;
    InfoText condition;
    std::optional<ValidationGroup> group;
    std::int32_t resultCode = 0;
};

}  // namespace mirt::rules::framework
