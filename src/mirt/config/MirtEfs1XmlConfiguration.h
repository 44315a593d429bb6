#pragma once

#include "efs1/xml/engine/process/Efs1ProcessServiceImpl.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "efs1/xml/engine/process/parsingByFormat/ProcessEfs1FormatService.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "mirt/config/ResourceAccessXmlValidationService.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::config {

// The name of the format's schema set ("FORMAT_2026") and its ordered embedded resources:
// imported schemas before the schemas importing them (the format's row of the format table).
std::string_view schemaSetName(efs1::xml::engine::xml::DocumentFormat format);
std::span<const std::string_view> schemaResources(efs1::xml::engine::xml::DocumentFormat format);

// Whether every resource of the format's set is embedded in this build.
bool isComplete(efs1::xml::engine::xml::DocumentFormat format);

// The list as the start failure shows it: "[a, b, c]".
std::string resourceListText(std::span<const std::string_view> resourceNames);

// The schema-check component of one set, compiled now. Any failure to read or compile it fails
// with std::invalid_argument "Не удалось получить доступ к xsd схеме [...]", the cause nested.
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    efs1::xml::engine::xml::DocumentFormat format);
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resourceNames);

// The schema-check components of the available formats, made once at start. A format that is not
// available yet is skipped with a WARN line (it is still recognised, but has no schema check); the
// set of every available format must compile, else the start fails as createValidationService does.
class Efs1ValidationServices {
public:
    Efs1ValidationServices();

    // The component of the format, or null when it was skipped.
    const ResourceAccessXmlValidationService* find(efs1::xml::engine::xml::DocumentFormat format) const;

    // The component of the format; std::logic_error "Не существует сервиса для формата!" when it
    // was skipped (the check of that report then ends as failed, not as a reading failure).
    const ResourceAccessXmlValidationService& require(efs1::xml::engine::xml::DocumentFormat format) const;

    std::vector<efs1::xml::engine::xml::DocumentFormat> skipped() const;

private:
    std::array<std::unique_ptr<ResourceAccessXmlValidationService>, efs1::xml::engine::xml::kDocumentFormats.size()>
        services_;
};

// The reading service of every format that has a schema-check component, over the shared run.
class Efs1FormatServices {
public:
    Efs1FormatServices(const Efs1ValidationServices& validationServices,
                       efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1& run);
    Efs1FormatServices(const Efs1FormatServices&) = delete;
    Efs1FormatServices& operator=(const Efs1FormatServices&) = delete;

    // What the reading entry receives: the services by format, null where there is none.
    efs1::xml::engine::process::Efs1ProcessServiceImpl::FormatServices services();

private:
    std::array<std::optional<efs1::xml::engine::process::parsingByFormat::ProcessEfs1FormatService>,
               efs1::xml::engine::xml::kDocumentFormats.size()>
        services_;
};

}  // namespace mirt::config
