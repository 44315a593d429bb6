/*
 * A plain record of optionals that can be filled step by step, since an empty field simply means
 * not set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/enums/QvRequestSource.h"
#include "common/time/DateTime.h"

namespace validation::core::validators {

// The insurer-registry request, kept unbuilt in the document for the register rules.
struct QvRequest {
    // The build function of core::request::QvRequest overwrites this in its own copy, leaving the
    // builder unchanged.
    std::optional<std::string> id;
    // Together with processId, this is also copied into the enclosing request by build, so set
    // both before calling it.
    std::optional<std::int64_t> documentId;
    std::optional<std::string> processId;
    std::optional<std::string> singleRegNumber;
    std::optional<std::string> zmtRegNumber;
    std::optional<common::time::LocalDate> startReportingDateDate;
    std::optional<common::time::LocalDate> endReportingDateDate;
    std::optional<std::string> inn;
    std::optional<common::enums::QvRequestSource> requestSource;
    std::optional<std::int64_t> dicInsurerCategory;
    std::optional<std::string> dicInsurerCategoryForCheck;
    std::optional<bool> isFixedInsurerCategoryCode;
    std::optional<std::string> insurerCategory;
    std::optional<std::string> documentChannel;
    std::optional<std::string> identifyType;
};

}  // namespace validation::core::validators
