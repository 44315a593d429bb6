#pragma once

#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "mirt/config/ResourceAccessXmlValidationService.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::config {

// The schema sets, one per format, in the order of efs1::xml::engine::xml::DocumentFormat.
enum class SchemaSet {
    FORMAT_2022,
    FORMAT_2023,
    FORMAT_2024,
    FORMAT_2024_AF2,
    FORMAT_2026,
    FORMAT_2026_06_01,
};

inline constexpr std::array<SchemaSet, 6> kSchemaSets{SchemaSet::FORMAT_2022,     SchemaSet::FORMAT_2023,
                                                      SchemaSet::FORMAT_2024,     SchemaSet::FORMAT_2024_AF2,
                                                      SchemaSet::FORMAT_2026,     SchemaSet::FORMAT_2026_06_01};

std::string_view name(SchemaSet set);  // "FORMAT_2026"
SchemaSet schemaSetOf(efs1::xml::engine::xml::DocumentFormat format);

// The ordered embedded resources of a set: imported schemas before the schemas importing them.
std::span<const std::string_view> schemaResources(SchemaSet set);

// Whether every resource of the set is embedded in this build.
bool isComplete(SchemaSet set);

// The list as the start failure shows it: "[a, b, c]".
std::string resourceListText(std::span<const std::string_view> resourceNames);

// The schema-check component of one set, compiled now. Any failure to read or compile it fails
// with std::invalid_argument "Не удалось получить доступ к xsd схеме [...]", the cause nested.
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(SchemaSet set);
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resourceNames);

// The schema-check components of all formats, made once at start. A set whose resources are not
// all embedded yet is skipped with a WARN line (its format is still recognised, but has no schema
// check); every complete set must compile, else the start fails as createValidationService does.
class Efs1ValidationServices {
public:
    Efs1ValidationServices();

    // The component of the format, or null when its set was skipped.
    const ResourceAccessXmlValidationService* find(efs1::xml::engine::xml::DocumentFormat format) const;

    // The component of the format; std::logic_error "Не существует сервиса для формата!" when its
    // set was skipped (the check of that report then ends as failed, not as a reading failure).
    const ResourceAccessXmlValidationService& require(efs1::xml::engine::xml::DocumentFormat format) const;

    std::vector<SchemaSet> skipped() const;

private:
    std::array<std::unique_ptr<ResourceAccessXmlValidationService>, kSchemaSets.size()> services_;
};

}  // namespace mirt::config
