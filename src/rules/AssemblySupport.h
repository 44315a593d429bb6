#pragma once

// What the assemblies of the sections share: the rule-code enumerations as their lines name them,
// appending a rule, sharing a view, the format gates.

#include <memory>
#include <optional>
#include <string>

#include "rulegen/RuleTable.h"
#include "rules/Efs1Common.h"

namespace mirt::rules {

using DB = framework::CommonDBValidationInfos;
using Doc = framework::CommonDocValidationInfos;
using Dnp = framework::EfsDnpValidationInfos;
using Dsv = framework::EfsDsvValidationInfos;
using Efs = framework::EfsValidatorsInfos;
using Ensi = framework::EfsEnsiValidationInfos;
using Gos = framework::EfsSzpGosValidationInfos;
using Lstaj = framework::LstajValidationInfos;
using Oss = framework::EfsOssValidationInfos;
using Staj = framework::EfsSzvStajValidationInfos;
using Td = framework::EfsSzvTdValidationInfos;

using MetaPtr = std::shared_ptr<const model::DocumentElementMetadata>;

template <class V>
MetaPtr share(const V& view) {
    return std::make_shared<const V>(view);
}

// A rule joins the report's list or a batch's; one that a precondition left out joins neither.
inline void append(framework::Efs1Document& document, framework::ValidatorPtr rule) {
    document.addValidator(std::move(rule));
}
inline void append(framework::Efs1Document& document, framework::OptionalValidator rule) {
    if (rule) document.addValidator(std::move(*rule));
}
inline void append(RuleList& list, framework::ValidatorPtr rule) { list.push_back(std::move(rule)); }
inline void append(RuleList& list, framework::OptionalValidator rule) {
    if (rule) list.push_back(std::move(*rule));
}

inline bool is2024Or2026(const std::optional<std::string>& version) {
    return version && (*version == "2024-01-01" || Efs1Common::FORMATS_2026.count(*version) > 0);
}

inline bool is2026(const std::optional<std::string>& version) {
    return version && Efs1Common::FORMATS_2026.count(*version) > 0;
}

}  // namespace mirt::rules
