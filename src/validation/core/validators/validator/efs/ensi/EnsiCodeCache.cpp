/*
 * Turns cached dictionary records into sets of codes and rebuilds a set only when its source list
 * has changed. Each dictionary has its own slot, which pairs the built set with the list it came
 * from. A call to current() walks all five slots under one lock and hands out shared pointers to
 * the sets.
 */
#include "validation/core/validators/validator/efs/ensi/EnsiCodeCache.h"

namespace validation::core::validators::validator::efs::ensi {

namespace d = mdm::core::dictionary;

namespace {

template <class Record, class Field>
CodeSetPtr build(const mdm::core::cache::RecordList& records, Field field) {
    // A new set is built each time instead of editing the old one, so callers still holding an
    // earlier set see no change.
    auto codes = std::make_shared<CodeSet>();
    codes->reserve(records.size());
    for (const auto& record : records)
        if (const auto* r = record ? std::get_if<Record>(record.get()) : nullptr; r && (r->*field))
            codes->insert(*(r->*field));
    return codes;
}

}  // namespace

EnsiCodeLists EnsiCodeCache::current() const {
    std::lock_guard guard(lock_);
    auto refresh = [&]<class Record, class Field>(Slot& slot, Field field) {
        auto records = cache_.getObjectCollection(Record::dictionaryClass());
        // The first call finds no set and builds one; later calls reuse it while the fetched list
        // equals the stored one.
        if (!slot.codes || records != slot.source) {
            slot.codes = build<Record>(records, field);
            slot.source = std::move(records);
        }
        return slot.codes;
    };
    EnsiCodeLists lists;
    // Each dictionary must keep its own slot index, since a shared slot would return codes of the
    // wrong dictionary.
    lists.okved = refresh.template operator()<d::DictionaryOKVED>(slots_[0], &d::DictionaryOKVED::code);
    lists.okogu = refresh.template operator()<d::DictionaryOKOGU>(slots_[1], &d::DictionaryOKOGU::code);
    lists.oksm = refresh.template operator()<d::DictionaryOKSM>(slots_[2], &d::DictionaryOKSM::code);
    lists.okz = refresh.template operator()<d::DictionaryOKZ>(slots_[3], &d::DictionaryOKZ::codeOKZ);
    lists.profemstatemunicins = refresh.template operator()<d::DictionaryProfemstatemunicins>(
        slots_[4], &d::DictionaryProfemstatemunicins::shortname);
    return lists;
}

}  // namespace validation::core::validators::validator::efs::ensi
