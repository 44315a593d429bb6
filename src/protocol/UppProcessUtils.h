#pragma once

#include "values/UppNotificationStatus.h"
#include "engine/results/UppDto.h"

#include <optional>
#include <string>

namespace mirt::protocol {

struct UppProcessUtils {
    // Blank numbers, numbers of exactly ten characters and "ddd-ddd-dddddd" stay as they
    // are; anything else goes into the mask "###-###-######". A number the mask cannot take
    // (a non-digit among its first twelve characters) also stays as it is.
    static std::optional<std::string> convertRegNum(const std::optional<std::string>& regNum);

    // Reads the header's status as a result code: absent gives nothing, 30 or more
    // CREATED, anything else WITHOUT_CREATED.
    static std::optional<values::UppNotificationStatus> getUppNotificationStatus(const engine::results::UppDto& uppDto);
};

}  // namespace mirt::protocol
