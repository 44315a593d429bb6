#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "values/Record.h"
#include "dictionaries/AdditionalDataRequest.h"

namespace mirt::model {

// Field lists of the request records, each level's own fields in order; a record and its
// builder declare the same members from them.
#define MIRT_ADDITIONAL_DATA_REQUEST_FIELDS(F) F(std::optional<std::string>, id)
#define MIRT_INTEGRATION_COMMON_REQUEST_FIELDS(F) \
    F(std::optional<std::int64_t>, documentId)    \
    F(std::optional<std::string>, processId)
#define MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(F) \
    F(std::optional<std::int64_t>, tlkDocId)       \
    F(std::optional<std::string>, singleRegNumber) \
    F(std::optional<std::string>, zmtRegNumber)    \
    F(std::optional<std::string>, inn)

// Base of every outside-data request. The concrete type pairs an answer with its handler.
struct AdditionalDataRequest : dictionaries::AdditionalDataRequest {
    MIRT_ADDITIONAL_DATA_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    std::type_index requestClass() const { return typeid(*this); }
    virtual std::string toString() const;
};

// An answer names the request it answers by that request's id and concrete type.
// The offline integration port never produces one.
struct AdditionalDataResponse : dictionaries::AdditionalDataResponse {
    std::optional<std::string> requestId;
    std::optional<std::type_index> requestClass;
};

struct QvResponse : AdditionalDataResponse {};

struct IntegrationCommonRequest : AdditionalDataRequest {
    MIRT_INTEGRATION_COMMON_REQUEST_FIELDS(MIRT_RECORD_MEMBER)
};

struct InsurerInfoExistsRequest : IntegrationCommonRequest {
    MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "InsurerInfoExistsRequest(tlkDocId=.., singleRegNumber=.., zmtRegNumber=.., inn=..)"
    std::string toString() const override;
};

// Builders: each extends its base's builder, so that base and own fields are set on one object.
// A text form shows the base builder's after "super=".
struct AdditionalDataRequestBuilder {
    MIRT_ADDITIONAL_DATA_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "AdditionalDataRequest.AdditionalDataRequestBuilder(id=..)"
    std::string toString() const;
};

struct IntegrationCommonRequestBuilder : AdditionalDataRequestBuilder {
    MIRT_INTEGRATION_COMMON_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "IntegrationCommonRequest.IntegrationCommonRequestBuilder(super=.., documentId=.., processId=..)"
    std::string toString() const;
};

struct InsurerInfoExistsRequestBuilder : IntegrationCommonRequestBuilder {
    MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "InsurerInfoExistsRequest.InsurerInfoExistsRequestBuilder(super=.., tlkDocId=.., ..., inn=..)"
    std::string toString() const;
    std::shared_ptr<const InsurerInfoExistsRequest> build() const;
};

struct DbCommonRequest : AdditionalDataRequest {};

// The contributions-section period already on file for the insurer.
#define MIRT_EFS_OSS_PERIOD_REQUEST_FIELDS(F)       \
    F(std::optional<std::string>, regNumber)        \
    F(std::optional<std::int32_t>, ossPeriodYear)   \
    F(std::optional<std::string>, ossPeriodCode)    \
    F(std::optional<std::string>, correctionNumber) \
    F(std::optional<std::int64_t>, efsId)
struct EfsOssPeriodRequest : DbCommonRequest {
    MIRT_EFS_OSS_PERIOD_REQUEST_FIELDS(MIRT_RECORD_MEMBER)

    // "EfsOssPeriodRequest(regNumber=.., ossPeriodYear=.., ossPeriodCode=.., correctionNumber=.., efsId=..)"
    std::string toString() const override;
};

// The register's answer to an EfsOssPeriodRequest: whether another report of the insurer has
// that period and correction number.
struct EfsOssPeriodResponse : AdditionalDataResponse {
    std::optional<bool> exist;
};

}  // namespace mirt::model
