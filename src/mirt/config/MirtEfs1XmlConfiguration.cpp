#include "mirt/config/MirtEfs1XmlConfiguration.h"

#include "common/logging/Logger.h"
#include "common/resources/EmbeddedResources.h"

#include <cstddef>
#include <exception>
#include <stdexcept>

namespace mirt::config {

namespace {

using efs1::xml::engine::xml::DocumentFormat;

const common::logging::Logger kLog{"mirt.config.MirtEfs1XmlConfiguration"};

constexpr std::string_view kFormat2022[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",     "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd", "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
    "schema/xsd/common/af/TypeAF_2018-12-07.xsd",    "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2022-09-22.xsd", "schema/xsd/efs1/EFS-1_2022-09-22.xsd",
};
constexpr std::string_view kFormat2023[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2023-04-03.xsd", "schema/xsd/common/af/TypeAF_2023-04-03.xsd",
    "schema/xsd/common/vs/TypeVS_2023-04-03.xsd",       "schema/xsd/efs1/types/TipyiEFS_2023-04-03.xsd",
    "schema/xsd/efs1/EFS-1_2023-04-03.xsd",
};
constexpr std::string_view kFormat2024[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2023-04-03.xsd", "schema/xsd/common/af/TypeAF_2023-04-03.xsd",
    "schema/xsd/common/vs/TypeVS_2023-04-03.xsd",       "schema/xsd/efs1/types/TipyiEFS_2024-01-01.xsd",
    "schema/xsd/efs1/EFS-1_2024-01-01_AF-VGN.xsd",
};
constexpr std::string_view kFormat2024Af2[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",          "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd",   "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
    "schema/xsd/common/af/TypeAF_2018-12-07.xsd",         "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2024-01-01_AF-2.xsd", "schema/xsd/efs1/EFS-1_2024-01-01_AF-2.xsd",
};
constexpr std::string_view kFormat2026[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2025-01-01.xsd", "schema/xsd/common/af/TypeAF_2025-01-01.xsd",
    "schema/xsd/common/vs/TypeVS_2025-01-01.xsd",       "schema/xsd/efs1/types/TipyiEFS_2026-01-01.xsd",
    "schema/xsd/efs1/EFS-1_2026-01-01.xsd",
};
constexpr std::string_view kFormat2026_06_01[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2025-01-01.xsd", "schema/xsd/common/af/TypeAF_2025-01-01.xsd",
    "schema/xsd/common/vs/TypeVS_2025-01-01.xsd",       "schema/xsd/efs1/types/TipyiEFS_2026-06-01.xsd",
    "schema/xsd/efs1/EFS-1_2026-06-01.xsd",
};

struct Row {
    std::string_view name;
    DocumentFormat format;
    std::span<const std::string_view> resources;
};

const Row kRows[] = {
    {"FORMAT_2022", DocumentFormat::FORMAT_2022_09_22, kFormat2022},
    {"FORMAT_2023", DocumentFormat::FORMAT_2023_04_03, kFormat2023},
    {"FORMAT_2024", DocumentFormat::FORMAT_2024_01_01_AF_VGN, kFormat2024},
    {"FORMAT_2024_AF2", DocumentFormat::FORMAT_2024_01_01_AF_2, kFormat2024Af2},
    {"FORMAT_2026", DocumentFormat::FORMAT_2026_01_01, kFormat2026},
    {"FORMAT_2026_06_01", DocumentFormat::FORMAT_2026_06_01, kFormat2026_06_01},
};

const Row& row(SchemaSet set) { return kRows[static_cast<std::size_t>(set)]; }

}  // namespace

std::string_view name(SchemaSet set) { return row(set).name; }

SchemaSet schemaSetOf(DocumentFormat format) {
    for (SchemaSet set : kSchemaSets) {
        if (row(set).format == format) return set;
    }
    throw std::logic_error("no schema set for the format");
}

std::span<const std::string_view> schemaResources(SchemaSet set) { return row(set).resources; }

bool isComplete(SchemaSet set) {
    for (std::string_view resource : schemaResources(set)) {
        if (!common::resources::find(resource)) return false;
    }
    return true;
}

std::string resourceListText(std::span<const std::string_view> resourceNames) {
    std::string text = "[";
    for (std::size_t i = 0; i < resourceNames.size(); ++i) {
        if (i != 0) text += ", ";
        text += resourceNames[i];
    }
    return text + "]";
}

std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(SchemaSet set) {
    return createValidationService(schemaResources(set));
}

std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resources) {
    try {
        return std::make_unique<ResourceAccessXmlValidationService>(
            ResourceAccessXmlValidationService::createSchema(resources));
    } catch (const std::exception&) {
        std::throw_with_nested(
            std::invalid_argument("Не удалось получить доступ к xsd схеме " + resourceListText(resources)));
    }
}

Efs1ValidationServices::Efs1ValidationServices() {
    for (SchemaSet set : kSchemaSets) {
        if (!isComplete(set)) {
            kLog.warn("Схемы набора {} встроены не полностью: проверка по схеме для формата {} недоступна", name(set),
                      efs1::xml::engine::xml::format(row(set).format));
            continue;
        }
        services_[static_cast<std::size_t>(set)] = createValidationService(set);
    }
}

const ResourceAccessXmlValidationService* Efs1ValidationServices::find(DocumentFormat format) const {
    return services_[static_cast<std::size_t>(schemaSetOf(format))].get();
}

const ResourceAccessXmlValidationService& Efs1ValidationServices::require(DocumentFormat format) const {
    const auto* service = find(format);
    if (service == nullptr) throw std::logic_error("Не существует сервиса для формата!");
    return *service;
}

std::vector<SchemaSet> Efs1ValidationServices::skipped() const {
    std::vector<SchemaSet> out;
    for (SchemaSet set : kSchemaSets) {
        if (!services_[static_cast<std::size_t>(set)]) out.push_back(set);
    }
    return out;
}

}  // namespace mirt::config
