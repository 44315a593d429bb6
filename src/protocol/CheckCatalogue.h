#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::protocol {

// The part of a rule catalogue row that the check list needs.
struct CheckCatalogueRow {
    std::optional<std::string> verificationCode{};
    std::optional<std::string> condition{};
    std::optional<std::string> group{};
    std::optional<std::string> documentList{};

    bool operator==(const CheckCatalogueRow&) const = default;
};

// Rows read-only and shared: a catalogue that holds the same rows may answer the same list again.
using CheckCatalogueRows = std::shared_ptr<const std::vector<CheckCatalogueRow>>;

// Rows of the rule catalogue whose document list contains a document group name
// (case-sensitive substring), in ascending order of verification code.
class CheckCatalogue {
public:
    virtual ~CheckCatalogue() = default;
    // Throws when the catalogue cannot be read.
    virtual CheckCatalogueRows rowsForDocumentGroup(std::string_view groupName) const = 0;
    // The uploading checks of the contribution calculation (РасчОПС); throws when the
    // catalogue holds none.
    virtual void requireRaschOpsChecks() const = 0;
};

}  // namespace mirt::protocol
