/*
 * Carries identifiers, a creation time and a channel type as a plain value. A default-constructed
 * result has its optionals empty, so readers must test them first.
 */
#pragma once

#include "upp/process/engine/service/adapter/OffsetDateTimeAdapter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace upp::process::engine::service::xml::dto {

// Summary of one protocol run; not bound to XML.
struct ProcessGenerateUppResult {
    std::optional<std::string> uppFileGuid{};
    std::optional<std::string> uuonPuFileGuid{};
    // Unlike the optionals, this cannot tell "not set" from false.
    bool isUpp = false;
    std::optional<adapter::OffsetDateTime> dateCreation{};
    std::optional<std::int64_t> uuonPuId{};
    std::optional<std::int64_t> uppId{};
    std::optional<std::string> documentChannelType{};
    std::optional<std::string> guid{};
    std::optional<std::string> cardInternalIdUpp{};
};

}  // namespace upp::process::engine::service::xml::dto
