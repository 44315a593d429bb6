/*
 * Two stateless conversions for protocol data: a registration number brought to its hyphenated
 * form and a numeric status reduced to a two-way notification status.
 */
#include "protocol/UppProcessUtils.h"

#include "values/Blank.h"
#include "values/CharacterCount.h"
#include "protocol/RegNumberFormat.h"

namespace mirt::protocol {

std::optional<std::string> UppProcessUtils::convertRegNum(const std::optional<std::string>& regNum) {
    // The presence test stays first, as the tests after it dereference the number.
    if (!regNum || values::isAsciiBlank(*regNum) || values::characterCount(*regNum) == 10 ||
        regnum::isHyphenated(*regNum))
        return regNum;
    if (auto masked = regnum::applyMask(*regNum)) return masked;
    return regNum;
}

std::optional<values::UppNotificationStatus> UppProcessUtils::getUppNotificationStatus(
    const engine::results::UppDto& uppDto) {
    if (!uppDto.status) return std::nullopt;
    // The bound is inclusive: 29 gives WITHOUT_CREATED, 30 gives CREATED.
    return *uppDto.status >= 30 ? values::UppNotificationStatus::CREATED
                                : values::UppNotificationStatus::WITHOUT_CREATED;
}

}  // namespace mirt::protocol
