#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "dictionaries/DictionaryRecords.h"
#include "rules/framework/TableRule.h"
#include "rules/framework/ValidationInfo.h"
#include "rules/framework/Validator.h"
#include "rules/framework/ValidationTypeInfo.h"

namespace mirt::rules::framework {

// Verification code -> catalogue row; one read-only map shared by the factories of a report.
using CatalogueMap = std::unordered_map<std::string, dictionaries::DictionaryVerificationCodes>;
using CataloguePtr = std::shared_ptr<const CatalogueMap>;

// Rows keyed by their verification code; a later row of the same code replaces an earlier one.
CataloguePtr makeCatalogue(const std::vector<dictionaries::DictionaryVerificationCodes>& rows);

// Base of the rule factories: rule descriptions from the catalogue and instance names.
class ValidationFactory {
private:
    // A catalogue row as a description; a row whose result code does not read keeps the error
    // its look-ups raise.
    struct Description {
        bool known = false;
        ValidationInfo info;
        std::optional<std::string> resultCodeError;
    };

public:
    // The descriptions of the rule table's codes in one catalogue, by their place in the table:
    // made once for a catalogue, read by every factory made over it.
    using Descriptions = std::vector<Description>;
    using DescriptionsPtr = std::shared_ptr<const Descriptions>;
    static DescriptionsPtr descriptionsOf(const CataloguePtr& allReferenceChecks);

    explicit ValidationFactory(const CataloguePtr& allReferenceChecks);
    explicit ValidationFactory(DescriptionsPtr descriptions);
    virtual ~ValidationFactory() = default;
    ValidationFactory(const ValidationFactory&) = delete;
    ValidationFactory& operator=(const ValidationFactory&) = delete;

    // A new description of the rule; without a catalogue row the code alone, after a WARN line.
    ValidationInfo getValidationInfo(const framework::ValidationTypeInfo& type) const {
        const Description& found = (*descriptions_)[type.index];
        if (found.known && !found.resultCodeError) return found.info;
        return describe(found, type.getCode());
    }

    // A rule of this factory for the rule code Code, a constant of the rule table whose row the
    // catalogue data has, made with the code's description, the row of the code when the class
    // serves several codes over a table (TableRule.h), and the rest of its arguments.
    template <class Rule, const framework::ValidationTypeInfo& Code, class... Args>
    ValidatorPtr rule(Args&&... args) {
        static_assert(Code.catalogued, "a rule's code needs its row in the catalogue data");
        return create<Rule, Code>(getValidationInfo(Code), std::forward<Args>(args)...);
    }
    // The same when the precondition holds; the description is looked up in any case.
    template <class Rule, const framework::ValidationTypeInfo& Code, class... Args>
    std::optional<ValidatorPtr> ruleIf(bool precondition, Args&&... args) {
        static_assert(Code.catalogued, "a rule's code needs its row in the catalogue data");
        auto info = getValidationInfo(Code);
        if (!precondition) return std::nullopt;
        return create<Rule, Code>(std::move(info), std::forward<Args>(args)...);
    }

    // The numbers the factory has handed out or set aside for a thread.
    std::int64_t validatorCount() const { return validatorCount_.load(); }

private:
    // The next number of this factory on the calling thread. Each thread sets numbers aside a
    // block at a time and hands them out in order, so that the batches, which make their rules
    // side by side, do not all raise one counter for every rule; no number is given twice.
    std::int64_t nextNumber();
    ValidationInfo describe(const Description& found, std::string_view code) const;
    // Takes the next number, then constructs the rule with the description and the rest of its
    // arguments. The rule is named by its code and that number (BasicValidator::id) without
    // building the name's text.
    template <class Rule, const framework::ValidationTypeInfo& Code, class... Args>
    ValidatorPtr create(ValidationInfo info, Args&&... args) {
        static_assert(std::is_base_of_v<BasicValidator, Rule>);
        const std::int64_t number = nextNumber();
        const InfoText code = info.verificationCode;
        std::shared_ptr<Rule> rule;
        if constexpr (requires { Rule::rows; }) {
            static constexpr const auto& row = rowOf(Rule::rows, Code);
            rule = std::make_shared<Rule>(std::move(info), row, std::forward<Args>(args)...);
        } else {
            rule = std::make_shared<Rule>(std::move(info), std::forward<Args>(args)...);
        }
        BasicValidator& named = *rule;
        named.nameCode_ = code;
        named.number_ = number;
        return rule;
    }

    DescriptionsPtr descriptions_;
    // Tells the factory's blocks of numbers apart from those of an earlier one at the same address.
    std::uint64_t serial_;
    // Every worker counts here: on lines of its own, so that the read-only tables above stay
    // in the workers' caches.
    alignas(128) std::atomic<std::int64_t> validatorCount_{0};
    char padding_[128 - sizeof(std::atomic<std::int64_t>)]{};
};

using OptionalValidator = std::optional<ValidatorPtr>;

}  // namespace mirt::rules::framework
