/*
 * Owns the compiled schema sets and ties them to the reading services of the formats.
 * Efs1ValidationServices creates one set per available format and may compile them on a worker
 * thread, while a set needed sooner is compiled by whoever asks first. Efs1FormatServices then
 * wraps each format's reading service in SchemaCompiledFirst, which makes a schema failure surface
 * before the report is processed. The schema sets must outlive these wrappers.
 */
#include "mirt/config/MirtEfs1XmlConfiguration.h"

#include "common/logging/Logger.h"
#include "common/platform/Process.h"
#include "common/resources/EmbeddedResources.h"
#include "efs1/xml/engine/xml/FormatTable.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <system_error>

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

// Stops at the first resource not found. A format with an empty resource list counts as complete.
bool isComplete(DocumentFormat format) {
    for (std::string_view resource : schemaResources(format)) {
        if (!common::resources::find(resource)) return false;
    }
    return true;
}

// Names "a.xsd" and "b.xsd" give "[a.xsd, b.xsd]"; an empty span gives "[]".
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
        // The original exception stays nested inside, so the cause can still be unwrapped beneath
        // the list of resources.
        std::throw_with_nested(
            std::invalid_argument("Не удалось получить доступ к xsd схеме " + resourceListText(resources)));
    }
}

// Compiles on the first call and reuses the outcome later. Callers arriving during the compilation
// block in call_once until it ends, so the worker and a report can ask for the same set at once.
const ResourceAccessXmlValidationService& Efs1ValidationServices::SchemaSet::compiled() const {
    std::call_once(once_, [this] {
        try {
            service_ = createValidationService(resourceNames_);
        } catch (...) {
            // Stored rather than thrown, because an exception leaving call_once would keep the
            // flag unset and make the next caller compile again. This way later callers get the
            // same failure.
            failure_ = std::current_exception();
        }
        // Written last with release order, so a thread that sees true through the acquire load in
        // isCompiled also sees the final failure_.
        done_.store(true, std::memory_order_release);
    });
    if (failure_) std::rethrow_exception(failure_);
    return *service_;
}

// Does not wait or start a compilation. False means not finished yet or finished with a failure.
bool Efs1ValidationServices::SchemaSet::isCompiled() const {
    return done_.load(std::memory_order_acquire) && !failure_;
}

// With a single core the comparison is false and no worker is started; sets are then compiled on
// first use.
Efs1ValidationServices::Efs1ValidationServices() : Efs1ValidationServices(common::platform::availableCores() > 1) {}

Efs1ValidationServices::Efs1ValidationServices(bool compileInBackground) {
    for (const FormatRow& row : kFormatTable) {
        // The slot of an unavailable format stays null, which find returns as nullptr and skipped
        // reports.
        if (!row.available) {
            kLog.warn("Схемы набора {} встроены не полностью: проверка по схеме для формата {} недоступна",
                      row.schemaSet, row.code);
            continue;
        }
        auto set = std::make_unique<SchemaSet>(row.format);
        // a missing resource fails the start, with the whole list and the resource named
        if (!isComplete(row.format)) set->compiled();
        services_[ordinal(row.format)] = std::move(set);
    }
    if (!compileInBackground) return;
    try {
        // Started only after the loop has filled services_, since the worker walks that container
        // without a lock.
        worker_ = std::thread([this] {
            // the newest formats first: their reports are the most frequent
            for (auto it = services_.rbegin(); it != services_.rend(); ++it) {
                // Checked between sets, so a compilation already under way runs to its end.
                // Relaxed order is enough because the flag publishes no other data.
                if (stopping_.load(std::memory_order_relaxed)) return;
                if (!*it) continue;
                try {
                    (*it)->compiled();
                } catch (...) {
                    // kept in the set: its reports fail with it
                }
            }
        });
    } catch (const std::system_error&) {
        // no thread to be had: each set is compiled by its first report
    }
}

// The worker uses services_ and stopping_, so it must be joined before the members go. The wait
// lasts at most for the set being compiled. Without a worker, joinable is false and nothing is
// waited for.
Efs1ValidationServices::~Efs1ValidationServices() {
    stopping_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

const Efs1ValidationServices::SchemaSet* Efs1ValidationServices::find(DocumentFormat format) const {
    return services_[ordinal(format)].get();
}

// For callers that cannot go on without the format: a null slot becomes a logic_error here, where
// find would return nullptr.
const Efs1ValidationServices::SchemaSet& Efs1ValidationServices::require(DocumentFormat format) const {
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

SchemaCompiledFirst::SchemaCompiledFirst(const Efs1ValidationServices::SchemaSet& schemaSet,
                                         efs1::xml::engine::process::ProcessFormatService& service)
    : schemaSet_(schemaSet), service_(service) {}

std::int64_t SchemaCompiledFirst::processEfs1File(const common::file::DocumentFile& document,
                                                  const std::string& processId,
                                                  const std::string& currentDocumentUuid, std::int64_t uppId,
                                                  const common::time::OffsetDateTime& applicationDate, bool isDraft,
                                                  const std::string& regNumberOfAppeal,
                                                  const common::time::OffsetDateTime& registrationDate) {
    // Called for its exception and its wait; the result is not needed. A failed schema set stops
    // the report before service_ sees it.
    schemaSet_.compiled();
    return service_.processEfs1File(document, processId, currentDocumentUuid, uppId, applicationDate, isDraft,
                                    regNumberOfAppeal, registrationDate);
}

std::unique_ptr<efs1::xml::engine::process::ProcessFormatService::StartedWork> SchemaCompiledFirst::start(
    const common::file::DocumentFile& document, bool isDraft) {
    // the schema check of the work compiles the set beside the reading when it is not compiled yet
    return service_.start(document, isDraft);
}

// Second half of a reading begun by start. It takes ownership of the started work and either hands
// it to service_ or destroys it when the schema set has failed.
std::int64_t SchemaCompiledFirst::processStartedEfs1File(std::unique_ptr<StartedWork> started,
                                                         const common::file::DocumentFile& document,
                                                         const std::string& processId,
                                                         const std::string& currentDocumentUuid, std::int64_t uppId,
                                                         const common::time::OffsetDateTime& applicationDate,
                                                         bool isDraft, const std::string& regNumberOfAppeal,
                                                         const common::time::OffsetDateTime& registrationDate) {
    try {
        schemaSet_.compiled();
    } catch (...) {
        started.reset();  // stopped and waited for before the failure leaves
        throw;
    }
    return service_.processStartedEfs1File(std::move(started), document, processId, currentDocumentUuid, uppId,
                                           applicationDate, isDraft, regNumberOfAppeal, registrationDate);
}

// Formats without a schema set get neither a reading service nor a wrapper. The wrapper is given
// the reading service stored in readings_, so that one has to be created first and stay in place.
Efs1FormatServices::Efs1FormatServices(const Efs1ValidationServices& validationServices,
                                       efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1& run) {
    for (const FormatRow& row : kFormatTable) {
        if (const auto* schemaSet = validationServices.find(row.format)) {
            auto& reading = readings_[ordinal(row.format)].emplace(row.format, *schemaSet, run);
            services_[ordinal(row.format)].emplace(*schemaSet, reading);
        }
    }
}

efs1::xml::engine::process::Efs1ProcessServiceImpl::FormatServices Efs1FormatServices::services() {
    efs1::xml::engine::process::Efs1ProcessServiceImpl::FormatServices out{};
    // The pointers lead into this object's own storage, so it must outlive their users. Formats
    // without a service get nullptr at their index.
    for (std::size_t i = 0; i < services_.size(); ++i) out[i] = services_[i] ? &*services_[i] : nullptr;
    return out;
}

}  // namespace mirt::config
