/*
 * Maps each dictionary kind to its resource path and to its class object, and finds the kind again
 * from a class object. The two switches and kDictionaryTypes have to agree: a new kind needs a
 * case in both switches and a place in the list, or the reverse search will miss it.
 */
#include "mirt/mdm/DictionaryType.h"

#include <stdexcept>

namespace mirt::mdm {

namespace d = ::mdm::core::dictionary;

std::string_view resourcePath(DictionaryType type) {
    switch (type) {
        case DictionaryType::VERIFICATION_CODES: return "dictionary/VerificationCodes.json";
        case DictionaryType::PROFESSION_CODE: return "dictionary/ProfessionCode.json";
        case DictionaryType::CONEMPMEDORGANIZ: return "dictionary/Conempmedorganiz.json";
        case DictionaryType::CODCONDITEMPMEDICORG: return "dictionary/Codconditempmedicorg.json";
        case DictionaryType::POLICYHOLDER_CATEGORY: return "dictionary/PolicyholderCategory.json";
        case DictionaryType::OKVED: return "dictionary/OKVED.json";
        case DictionaryType::OKOGU: return "dictionary/OKOGU.json";
        case DictionaryType::OKSM: return "dictionary/OKSM.json";
        case DictionaryType::OKZ: return "dictionary/OKZ.json";
        case DictionaryType::PROFEMSTATEMUNICINS: return "dictionary/Profemstatemunicins.json";
    }
    // Reached when the value matches no case, such as a number cast to the enum. With no default
    // label, a compiler that warns about unhandled enumerators can point at a kind left out above.
    throw std::invalid_argument("unknown dictionary type");
}

const d::DictionaryClass& dictionaryClass(DictionaryType type) {
    switch (type) {
        case DictionaryType::VERIFICATION_CODES: return d::DictionaryVerificationCodes::dictionaryClass();
        case DictionaryType::PROFESSION_CODE: return d::DictionaryProfessionCode::dictionaryClass();
        case DictionaryType::CONEMPMEDORGANIZ: return d::DictionaryConempmedorganiz::dictionaryClass();
        case DictionaryType::CODCONDITEMPMEDICORG: return d::DictionaryCodconditempmedicorg::dictionaryClass();
        case DictionaryType::POLICYHOLDER_CATEGORY: return d::DictionaryPolicyholderCategory::dictionaryClass();
        case DictionaryType::OKVED: return d::DictionaryOKVED::dictionaryClass();
        case DictionaryType::OKOGU: return d::DictionaryOKOGU::dictionaryClass();
        case DictionaryType::OKSM: return d::DictionaryOKSM::dictionaryClass();
        case DictionaryType::OKZ: return d::DictionaryOKZ::dictionaryClass();
        case DictionaryType::PROFEMSTATEMUNICINS: return d::DictionaryProfemstatemunicins::dictionaryClass();
    }
    throw std::invalid_argument("unknown dictionary type");
}

DictionaryType findByClass(const d::DictionaryClass& type) {
    // The match is by address, not by content: the argument must be the very object that
    // dictionaryClass returns, and an equal copy would not be found. The search is linear over the
    // list.
    for (DictionaryType t : kDictionaryTypes)
        if (&dictionaryClass(t) == &type) return t;
    throw std::invalid_argument("Справочник не указан в enum" + type.typeText());
}

}  // namespace mirt::mdm
