/*
 * Serves preset records from memory, keyed by the address of their dictionary class, so a request
 * finds them only through that same object.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>

#include "mdm/core/service/CacheSourcePort.h"

namespace mdm::testing {

// Serves fixed rows per record type; a type can be set to fail.
class FakeCacheSource : public mdm::core::service::CacheSourcePort {
public:
    template <class T>
    FakeCacheSource& add(T record) {
        rows_[&T::dictionaryClass()].push_back(
            std::make_shared<const mdm::core::dictionary::DictionaryRecord>(std::move(record)));
        return *this;
    }
    // Holds one type at a time: a later call replaces the earlier one.
    void fail(const mdm::core::dictionary::DictionaryClass& type) { failing_ = &type; }

    mdm::core::cache::RecordList getCache(const mdm::core::MdmGenerateBuilder& request) const override {
        // Counted before the failure check, so lookups that throw count too.
        ++calls;
        if (request.targetMdmClass == failing_) throw std::runtime_error("source failed");
        auto it = rows_.find(request.targetMdmClass);
        return it == rows_.end() ? mdm::core::cache::RecordList{} : it->second;
    }

    // Atomic for concurrent lookups; the rows and failing type have no lock, so set them up first.
    mutable std::atomic<int> calls{0};

private:
    std::map<const mdm::core::dictionary::DictionaryClass*, mdm::core::cache::RecordList> rows_;
    const mdm::core::dictionary::DictionaryClass* failing_ = nullptr;
};

}  // namespace mdm::testing
