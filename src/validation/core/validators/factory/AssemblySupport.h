#pragma once

// What the assemblies of the sections share: the rule-code enumerations as their lines name them,
// appending a rule, sharing a view, the format gates.

#include <memory>
#include <optional>
#include <string>

#include "rulegen/RuleTable.h"
#include "validation/core/validators/factory/Efs1Common.h"

namespace validation::core::validators::factory {

using DB = infos::CommonDBValidationInfos;
using Doc = infos::CommonDocValidationInfos;
using Dnp = infos::EfsDnpValidationInfos;
using Dsv = infos::EfsDsvValidationInfos;
using Efs = infos::EfsValidatorsInfos;
using Ensi = infos::EfsEnsiValidationInfos;
using Gos = infos::EfsSzpGosValidationInfos;
using Lstaj = infos::LstajValidationInfos;
using Oss = infos::EfsOssValidationInfos;
using Staj = infos::EfsSzvStajValidationInfos;
using Td = infos::EfsSzvTdValidationInfos;

using MetaPtr = std::shared_ptr<const document::DocumentElementMetadata>;

template <class V>
MetaPtr share(const V& view) {
    return std::make_shared<const V>(view);
}

// A rule joins the report's list or a batch's; one that a precondition left out joins neither.
inline void append(Efs1Document& document, ValidatorPtr rule) { document.addValidator(std::move(rule)); }
inline void append(Efs1Document& document, OptionalValidator rule) {
    if (rule) document.addValidator(std::move(*rule));
}
inline void append(RuleList& list, ValidatorPtr rule) { list.push_back(std::move(rule)); }
inline void append(RuleList& list, OptionalValidator rule) {
    if (rule) list.push_back(std::move(*rule));
}

inline bool is2024Or2026(const std::optional<std::string>& version) {
    return version && (*version == "2024-01-01" || Efs1Common::FORMATS_2026.count(*version) > 0);
}

inline bool is2026(const std::optional<std::string>& version) {
    return version && Efs1Common::FORMATS_2026.count(*version) > 0;
}

}  // namespace validation::core::validators::factory
