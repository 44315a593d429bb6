/*
 * Answers a request from the dictionary files: the requested class is resolved to a dictionary
 * kind, the rows of that kind are loaded, and the verification codes are then filtered and sorted.
 * The key, target field and result flags of the request play no part here.
 */
#include "mirt/mdm/CacheSourceOfflinePort.h"

#include <algorithm>
#include <stdexcept>

#include "mdm/core/MdmErrors.h"

namespace mirt::mdm {

namespace d = ::mdm::core::dictionary;

::mdm::core::cache::RecordList CacheSourceOfflinePort::getResult(const ::mdm::core::MdmGenerateBuilder& request) const {
    if (!request.targetMdmClass) throw ::mdm::core::MissingValueError("targetMdmClass is absent");
    const DictionaryType type = findByClass(*request.targetMdmClass);
    auto rows = jsonLoader_.getDictionary(type);
    if (type != DictionaryType::VERIFICATION_CODES) return rows;

    if (request.query) {
        std::string needle;
        if (!request.query->empty() && request.query->front().value) needle = *request.query->front().value;
        // "%ЕФС-1%" becomes "ЕФС-1"; without a value the needle stays empty and matches any row
        // that has a document list.
        std::erase(needle, '%');
        std::erase_if(rows, [&](const auto& row) {
            const auto& list = std::get<d::DictionaryVerificationCodes>(*row).documentList;
            return !list || list->find(needle) == std::string::npos;
        });
    }
    // code-point order of UTF-8 texts is their byte order
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const auto& x = std::get<d::DictionaryVerificationCodes>(*a).verificationCode;
        const auto& y = std::get<d::DictionaryVerificationCodes>(*b).verificationCode;
        // An absent code compares as empty text and so sorts first.
        return std::string_view(x ? *x : std::string()) < std::string_view(y ? *y : std::string());
    });
    return rows;
}

}  // namespace mirt::mdm
