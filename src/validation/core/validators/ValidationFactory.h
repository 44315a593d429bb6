#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mdm/core/dictionary/DictionaryRecords.h"
#include "validation/core/validators/ValidationInfo.h"
#include "validation/core/validators/Validator.h"
#include "validation/core/validators/infos/ValidationTypeInfo.h"

namespace validation::core::validators {

// Verification code -> catalogue row; one read-only map shared by the factories of a report.
using CatalogueMap = std::unordered_map<std::string, mdm::core::dictionary::DictionaryVerificationCodes>;
using CataloguePtr = std::shared_ptr<const CatalogueMap>;

// Rows keyed by their verification code; a later row of the same code replaces an earlier one.
CataloguePtr makeCatalogue(const std::vector<mdm::core::dictionary::DictionaryVerificationCodes>& rows);

// Base of the rule factories: rule descriptions from the catalogue and instance names.
class ValidationFactory {
public:
    explicit ValidationFactory(CataloguePtr allReferenceChecks);
    virtual ~ValidationFactory() = default;
    ValidationFactory(const ValidationFactory&) = delete;
    ValidationFactory& operator=(const ValidationFactory&) = delete;

    // A new description of the rule; without a catalogue row the code alone, after a WARN line.
    ValidationInfo getValidationInfo(const infos::ValidationTypeInfo& type) const;
    ValidationInfo getValidationInfo(const std::string& code) const;
    ValidationInfo getValidationInfo(std::string_view code) const;
    // code + "." + running number of this factory, from 0.
    std::string getNextValidatorId(std::string_view code);

    const CataloguePtr& allReferenceChecks() const { return allReferenceChecks_; }
    std::int64_t validatorCount() const { return validatorCount_.load(); }

protected:
    // Lookup, precondition, name, construction: the shape of every factory operation.
    template <class Rule, class... Args>
    std::optional<ValidatorPtr> make(const ValidationInfo& info, bool precondition, Args&&... args) {
        if (!precondition) return std::nullopt;
        std::string id = getNextValidatorId(info.verificationCode.view());
        return std::make_shared<Rule>(std::move(id), info, std::forward<Args>(args)...);
    }

private:
    // A catalogue row as a description, made once per factory; a row whose result code does
    // not read keeps the error its look-ups raise.
    struct Description {
        ValidationInfo info;
        std::optional<std::string> resultCodeError;
    };
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
    };

    CataloguePtr allReferenceChecks_;
    // Keys view the catalogue's own codes.
    std::unordered_map<std::string_view, Description, CodeHash, std::equal_to<>> descriptions_;
    std::atomic<std::int64_t> validatorCount_{0};
};

using OptionalValidator = std::optional<ValidatorPtr>;

}  // namespace validation::core::validators
