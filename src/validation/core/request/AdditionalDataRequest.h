#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "validation/core/port/integration/AdditionalDataRequest.h"

namespace validation::core::request {

// Base of every outside-data request. The concrete type pairs an answer with its handler.
struct AdditionalDataRequest : engine::port::integration::AdditionalDataRequest {
    std::optional<std::string> id;

    std::type_index requestClass() const { return typeid(*this); }
    virtual std::string toString() const;
};

// An answer names the request it answers by that request's id and concrete type.
// The offline integration port never produces one.
struct AdditionalDataResponse : engine::port::integration::AdditionalDataResponse {
    std::optional<std::string> requestId;
    std::optional<std::type_index> requestClass;
};

struct QvResponse : AdditionalDataResponse {};

struct IntegrationCommonRequest : AdditionalDataRequest {
    std::optional<std::int64_t> documentId;
    std::optional<std::string> processId;
};

struct InsurerInfoExistsRequest : IntegrationCommonRequest {
    std::optional<std::int64_t> tlkDocId;
    std::optional<std::string> singleRegNumber;
    std::optional<std::string> zmtRegNumber;
    std::optional<std::string> inn;

    // "InsurerInfoExistsRequest(tlkDocId=.., singleRegNumber=.., zmtRegNumber=.., inn=..)"
    std::string toString() const override;
};

struct DbCommonRequest : AdditionalDataRequest {};

// The contributions-section period already on file for the insurer.
struct EfsOssPeriodRequest : DbCommonRequest {
    std::optional<std::string> regNumber;
    std::optional<std::int32_t> ossPeriodYear;
    std::optional<std::string> ossPeriodCode;
    std::optional<std::string> correctionNumber;
    std::optional<std::int64_t> efsId;

    // "EfsOssPeriodRequest(regNumber=.., ossPeriodYear=.., ossPeriodCode=.., correctionNumber=.., efsId=..)"
    std::string toString() const override;
};

// The register's answer to an EfsOssPeriodRequest: whether another report of the insurer has
// that period and correction number.
struct EfsOssPeriodResponse : AdditionalDataResponse {
    std::optional<bool> exist;
};


}  // namespace validation::core::request
