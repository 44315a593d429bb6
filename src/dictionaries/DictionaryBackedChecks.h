#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dictionaries/AbstractCacheService.h"

namespace mirt::dictionaries {

// A check that looks codes up in one dictionary and cannot run when that dictionary is empty.
struct DictionaryBackedCheck {
    const ::mirt::dictionaries::DictionaryClass* dictionary;
    std::string_view verificationCode;
};

// ProfessionCode: "ВС.ЕФС-СЗВ-СТАЖ.1.32"; Profemstatemunicins: "ВС.Б-ЕНСИ.1.5".
std::span<const DictionaryBackedCheck> dictionaryBackedChecks();

// One WARN per empty dictionary, naming it and the checks that are off.
void warnEmptyDictionaries(const ::mirt::dictionaries::AbstractCacheService& cache);

}  // namespace mirt::dictionaries
