#pragma once

#include "protocol/InsurerData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mirt::protocol {

// Input of protocol generation. The reporting period fields, the territorial body and the
// contribution-calculation period are never filled here.
struct ProtocolData {
    std::optional<std::int64_t> validationDocumentId{};
    std::optional<InsurerData> insurerData{};
    std::optional<std::string> reportingYear{};
    std::optional<std::int32_t> reportingMonth{};
    std::optional<std::string> reportingPeriod{};
    std::optional<std::int32_t> correctionNumber{};
    std::optional<std::int32_t> personCount{};
    std::optional<std::string> terrOrganData{};
    std::optional<std::string> reportingPeriodRaschOps{};
    std::optional<bool> policyholderError{};

    bool operator==(const ProtocolData&) const = default;
};

}  // namespace mirt::protocol
