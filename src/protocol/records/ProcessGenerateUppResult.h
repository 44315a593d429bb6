#pragma once

#include "protocol/records/OffsetDateTimeAdapter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mirt::protocol::records {

// Summary of one protocol run; not bound to XML.
struct ProcessGenerateUppResult {
    std::optional<std::string> uppFileGuid{};
    std::optional<std::string> uuonPuFileGuid{};
    bool isUpp = false;
    std::optional<records::OffsetDateTime> dateCreation{};
    std::optional<std::int64_t> uuonPuId{};
    std::optional<std::int64_t> uppId{};
    std::optional<std::string> documentChannelType{};
    std::optional<std::string> guid{};
    std::optional<std::string> cardInternalIdUpp{};
};

}  // namespace mirt::protocol::records
