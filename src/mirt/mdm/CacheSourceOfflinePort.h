#pragma once

#include "mdm/core/service/CacheSourcePort.h"
#include "mirt/mdm/JsonLoader.h"

namespace mirt::mdm {

// The dictionary source over the embedded files. Every kind comes back whole, in file
// order; the rule catalogue is filtered by the first query's value (every "%" removed,
// case-sensitive substring of the document list) and ordered by verification code.
class CacheSourceOfflinePort final : public ::mdm::core::service::CacheSourcePort {
public:
    explicit CacheSourceOfflinePort(const JsonLoader& jsonLoader) : jsonLoader_(jsonLoader) {}

    ::mdm::core::cache::RecordList getCache(const ::mdm::core::MdmGenerateBuilder& request) const override {
        return getResult(request);
    }
    ::mdm::core::cache::RecordList getResult(const ::mdm::core::MdmGenerateBuilder& request) const;

private:
    const JsonLoader& jsonLoader_;
};

}  // namespace mirt::mdm
