/*
 * Maps each dictionary kind to its resource path and its record descriptor, and maps a descriptor
 * back to its kind. The forward directions are switches, while the reverse one searches
 * kDictionaryTypes through the forward mapping, so it needs no table of its own. A new kind has to
 * be added to both switches and to that array.
 */
#include "dictionaries/DictionaryType.h"

#include <stdexcept>

namespace mirt::dictionaries {

std::string_view resourcePath(DictionaryType type) {
    // There is no default label, so compilers that check enum switches can report a kind left out.
    // The paths are string literals, so the returned views stay valid for the whole run.
    switch (type) {
        case DictionaryType::VERIFICATION_CODES:
            return "dictionary/VerificationCodes.json";
        case DictionaryType::PROFESSION_CODE:
            return "dictionary/ProfessionCode.json";
        case DictionaryType::CONEMPMEDORGANIZ:
            return "dictionary/Conempmedorganiz.json";
        case DictionaryType::CODCONDITEMPMEDICORG:
            return "dictionary/Codconditempmedicorg.json";
        case DictionaryType::POLICYHOLDER_CATEGORY:
            return "dictionary/PolicyholderCategory.json";
        case DictionaryType::OKVED:
            return "dictionary/OKVED.json";
        case DictionaryType::OKOGU:
            return "dictionary/OKOGU.json";
        case DictionaryType::OKSM:
            return "dictionary/OKSM.json";
        case DictionaryType::OKZ:
            return "dictionary/OKZ.json";
        case DictionaryType::PROFEMSTATEMUNICINS:
            return "dictionary/Profemstatemunicins.json";
    }
    // Reached by a value that matches no case, such as an integer cast to the enum.
    throw std::invalid_argument("unknown dictionary type");
}

// Returns the type's single static descriptor, never a copy; findByClass depends on that. The
// first request for a kind may build the descriptor.
const dictionaries::DictionaryClass& dictionaryClass(DictionaryType type) {
    switch (type) {
        case DictionaryType::VERIFICATION_CODES:
            return dictionaries::DictionaryVerificationCodes::dictionaryClass();
        case DictionaryType::PROFESSION_CODE:
            return dictionaries::DictionaryProfessionCode::dictionaryClass();
        case DictionaryType::CONEMPMEDORGANIZ:
            return dictionaries::DictionaryConempmedorganiz::dictionaryClass();
        case DictionaryType::CODCONDITEMPMEDICORG:
            return dictionaries::DictionaryCodconditempmedicorg::dictionaryClass();
        case DictionaryType::POLICYHOLDER_CATEGORY:
            return dictionaries::DictionaryPolicyholderCategory::dictionaryClass();
        case DictionaryType::OKVED:
            return dictionaries::DictionaryOKVED::dictionaryClass();
        case DictionaryType::OKOGU:
            return dictionaries::DictionaryOKOGU::dictionaryClass();
        case DictionaryType::OKSM:
            return dictionaries::DictionaryOKSM::dictionaryClass();
        case DictionaryType::OKZ:
            return dictionaries::DictionaryOKZ::dictionaryClass();
        case DictionaryType::PROFEMSTATEMUNICINS:
            return dictionaries::DictionaryProfemstatemunicins::dictionaryClass();
    }
    throw std::invalid_argument("unknown dictionary type");
}

DictionaryType findByClass(const dictionaries::DictionaryClass& type) {
    // Compares addresses, not names. The OKVED descriptor matches at the sixth entry.
    // DictionaryDirchecksxmlRaschOPSSvedUpl has a descriptor but no kind, so the loop runs out and
    // the call throws.
    for (DictionaryType t : kDictionaryTypes)
        if (&dictionaryClass(t) == &type) return t;
    throw std::invalid_argument("Справочник не указан в enum" + type.typeText());
}

}  // namespace mirt::dictionaries
