#pragma once

// What the assemblies of the sections share: appending a rule, sharing a view, the format gates.

#include <memory>
#include <optional>
#include <string>

#include "validation/core/validators/factory/Efs1Common.h"

namespace validation::core::validators::factory {

using MetaPtr = std::shared_ptr<const document::DocumentElementMetadata>;

template <class V>
MetaPtr share(const V& view) {
    return std::make_shared<const V>(view);
}

inline void append(Efs1Document& document, OptionalValidator rule) {
    if (rule) document.addValidator(std::move(*rule));
}

inline void append(RuleList& list, OptionalValidator rule) {
    if (rule) list.push_back(std::move(*rule));
}

// A rule the assembly builds itself: the factory's catalogue row and its next instance name.
template <class Rule, class... Args>
ValidatorPtr assembledRule(ValidationFactory& factory, const infos::ValidationTypeInfo& code, Args&&... args) {
    return factory.create<Rule>(factory.getValidationInfo(code), std::forward<Args>(args)...);
}

inline bool is2024Or2026(const std::optional<std::string>& version) {
    return version && (*version == "2024-01-01" || Efs1Common::FORMATS_2026.count(*version) > 0);
}

inline bool is2026(const std::optional<std::string>& version) {
    return version && Efs1Common::FORMATS_2026.count(*version) > 0;
}

}  // namespace validation::core::validators::factory
