#pragma once

// The codes of the five dictionaries the reference-code rules look up, built from the
// dictionary cache. A set is built once per snapshot of its dictionary: when the cache holds
// the same records as at the last build the set is reused, otherwise a new set is built and
// published whole. A report takes the sets once, before its rules are made, so all its rules
// see one snapshot whatever a cache refresh does meanwhile.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include "dictionaries/AbstractCacheService.h"

namespace mirt::rules::ensi {

using CodeSet = std::unordered_set<std::string>;
using CodeSetPtr = std::shared_ptr<const CodeSet>;

// The sets of one snapshot; an absent or empty set turns its rule off.
struct EnsiCodeLists {
    CodeSetPtr okved;                // "Code" of OKVED, archived records included
    CodeSetPtr okogu;                // "Code" of OKOGU
    CodeSetPtr oksm;                 // "Code" of OKSM
    CodeSetPtr okz;                  // "CodeOKZ" of OKZ: the occupation code with its check digit
    CodeSetPtr profemstatemunicins;  // "ShortName" of Profemstatemunicins

    static bool usable(const CodeSetPtr& codes) { return codes && !codes->empty(); }
};

class EnsiCodeCache {
public:
    explicit EnsiCodeCache(const dictionaries::AbstractCacheService& cache) : cache_(cache) {}
    EnsiCodeCache(const EnsiCodeCache&) = delete;
    EnsiCodeCache& operator=(const EnsiCodeCache&) = delete;

    // The sets for the dictionaries as the cache holds them now. Safe from several threads.
    EnsiCodeLists current() const;

private:
    struct Slot {
        std::shared_ptr<const dictionaries::CacheEntry> source;  // the entry the set was built from
        CodeSetPtr codes;
    };

    const dictionaries::AbstractCacheService& cache_;
    mutable std::mutex lock_;
    mutable std::array<Slot, 5> slots_;
};

}  // namespace mirt::rules::ensi
