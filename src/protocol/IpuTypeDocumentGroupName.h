#pragma once

#include "protocol/RegisterRecords.h"

#include <array>
#include <string_view>

namespace mirt::protocol {

// Document kinds with their names in the catalogue's document lists.
struct IpuTypeDocumentGroupName {
    std::string_view constant;
    reg::DocumentType documentType;
    std::string_view groupName;

    static const std::array<IpuTypeDocumentGroupName, 9>& values();
    // Throws std::invalid_argument "Unknown documentType: <TYPE>".
    static const IpuTypeDocumentGroupName& fromDocumentType(reg::DocumentType documentType);
};

}  // namespace mirt::protocol
