#pragma once

#include "dictionaries/CacheSourcePort.h"
#include "dictionaries/JsonLoader.h"

namespace mirt::dictionaries {

// The dictionary source over the embedded files. Every kind comes back whole, in file
// order; the rule catalogue is filtered by the first query's value (every "%" removed,
// case-sensitive substring of the document list) and ordered by verification code.
class CacheSourceOfflinePort final : public ::mirt::dictionaries::CacheSourcePort {
public:
    explicit CacheSourceOfflinePort(const JsonLoader& jsonLoader) : jsonLoader_(jsonLoader) {}

    ::mirt::dictionaries::RecordList getCache(const ::mirt::dictionaries::MdmGenerateBuilder& request) const override {
        return getResult(request);
    }
    ::mirt::dictionaries::RecordList getResult(const ::mirt::dictionaries::MdmGenerateBuilder& request) const;

private:
    const JsonLoader& jsonLoader_;
};

}  // namespace mirt::dictionaries
