/*
 * Ties each document format to its schema set and to the service that reads it. Constructing
 * Efs1ValidationServices only fills a slot for each available row of the format table; the costly
 * restore or compile waits for the first call of SchemaSet::compiled(), which keeps the resulting
 * service or failure for later calls. Efs1FormatServices then builds reading services over those
 * sets, so the validation services have to exist first, and a format whose find() gives null gets
 * no reading service.
 */
#include "app/MirtEfs1XmlConfiguration.h"

#include "log/Logger.h"
#include "platform/Process.h"
#include "resources/EmbeddedResources.h"
#include "formats/FormatTable.h"
#include "xml/OutOfMemory.h"
#include "xml/XercesRuntime.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace mirt::app {

namespace {

using formats::DocumentFormat;
using formats::formatRow;
using formats::FormatRow;
using formats::kFormatTable;
using formats::ordinal;

const log::Logger kLog{"mirt.config.MirtEfs1XmlConfiguration"};

}  // namespace

std::span<const std::string_view> schemaResources(DocumentFormat format) { return formatRow(format).schemaResources; }

// An empty list gives "[]", as the separator goes only before the second and later names.
std::string resourceListText(std::span<const std::string_view> resourceNames) {
    std::string text = "[";
    for (std::size_t i = 0; i < resourceNames.size(); ++i) {
        if (i != 0) text += ", ";
        text += resourceNames[i];
    }
    return text + "]";
}

std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resources) {
    try {
        return std::make_unique<ResourceAccessXmlValidationService>(
            ResourceAccessXmlValidationService::createSchema(resources));
    } catch (const std::exception&) {
        // throw_with_nested takes the exception being handled as the cause, so it has to be called
        // inside this handler.
        std::throw_with_nested(
            std::invalid_argument("Не удалось получить доступ к xsd схеме " + resourceListText(resources)));
    }
}

std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(std::span<const std::string_view> resources,
                                                                            std::optional<std::string_view> compiled) {
    if (compiled) {
        try {
            return std::make_unique<ResourceAccessXmlValidationService>(
                ResourceAccessXmlValidationService::restoreSchema(*compiled));
        } catch (...) {
            ::mirt::xml::passOutOfMemory();
            // written by another Xerces or damaged: compiled from the resources instead
        }
    }
    // Reached both when no compiled form was given and when its restore failed, so a failure the
    // caller sees here is that of the resources.
    return createValidationService(resources);
}

Efs1ValidationServices::SchemaSet::SchemaSet(DocumentFormat format)
    : SchemaSet(schemaResources(format), resources::findCompiledGrammar(formatRow(format).schemaSet)) {}

const ResourceAccessXmlValidationService& Efs1ValidationServices::SchemaSet::compiled() const {
    // This acquire load pairs with the release store below: a thread that sees done_ true also
    // sees service_ or failure_ completely written and needs no lock.
    if (!done_.load(std::memory_order_acquire)) {
        const std::lock_guard lock(making_);
        // Looked at again under the lock, since another thread may have made the set while this
        // one waited; otherwise service_ would be replaced under callers already using it.
        if (!done_.load(std::memory_order_relaxed)) {
            try {
                service_ = createValidationService(resourceNames_, compiled_);
            } catch (...) {
                // a set that found no memory is made again by the next check that wants it
                ::mirt::xml::passOutOfMemory();
                // This failure is final: done_ is still set below, so later calls rethrow it
                // without compiling again.
                failure_ = std::current_exception();
            }
            done_.store(true, std::memory_order_release);
        }
    }
    if (failure_) std::rethrow_exception(failure_);
    return *service_;
}

// False before the first use and after a failed one. failure_ is read only once done_ is seen
// true, as until then another thread may be writing it.
bool Efs1ValidationServices::SchemaSet::isCompiled() const {
    return done_.load(std::memory_order_acquire) && !failure_;
}

Efs1ValidationServices::Efs1ValidationServices() {
    for (const FormatRow& row : kFormatTable) {
        // The slot of an unavailable format stays null, which is how find() reports it as skipped.
        if (row.available) services_[ordinal(row.format)] = std::make_unique<SchemaSet>(row.format);
    }
}

Efs1ValidationServices::Efs1ValidationServices(bool startXmlAccess) : Efs1ValidationServices() {
    if (!startXmlAccess || platform::availableCores() < 2) return;
    try {
        xmlAccessStarted_ = platform::KeptThreads::shared().start([] { ::mirt::xml::startXercesAhead(); });
    } catch (const std::system_error&) {
        // no thread: the first parse or set starts Xerces
    }
}

void Efs1ValidationServices::restoreAll() const {
    for (const FormatRow& row : kFormatTable) {
        if (const SchemaSet* set = find(row.format)) set->compiled();
    }
}

void Efs1ValidationServices::logSkippedFormats() {
    if (skippedLogged_) return;
    skippedLogged_ = true;
    for (const FormatRow& row : kFormatTable) {
        if (!row.available) {
            kLog.warn("Схемы набора {} встроены не полностью: проверка по схеме для формата {} недоступна",
                      row.schemaSet, row.code);
        }
    }
}

const Efs1ValidationServices::SchemaSet* Efs1ValidationServices::find(DocumentFormat format) const {
    return services_[ordinal(format)].get();
}

Efs1FormatServices::Efs1FormatServices(const Efs1ValidationServices& validationServices,
                                       reading::AbstractProcessEfs1& run) {
    for (const FormatRow& row : kFormatTable) {
        if (const auto* schemaSet = validationServices.find(row.format)) {
            readings_[ordinal(row.format)].emplace(row.format, *schemaSet, run);
        }
    }
}

reading::Efs1ProcessServiceImpl::FormatServices Efs1FormatServices::services() {
    reading::Efs1ProcessServiceImpl::FormatServices out{};
    // These pointers lead into readings_, so they hold only while this object lives.
    for (std::size_t i = 0; i < readings_.size(); ++i) out[i] = readings_[i] ? &*readings_[i] : nullptr;
    return out;
}

}  // namespace mirt::app
