#pragma once

#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/ProcessFormatService.h"
#include "reading/AbstractProcessEfs1.h"
#include "formats/DocumentFormat.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "platform/KeptThreads.h"

#include <array>
#include <cstdint>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirt::app {

// The ordered embedded resources of the format's schema set: imported schemas before the schemas
// importing them (the format's row of the format table).
std::span<const std::string_view> schemaResources(formats::DocumentFormat format);

// The list as the start failure shows it: "[a, b, c]".
std::string resourceListText(std::span<const std::string_view> resourceNames);

// The schema-check component of one set, compiled now. Any failure to read or compile it fails
// with std::invalid_argument "Не удалось получить доступ к xsd схеме [...]", the cause nested.
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resourceNames);
// The same, restored from the set's form compiled at build time when there is one that this Xerces
// reads; when it cannot be restored the set is compiled as above.
std::unique_ptr<ResourceAccessXmlValidationService> createValidationService(
    std::span<const std::string_view> resourceNames, std::optional<std::string_view> compiled);

// The schema-check components of the available formats, made once at start and restored each at
// its first use. A format that is not available yet is skipped with a WARN line (it is still
// recognised, but has no schema check). Nothing is restored or compiled at start and no thread is
// started: a set is restored by the first report of its format, on that report's thread (one
// restore however many threads ask at once), and a format no report uses is never restored; nor
// is Xerces started (mirt::xml::startXerces) before a set or a parse needs it.
class Efs1ValidationServices {
public:
    Efs1ValidationServices();
    // The same, and where `startXmlAccess` (the command will check a file) and the process may use
    // more than one core, Xerces is started from now on on a kept thread, beside the rest of the
    // start (mirt::xml::startXercesAhead): the first parse or set waits for it there, fails with its
    // failure where it failed, as its own start would have, or starts it itself where no thread
    // could be had. Nothing is started on one core: there it would cost the same.
    explicit Efs1ValidationServices(bool startXmlAccess);
    Efs1ValidationServices(const Efs1ValidationServices&) = delete;
    Efs1ValidationServices& operator=(const Efs1ValidationServices&) = delete;

    // Logs the skipped formats (once).
    void logSkippedFormats();
    // Restores (or compiles) every available set now, on this thread; throws the first failure in
    // table order. For tests and benchmarks that want them ready.
    void restoreAll() const;

    // The schema set of one format, restored once by its first user.
    class SchemaSet final : public ::mirt::xml::XmlValidationService {
    public:
        // Restored from its form compiled at build time, when the build embeds one.
        explicit SchemaSet(formats::DocumentFormat format);
        // Over another list of embedded resources (the names must outlive the set), restored from
        // the compiled form given, if any (its bytes must outlive the set too).
        explicit SchemaSet(std::span<const std::string_view> resourceNames,
                           std::optional<std::string_view> compiled = std::nullopt)
            : resourceNames_(resourceNames), compiled_(compiled) {}

        // The compiled component; throws createValidationService's failure, every time, when the
        // set does not compile (std::bad_alloc where memory ran out, and the next call tries
        // again). Callers of several threads at once restore it once, the first of them on its own
        // thread while the others wait.
        const ResourceAccessXmlValidationService& compiled() const;
        bool isCompiled() const;

        void ready() const override { compiled(); }
        void validate(std::string_view document) const override { compiled().validate(document); }
        void validate(std::string_view document, xercesc::DefaultHandler& reading) const override {
            compiled().validate(document, reading);
        }

    private:
        std::span<const std::string_view> resourceNames_;
        std::optional<std::string_view> compiled_;
        mutable std::mutex making_;
        mutable std::unique_ptr<ResourceAccessXmlValidationService> service_;
        mutable std::exception_ptr failure_;
        mutable std::atomic<bool> done_{false};
    };

    // The schema set of the format, or null when it was skipped.
    const SchemaSet* find(formats::DocumentFormat format) const;

private:
    std::array<std::unique_ptr<SchemaSet>, formats::kDocumentFormats.size()> services_;
    bool skippedLogged_ = false;
    platform::KeptTask<void> xmlAccessStarted_;  // waited for by destruction
};

// The reading service of every format that has a schema set, over the shared run.
class Efs1FormatServices {
public:
    Efs1FormatServices(const Efs1ValidationServices& validationServices, reading::AbstractProcessEfs1& run);
    Efs1FormatServices(const Efs1FormatServices&) = delete;
    Efs1FormatServices& operator=(const Efs1FormatServices&) = delete;

    // What the reading entry receives: the services by format, null where there is none.
    reading::Efs1ProcessServiceImpl::FormatServices services();

private:
    static constexpr std::size_t kFormats = formats::kDocumentFormats.size();
    std::array<std::optional<reading::ProcessFormatService>, kFormats> readings_;
};

}  // namespace mirt::app
