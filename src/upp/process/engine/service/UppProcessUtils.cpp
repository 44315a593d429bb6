/*
 * Normalises registration numbers to a masked form and derives a notification status from a
 * protocol's numeric status.
 */
#include "upp/process/engine/service/UppProcessUtils.h"

#include "common/text/Blank.h"
#include "common/text/CharacterCount.h"
#include "upp/process/engine/service/RegNumberFormat.h"

namespace upp::process::engine::service {

std::optional<std::string> UppProcessUtils::convertRegNum(const std::optional<std::string>& regNum) {
    // Characters are counted, not bytes. Absent, blank, ten-character and already hyphenated
    // values come back as they are.
    if (!regNum || common::text::isAsciiBlank(*regNum) || common::text::characterCount(*regNum) == 10 ||
        regnum::isHyphenated(*regNum))
        return regNum;
    // A value the mask cannot take is returned unchanged, not reported.
    if (auto masked = regnum::applyMask(*regNum)) return masked;
    return regNum;
}

std::optional<common::UppNotificationStatus> UppProcessUtils::getUppNotificationStatus(
    const upp::register_::dto::UppDto& uppDto) {
    if (!uppDto.status) return std::nullopt;
    // The threshold is inclusive: 30 gives CREATED, 29 gives WITHOUT_CREATED.
    return *uppDto.status >= 30 ? common::UppNotificationStatus::CREATED : common::UppNotificationStatus::WITHOUT_CREATED;
}

}  // namespace upp::process::engine::service
