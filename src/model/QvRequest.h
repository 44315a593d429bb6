#pragma once

#include "values/enums/QvRequestSource.h"
#include "values/DateTime.h"
#include "model/AdditionalDataRequest.h"

namespace mirt::model {

// isFixedInsurerCategoryCode and identifyType are never set here.
#define MIRT_QV_REQUEST_FIELDS(F)                                         \
    F(std::optional<std::string>, singleRegNumber)                        \
    F(std::optional<std::string>, zmtRegNumber)                           \
    F(std::optional<mirt::values::LocalDate>, startReportingDateDate)     \
    F(std::optional<mirt::values::LocalDate>, endReportingDateDate)       \
    F(std::optional<std::string>, inn)                                    \
    F(std::optional<mirt::values::enums::QvRequestSource>, requestSource) \
    F(std::optional<std::int64_t>, dicInsurerCategory)                    \
    F(std::optional<std::string>, dicInsurerCategoryForCheck)             \
    F(std::optional<bool>, isFixedInsurerCategoryCode)                    \
    F(std::optional<std::string>, insurerCategory)                        \
    F(std::optional<std::string>, documentChannel)                        \
    F(std::optional<std::string>, identifyType)

// The insurer-register request.
struct QvRequest : IntegrationCommonRequest {
    MIRT_QV_REQUEST_FIELDS(MIRT_RECORD_MEMBER)
};

// Filled by the report mapper and kept unbuilt in the document; each register rule builds its
// request from a copy with its own id.
struct QvRequestBuilder : IntegrationCommonRequestBuilder {
    MIRT_QV_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "QvRequest.QvRequestBuilder(super=.., singleRegNumber=.., ..., identifyType=..)"
    std::string toString() const;
    std::shared_ptr<const QvRequest> build() const;
};

}  // namespace mirt::model
