#pragma once

#include "validation/core/request/AdditionalDataRequest.h"
#include "validation/core/validators/QvRequest.h"

namespace validation::core::request {

// The insurer-register request, built from the engine's builder (validators::QvRequest) with its id set.
struct QvRequest : IntegrationCommonRequest {
    validators::QvRequest content;

    static std::shared_ptr<const QvRequest> build(const validators::QvRequest& builder, std::string id) {
        auto r = std::make_shared<QvRequest>();
        r->content = builder;
        r->content.id = id;
        r->id = std::move(id);
        r->documentId = builder.documentId;
        r->processId = builder.processId;
        return r;
    }
};

}  // namespace validation::core::request
