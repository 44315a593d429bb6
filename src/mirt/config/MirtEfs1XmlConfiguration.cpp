#include "mirt/config/MirtEfs1XmlConfiguration.h"

#include "common/logging/Logger.h"
#include "common/resources/EmbeddedResources.h"
#include "efs1/xml/engine/xml/FormatTable.h"

#include <cstddef>
#include <exception>
#include <stdexcept>

namespace mirt::config {

namespace {

using efs1::xml::engine::xml::DocumentFormat;
using efs1::xml::engine::xml::formatRow;
using efs1::xml::engine::xml::FormatRow;
using efs1::xml::engine::xml::kFormatTable;
using efs1::xml::engine::xml::ordinal;

const common::logging::Logger kLog{"mirt.config.MirtEfs1XmlConfiguration"};

}  // namespace

std::string_view schemaSetName(DocumentFormat format) { return formatRow(format).schemaSet; }

std::span<const std::string_view> schemaResources(DocumentFormat format) { return formatRow(format).schemaResources; }

bool isComplete(DocumentFormat format) {
    for (std::string_view resource : schemaResources(format)) {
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

std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(DocumentFormat format) {
    return createValidationService(schemaResources(format));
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
    for (const FormatRow& row : kFormatTable) {
        if (!row.available) {
            kLog.warn("Схемы набора {} встроены не полностью: проверка по схеме для формата {} недоступна",
                      row.schemaSet, row.code);
            continue;
        }
        services_[ordinal(row.format)] = createValidationService(row.format);
    }
}

const ResourceAccessXmlValidationService* Efs1ValidationServices::find(DocumentFormat format) const {
    return services_[ordinal(format)].get();
}

const ResourceAccessXmlValidationService& Efs1ValidationServices::require(DocumentFormat format) const {
    const auto* service = find(format);
    if (service == nullptr) throw std::logic_error("Не существует сервиса для формата!");
    return *service;
}

std::vector<DocumentFormat> Efs1ValidationServices::skipped() const {
    std::vector<DocumentFormat> out;
    for (const FormatRow& row : kFormatTable) {
        if (!services_[ordinal(row.format)]) out.push_back(row.format);
    }
    return out;
}

Efs1FormatServices::Efs1FormatServices(const Efs1ValidationServices& validationServices,
                                       efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1& run) {
    for (const FormatRow& row : kFormatTable) {
        if (const auto* validationService = validationServices.find(row.format))
            services_[ordinal(row.format)].emplace(row.format, *validationService, run);
    }
}

efs1::xml::engine::process::Efs1ProcessServiceImpl::FormatServices Efs1FormatServices::services() {
    efs1::xml::engine::process::Efs1ProcessServiceImpl::FormatServices out{};
    for (std::size_t i = 0; i < services_.size(); ++i) out[i] = services_[i] ? &*services_[i] : nullptr;
    return out;
}

}  // namespace mirt::config
