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
    // code-point order of UTF-8 texts is their byte order; an absent code sorts as the empty one.
    // Sorted by the codes taken out once, not read from the records at every comparison.
    std::vector<std::pair<std::string_view, ::mirt::dictionaries::RecordPtr*>> byCode;
    byCode.reserve(rows.size());
    for (auto& row : rows) {
        const auto& code = std::get<dictionaries::DictionaryVerificationCodes>(*row).verificationCode;
        byCode.emplace_back(code ? std::string_view(*code) : std::string_view(), &row);
    }
    std::stable_sort(byCode.begin(), byCode.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ::mirt::dictionaries::RecordList sorted;
    sorted.reserve(rows.size());
    for (const auto& [code, row] : byCode) sorted.push_back(std::move(*row));
    return sorted;
}

}  // namespace mirt::dictionaries
