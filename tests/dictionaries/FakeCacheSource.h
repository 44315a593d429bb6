/*
 * Lets tests feed the cache code without a real source: rows are stored under the address of their
 * type's class object and handed back unfiltered, or a chosen type throws instead.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>

#include "dictionaries/CacheSourcePort.h"

namespace mdm::testing {

// Serves fixed rows per record type; a type can be set to fail.
class FakeCacheSource : public mirt::dictionaries::CacheSourcePort {
public:
    template <class T>
    FakeCacheSource& add(T record) {
        rows_[&T::dictionaryClass()].push_back(
            std::make_shared<const mirt::dictionaries::DictionaryRecord>(std::move(record)));
        return *this;
    }
    void fail(const mirt::dictionaries::DictionaryClass& type) { failing_ = &type; }

    mirt::dictionaries::RecordList getCache(const mirt::dictionaries::MdmGenerateBuilder& request) const override {
        ++calls;
        // The call was already counted, so a failing request shows up in calls as well.
        if (request.targetMdmClass == failing_) throw std::runtime_error("source failed");
        auto it = rows_.find(request.targetMdmClass);
        return it == rows_.end() ? mirt::dictionaries::RecordList{} : it->second;
    }

    // Mutable because getCache is const, atomic because a service's schedule thread may call while
    // the test reads.
    mutable std::atomic<int> calls{0};

private:
    std::map<const mirt::dictionaries::DictionaryClass*, mirt::dictionaries::RecordList> rows_;
    const mirt::dictionaries::DictionaryClass* failing_ = nullptr;
};

}  // namespace mdm::testing
