#pragma once

namespace mirt::dictionaries {

// Base of the requests for outside data that rules prepare.
class AdditionalDataRequest {
public:
    virtual ~AdditionalDataRequest() = default;
};

// Base of the answers to them.
class AdditionalDataResponse {
public:
    virtual ~AdditionalDataResponse() = default;
};

}  // namespace mirt::dictionaries
