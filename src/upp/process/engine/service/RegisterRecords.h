#pragma once

// Interim copies of the result and header records; replaced by the shared records.
#include "upp/process/engine/service/adapter/OffsetDateTimeAdapter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace upp::process::engine::service::reg {

using OffsetDateTime = adapter::OffsetDateTime;

enum class DocumentType {
    SZVM, SZVSTAJ, SZVTD, SZVISH, SZVKORR, SVED_UPL, RASCH_OPS, ODV1, UNDEFINED, UPP, UUONPU, EFS1,
    SZI_FSS, RASCH_OPS_AFTE_4_0_8, DSV3, SZVDSO, SZVK
};
std::string_view documentTypeName(DocumentType type);

struct ValidationErrorDto {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> validationResultId;
    std::optional<std::int64_t> lineNumber;
    std::optional<std::string> path;
    std::optional<std::string> expectedValue;
    std::optional<std::string> objectName;
    std::optional<std::string> objectValue;
    std::optional<std::int64_t> personId;
    std::optional<std::int32_t> position;
    bool operator==(const ValidationErrorDto&) const = default;
};

struct ValidationResultDto {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> uppId;
    std::optional<std::int64_t> personValidationResultId;
    std::optional<std::int64_t> validationGroupId;
    std::optional<std::string> validationCode;
    std::optional<std::string> description;
    std::optional<std::int32_t> resultCode;
    std::optional<std::vector<ValidationErrorDto>> validationErrors;
    std::optional<std::int32_t> errorCount;
    bool operator==(const ValidationResultDto&) const = default;
};

struct ValidationGroupDto {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> uppId;
    std::optional<std::string> name;
    std::optional<std::int64_t> parentId;
    std::optional<std::vector<ValidationResultDto>> validationResults;
    bool operator==(const ValidationGroupDto&) const = default;
};

struct UppDto {
    std::optional<std::int64_t> id;
    std::optional<std::string> guid;
    std::optional<std::string> originalGuid;
    std::optional<std::int32_t> status;
    std::optional<std::int32_t> notificationStatus;
    std::optional<OffsetDateTime> documentCreateTime;
    std::optional<std::string> fileName;
    std::optional<std::string> formCode;
    std::optional<OffsetDateTime> validationStart;
    std::optional<OffsetDateTime> validationEnd;
    std::optional<std::string> validationModule;
    std::optional<std::string> processId;
    bool operator==(const UppDto&) const = default;
};

}  // namespace upp::process::engine::service::reg
