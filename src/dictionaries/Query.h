#pragma once

#include <optional>
#include <string>

namespace mirt::dictionaries {

// One filter condition handed to the dictionary source.
struct Query {
    std::optional<std::string> field{};
    std::optional<std::string> operator_{};  // "LIKE"
    std::optional<std::string> value{};
    std::optional<bool> useFulltext = false;
    std::optional<bool> isSystem = false;

    bool operator==(const Query&) const = default;

    // {"field":"DocumentsList","op":"LIKE","value":"%ЕФС-1%","useFulltext":false, "isSystem":false}
    std::string toString() const;
};

}  // namespace mirt::dictionaries
