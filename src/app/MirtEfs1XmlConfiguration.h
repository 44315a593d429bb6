#pragma once

#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/ProcessFormatService.h"
#include "reading/AbstractProcessEfs1.h"
#include "formats/DocumentFormat.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XercesRuntime.h"

#include <array>
#include <cstdint>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// The schema-check components of the available formats, made once at start. A format that is not
// available yet is skipped with a WARN line (it is still recognised, but has no schema check). Every
// set of an available format is compiled during the start, side by side on the cores the process may
// use; the first failure in table order fails the start as createValidationService does.
class Efs1ValidationServices {
public:
    // Makes the sets and compiles them (awaitCompiled).
    Efs1ValidationServices();
    // Makes the sets and starts compiling them on threads of their own, one core left to the
    // caller; awaitCompiled ends the start.
    struct CompileInBackground {};
    explicit Efs1ValidationServices(CompileInBackground);
    // The same, and Xerces is started (mirt::xml::XercesRuntime, owned here) on the first
    // compiling thread instead of the caller's, which goes on with its own start meanwhile. The
    // caller uses no Xerces until awaitCompiled returned; a failure to start it is thrown there.
    struct StartXmlAccessInBackground {};
    explicit Efs1ValidationServices(StartXmlAccessInBackground);
    ~Efs1ValidationServices();  // waits for the compiling threads
    Efs1ValidationServices(const Efs1ValidationServices&) = delete;
    Efs1ValidationServices& operator=(const Efs1ValidationServices&) = delete;

    // Logs the skipped formats (once: here or in awaitCompiled, whichever comes first).
    void logSkippedFormats();
    // Logs the skipped formats, compiles on this thread what no other has taken and waits for the
    // rest; throws the first failure in table order.
    void awaitCompiled();

    // The schema set of one format, compiled once by its first user.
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
        // set does not compile. Callers of several threads at once compile it once.
        const ResourceAccessXmlValidationService& compiled() const;
        bool isCompiled() const;

        void validate(std::string_view document) const override { compiled().validate(document); }
        void validate(std::string_view document, xercesc::DefaultHandler& reading) const override {
            compiled().validate(document, reading);
        }

    private:
        std::span<const std::string_view> resourceNames_;
        std::optional<std::string_view> compiled_;
        mutable std::once_flag once_;
        mutable std::unique_ptr<ResourceAccessXmlValidationService> service_;
        mutable std::exception_ptr failure_;
        mutable std::atomic<bool> done_{false};
    };

    // The schema set of the format, or null when it was skipped.
    const SchemaSet* find(formats::DocumentFormat format) const;

private:
    void makeSets();
    std::size_t compilingThreads() const;
    void startHelpers(std::size_t count);
    void compileRest();
    void joinHelpers();

    std::optional<::mirt::xml::XercesRuntime> xmlAccess_;  // outlives the sets below
    std::thread starter_;                                  // starts Xerces, then compiles
    std::shared_future<void> xmlAccessStarted_;
    std::array<std::unique_ptr<SchemaSet>, formats::kDocumentFormats.size()> services_;
    std::vector<const SchemaSet*> sets_;  // the sets to compile, in table order
    std::atomic<std::size_t> next_{0};    // the next of sets_ that no thread has taken
    bool skippedLogged_ = false;
    std::vector<std::thread> helpers_;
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
