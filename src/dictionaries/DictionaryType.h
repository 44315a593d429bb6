/*
 * Enumerates the dictionaries that can be loaded and declares the mappings from a kind to its file
 * and record type, and back. Loading starts from a kind, while code that has only a descriptor
 * gets the kind through findByClass.
 */
#pragma once

#include <array>
#include <string_view>

#include "dictionaries/DictionaryClass.h"

namespace mirt::dictionaries {

// The embedded dictionary files and their record types.
enum class DictionaryType {
    VERIFICATION_CODES,
    PROFESSION_CODE,
    CONEMPMEDORGANIZ,
    CODCONDITEMPMEDICORG,
    POLICYHOLDER_CATEGORY,
    OKVED,
    OKOGU,
    OKSM,
    OKZ,
    PROFEMSTATEMUNICINS,
};

// Has to list each enumerator once: findByClass searches only this array, so a kind missing here
// is reported as unknown even if both switches handle it. The size is deduced from the list.
inline constexpr std::array kDictionaryTypes{DictionaryType::VERIFICATION_CODES,
                                             DictionaryType::PROFESSION_CODE,
                                             DictionaryType::CONEMPMEDORGANIZ,
                                             DictionaryType::CODCONDITEMPMEDICORG,
                                             DictionaryType::POLICYHOLDER_CATEGORY,
                                             DictionaryType::OKVED,
                                             DictionaryType::OKOGU,
                                             DictionaryType::OKSM,
                                             DictionaryType::OKZ,
                                             DictionaryType::PROFEMSTATEMUNICINS};

// "dictionary/OKVED.json"
std::string_view resourcePath(DictionaryType type);
// For a kind t in the array, findByClass(dictionaryClass(t)) gives t back.
const ::mirt::dictionaries::DictionaryClass& dictionaryClass(DictionaryType type);

// The kind of a record type; std::invalid_argument "Справочник не указан в enumclass ..." when none.
DictionaryType findByClass(const ::mirt::dictionaries::DictionaryClass& type);

}  // namespace mirt::dictionaries
