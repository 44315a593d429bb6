/*
 * Turns dictionary records into sets of codes and keeps the latest set of each dictionary in its
 * own slot. Each request compares the cache's present entry with the one the slot was built from
 * and rebuilds only on a difference. Callers share the finished sets, which are not changed after
 * publication.
 */
#include "rules/ensi/EnsiCodeCache.h"

namespace mirt::rules::ensi {

namespace {

template <class Record, class Field>
CodeSetPtr build(const dictionaries::RecordList& records, Field field) {
    auto codes = std::make_shared<CodeSet>();
    codes->reserve(records.size());
    // Null records, records of another type and records without the field are skipped; repeated
    // codes collapse into one.
    for (const auto& record : records)
        if (const auto* r = record ? std::get_if<Record>(record.get()) : nullptr; r && (r->*field))
            codes->insert(*(r->*field));
    return codes;
}

}  // namespace

EnsiCodeLists EnsiCodeCache::current() const {
    // Held through the builds as well, so threads arriving together wait for one build instead of
    // repeating it.
    std::lock_guard guard(lock_);
    auto refresh = [&]<class Record, class Field>(Slot& slot, Field field) {
        auto entry = cache_.getCollectionEntry(Record::dictionaryClass());
        // Entries are compared by pointer. The slot's own reference keeps the old entry alive, so
        // a new entry cannot appear at the same address and pass for it.
        if (!slot.codes || entry != slot.source) {
            slot.codes =
                build<Record>(dictionaries::AbstractCacheService::recordsOf(*entry, Record::dictionaryClass()), field);
            // Set after the build: if that throws, the slot keeps its old pair and the next call
            // tries again.
            slot.source = std::move(entry);
        }
        return slot.codes;
    };
    EnsiCodeLists lists;
    lists.okved =
        refresh.template operator()<dictionaries::DictionaryOKVED>(slots_[0], &dictionaries::DictionaryOKVED::code);
    lists.okogu =
        refresh.template operator()<dictionaries::DictionaryOKOGU>(slots_[1], &dictionaries::DictionaryOKOGU::code);
    lists.oksm =
        refresh.template operator()<dictionaries::DictionaryOKSM>(slots_[2], &dictionaries::DictionaryOKSM::code);
    lists.okz =
        refresh.template operator()<dictionaries::DictionaryOKZ>(slots_[3], &dictionaries::DictionaryOKZ::codeOKZ);
    lists.profemstatemunicins = refresh.template operator()<dictionaries::DictionaryProfemstatemunicins>(
        slots_[4], &dictionaries::DictionaryProfemstatemunicins::shortname);
    return lists;
}

}  // namespace mirt::rules::ensi
