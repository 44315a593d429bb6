/*
 * Carries the header data of one acceptance protocol as a flat record in which any field may be
 * absent. The field list macro is expanded once for the members and once in the source file for
 * the operations, so a field is added or removed in the list alone. Nothing here checks values or
 * ties one field to another.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"

namespace mirt::engine::results {

// Header of an acceptance protocol; status and notificationStatus hold the
// values of mirt::values::UppStatus and mirt::values::UppNotificationStatus.
#define MIRT_UPP_DTO_FIELDS(F)                                         \
    F(std::optional<std::int64_t>, id)                                 \
    F(std::optional<std::int64_t>, validationDocumentId)               \
    F(std::optional<std::string>, guid)                                \
    F(std::optional<std::string>, originalGuid)                        \
    F(std::optional<std::int32_t>, status)                             \
    F(std::optional<bool>, blocking)                                   \
    F(std::optional<std::int32_t>, notificationStatus)                 \
    F(std::optional<std::string>, eaTypeCode)                          \
    F(std::optional<std::string>, eaEntityId)                          \
    F(std::optional<mirt::values::OffsetDateTime>, documentCreateTime) \
    F(std::optional<std::string>, fileName)                            \
    F(std::optional<std::string>, eaUppFileGuid)                       \
    F(std::optional<std::string>, eaUuonPuFileGuid)                    \
    F(std::optional<std::string>, formCode)                            \
    F(std::optional<mirt::values::OffsetDateTime>, validationStart)    \
    F(std::optional<mirt::values::OffsetDateTime>, validationEnd)      \
    F(std::optional<std::string>, validationModule)                    \
    F(std::optional<std::string>, documentChannel)                     \
    F(std::optional<std::string>, documentChannelCode)                 \
    F(std::optional<bool>, doubtful)                                   \
    F(std::optional<bool>, undue)                                      \
    F(std::optional<std::string>, supplyOrder)                         \
    F(std::optional<mirt::values::OffsetDateTime>, sendDate)           \
    F(std::optional<std::string>, processId)                           \
    F(std::optional<std::string>, reportType)                          \
    F(std::optional<std::string>, archiveCardEntityId)                 \
    F(std::optional<std::int64_t>, ozmtId)                             \
    F(std::optional<bool>, isAvailableForPrintingUpp)                  \
    F(std::optional<bool>, isAvailableForPrintingUuonPu)               \
    F(std::optional<std::string>, operatorName)

// Both status fields are plain 32-bit integers, so the type accepts numbers that belong to neither
// enum; code that fills them has to keep to the enum values.
struct UppDto {
    // For the optional flags, presence and value are separate questions: with blocking set to
    // false, "if (dto.blocking)" still takes the branch, because it tests presence. Read the value
    // with *dto.blocking or value_or.
    MIRT_UPP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(UppDto)
};

}  // namespace mirt::engine::results
