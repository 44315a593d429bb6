#pragma once

#include "protocol/CheckCatalogue.h"
#include "protocol/RegisterRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::protocol {

// Catalogue rows to protocol checks. Stateless.
class DictionaryMapper {
public:
    // "<" to "‹", ">" to "›", no-break space to space, then characters up to U+0020 trimmed
    // from both ends.
    static std::string clearCheckCondition(std::string_view text);
    static std::optional<std::string> clearCheckCondition(const std::optional<std::string>& text);

    // A fresh check for a row: the row's code and cleaned condition, result code 0,
    // everything else absent.
    reg::ValidationResultDto toValidationResult(const CheckCatalogueRow& row) const;
};

}  // namespace mirt::protocol
