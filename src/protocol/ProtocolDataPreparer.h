#pragma once

#include "protocol/RegisterRecords.h"

#include <string_view>
#include <vector>

namespace mirt::protocol {

// What protocol generation decides of its input data itself.
class ProtocolDataPreparer {
public:
    // True when a check of "ВСЗЛ.Б-СЗВ-М.1.1" or "ВС.Б-СТРАХОВАТЕЛЬ.1.1" has an error at an
    // employer path ("/ОДВ-1/Страхователь/" for the length-of-service forms).
    static bool isPolicyholderError(const std::vector<reg::ValidationGroupDto>& groups, std::string_view formType);
};

}  // namespace mirt::protocol
