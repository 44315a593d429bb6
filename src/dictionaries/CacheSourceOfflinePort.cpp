#include "dictionaries/CacheSourceOfflinePort.h"

#include <algorithm>
#include <stdexcept>

#include "dictionaries/MdmErrors.h"

namespace mirt::dictionaries {

::mirt::dictionaries::RecordList CacheSourceOfflinePort::getResult(
    const ::mirt::dictionaries::MdmGenerateBuilder& request) const {
    if (!request.targetMdmClass) throw ::mirt::dictionaries::MissingValueError("targetMdmClass is absent");
    const DictionaryType type = findByClass(*request.targetMdmClass);
    auto rows = jsonLoader_.getDictionary(type);
    if (type != DictionaryType::VERIFICATION_CODES) return rows;

    if (request.query) {
        std::string needle;
        if (!request.query->empty() && request.query->front().value) needle = *request.query->front().value;
        std::erase(needle, '%');
        std::erase_if(rows, [&](const auto& row) {
            const auto& list = std::get<dictionaries::DictionaryVerificationCodes>(*row).documentList;
            return !list || list->find(needle) == std::string::npos;
        });
    }
    // code-point order of UTF-8 texts is their byte order
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const auto& x = std::get<dictionaries::DictionaryVerificationCodes>(*a).verificationCode;
        const auto& y = std::get<dictionaries::DictionaryVerificationCodes>(*b).verificationCode;
        return std::string_view(x ? *x : std::string()) < std::string_view(y ? *y : std::string());
    });
    return rows;
}

}  // namespace mirt::dictionaries
