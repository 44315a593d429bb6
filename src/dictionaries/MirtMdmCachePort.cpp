/*
 * Resolves a dictionary's name to its class and passes the lookup on to the cache service.
 */
#include "dictionaries/MirtMdmCachePort.h"

#include "dictionaries/DictionaryType.h"

#include <stdexcept>

namespace mirt::dictionaries {

namespace {

// The scan covers the known dictionary types and compares names exactly, so a difference in letter
// case ends in the exception.
const ::mirt::dictionaries::DictionaryClass& byName(std::string_view dictionary) {
    for (const DictionaryType type : kDictionaryTypes) {
        const auto& cls = dictionaryClass(type);
        if (cls.dictionaryName() == dictionary) return cls;
    }
    throw std::invalid_argument("Справочник не найден: " + std::string(dictionary));
}

}  // namespace

std::optional<std::string> MirtMdmCachePort::get(std::string_view dictionary, std::string_view keyField,
                                                 std::string_view resultField, std::string_view key) const {
    // The dictionary moves from first argument to last here, as a class.
    return mdmCacheService_.get(keyField, resultField, std::string(key), byName(dictionary));
}

}  // namespace mirt::dictionaries
