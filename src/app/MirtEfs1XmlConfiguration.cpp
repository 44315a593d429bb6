#include "app/MirtEfs1XmlConfiguration.h"

#include "log/Logger.h"
#include "platform/Process.h"
#include "resources/EmbeddedResources.h"
#include "formats/FormatTable.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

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
            // written by another Xerces or damaged: compiled from the resources instead
        }
    }
    return createValidationService(resources);
}

Efs1ValidationServices::SchemaSet::SchemaSet(DocumentFormat format)
    : SchemaSet(schemaResources(format), resources::findCompiledGrammar(formatRow(format).schemaSet)) {}

const ResourceAccessXmlValidationService& Efs1ValidationServices::SchemaSet::compiled() const {
    std::call_once(once_, [this] {
        try {
            service_ = createValidationService(resourceNames_, compiled_);
        } catch (...) {
            failure_ = std::current_exception();
        }
        done_.store(true, std::memory_order_release);
    });
    if (failure_) std::rethrow_exception(failure_);
    return *service_;
}

bool Efs1ValidationServices::SchemaSet::isCompiled() const {
    return done_.load(std::memory_order_acquire) && !failure_;
}

Efs1ValidationServices::Efs1ValidationServices() : Efs1ValidationServices(CompileInBackground{}) { awaitCompiled(); }

Efs1ValidationServices::Efs1ValidationServices(CompileInBackground) {
    makeSets();
    startHelpers(compilingThreads());
}

Efs1ValidationServices::Efs1ValidationServices(StartXmlAccessInBackground) {
    makeSets();
    const std::size_t threads = compilingThreads();
    auto started = std::make_shared<std::promise<void>>();
    xmlAccessStarted_ = started->get_future().share();
    auto start = [this, threads, started] {
        try {
            xmlAccess_.emplace();
        } catch (...) {
            started->set_exception(std::current_exception());
            return;
        }
        started->set_value();
        if (threads == 0) return;
        startHelpers(threads - 1);
        compileRest();
    };
    try {
        starter_ = std::thread(start);
    } catch (const std::system_error&) {
        start();  // no thread: Xerces starts here
    }
}

Efs1ValidationServices::~Efs1ValidationServices() {
    next_.store(sets_.size());  // a start that failed before awaiting takes no further set
    if (starter_.joinable()) starter_.join();
    joinHelpers();
}

void Efs1ValidationServices::makeSets() {
    for (const FormatRow& row : kFormatTable) {
        if (!row.available) continue;
        auto& set = services_[ordinal(row.format)] = std::make_unique<SchemaSet>(row.format);
        sets_.push_back(set.get());
    }
}

std::size_t Efs1ValidationServices::compilingThreads() const {
    // the sets are compiled side by side, one core left to the caller; each keeps its own failure
    const std::size_t cores = platform::availableCores();
    return std::min<std::size_t>(cores > 1 ? cores - 1 : 0, sets_.size());
}

void Efs1ValidationServices::startHelpers(std::size_t count) {
    try {
        while (helpers_.size() < count) helpers_.emplace_back([this] { compileRest(); });
    } catch (const std::system_error&) {
        // fewer threads: the others compile the rest
    }
}

void Efs1ValidationServices::compileRest() {
    for (std::size_t i; (i = next_.fetch_add(1)) < sets_.size();) {
        try {
            sets_[i]->compiled();
        } catch (...) {
            // rethrown by awaitCompiled, in table order
        }
    }
}

void Efs1ValidationServices::joinHelpers() {
    for (auto& helper : helpers_) {
        if (helper.joinable()) helper.join();
    }
    helpers_.clear();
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

void Efs1ValidationServices::awaitCompiled() {
    logSkippedFormats();
    if (xmlAccessStarted_.valid()) xmlAccessStarted_.get();
    compileRest();
    // the starter made the helpers: joined first
    if (starter_.joinable()) starter_.join();
    joinHelpers();
    for (const SchemaSet* set : sets_) set->compiled();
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
    for (std::size_t i = 0; i < readings_.size(); ++i) out[i] = readings_[i] ? &*readings_[i] : nullptr;
    return out;
}

}  // namespace mirt::app
