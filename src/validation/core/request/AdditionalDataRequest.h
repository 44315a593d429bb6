#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "validation/engine/port/integration/AdditionalDataRequest.h"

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
struct EfsOssPeriodRequest : DbCommonRequest {};


}  // namespace validation::core::request
