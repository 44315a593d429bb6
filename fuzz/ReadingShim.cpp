/*
 * Runs one byte string through the reading of a report and turns the outcome into small integers
 * for the caller's sink. The costly parts are built once, at the first call, and kept for the
 * process, while the ids, the report, the reading run and its services are made anew for every
 * input. A completed reading reports the document format and capped list sizes. An expected
 * exception reports a number for its kind, mostly refined by a hash of its message, and any other
 * exception ends the process.
 */
#include "ReadingShim.h"

#include "values/IllegalStateException.h"
#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "platform/IoException.h"
#include "log/Logger.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/AbstractProcessEfs1.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "app/MirtSettings.h"
#include "report/ReportIds.h"
#include "reading/InputFileLoader.h"
#include "report/ElementPathTable.h"
#include "xml/XercesRuntime.h"
#include "xml/XmlDocumentUnmarshalException.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

namespace fuzz {

namespace {

// Depends on nothing but the bytes, so a message gives the same feature in every run. The
// multiplication wraps modulo 2^64, and the cast to unsigned char keeps bytes above 0x7F, as in
// Cyrillic messages, from being sign-extended into the upper bits.
std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// Logging would only slow the run down.
class Silent final : public mirt::log::LogBackend {
public:
    bool isEnabled(std::string_view, mirt::log::Level) const override { return false; }
    void append(const mirt::log::LogEvent&) override {}
    // Gives back a callable that does nothing, so the caller can still invoke it.
    HeldLine held(const mirt::log::LogEvent&) override {
        return [](std::chrono::system_clock::time_point) {};
    }
};

// The loader of the offline program, over the bytes in memory instead of a file: only valid
// UTF-8 is passed on.
mirt::reading::InputDocumentLoaderPort bytesLoader(std::string_view bytes) {
    // The lambda holds only the view, so the bytes must outlive the loader; in readReport both
    // last for the one call.
    return [bytes](const std::filesystem::path& path) {
        if (mirt::reading::findInvalidUtf8(bytes) != std::string_view::npos)
            throw mirt::platform::IoException("Failed to read input file: " + path.string(), "not UTF-8");
        return mirt::platform::MemoryDocumentFile(bytes);
    };
}

// What lives for the whole process: Xerces, the settings, the path table, the schema sets.
struct Road {
    struct Quiet {
        Quiet() { mirt::log::installBackend(std::make_shared<Silent>()); }
    } quiet;  // first, before the schema sets log
    mirt::xml::XercesRuntime xerces;
    // The lookup answers nothing for every name, so environment variables do not change what a
    // fuzz run does.
    mirt::app::MirtSettings settings =
        mirt::app::loadEmbeddedSettings([](std::string_view) { return std::optional<std::string>{}; });
    // Reads settings, as limits does below, so both must stay declared after it.
    mirt::report::ElementPathTable pathTable{settings.xml.getXmlAggregateMapping(), settings.xml.getCollections()};
    mirt::app::Efs1ValidationServices validationServices;
    mirt::reading::ReadingLimits limits{.personSavedLimit = settings.app.zlLimit,
                                        .limitSavedMeta = settings.app.metadataLimit,
                                        .stajExperiencePeriodLimit = settings.app.stajExperiencePeriodLimit};
};

// The abort is what makes the fuzzer record the input as a crash; type and message go to stderr
// first because nothing is logged here.
[[noreturn]] void unexpected(const char* type, const char* what) {
    std::fprintf(stderr, "reading road: unexpected failure %s: %s\n", type, what);
    std::abort();
}

}  // namespace

void readReport(std::string_view bytes, FeatureSink sink) {
    static Road road;
    mirt::report::ReportIds ids;
    mirt::report::Report read;
    // The clock always returns the same default time, so a repeated input does not differ by the
    // moment it is read.
    mirt::reading::AbstractProcessEfs1 run(road.pathTable, road.limits, ids,
                                           [] { return mirt::values::OffsetDateTime{}; });
    // the reading services as the program makes them: none for a format that is not available
    mirt::app::Efs1FormatServices services(road.validationServices, run);
    mirt::reading::Efs1ProcessServiceImpl reading(services.services(), bytesLoader(bytes));
    // the outcomes the reading stage answers with a protocol of its own
    try {
        const auto response = reading.processEfs1("fuzz.xml", "fuzz", read);
        // The 1 added keeps feature 0 unused: a format whose enum value is 0 reports 1.
        if (response.documentFormat) sink(1 + static_cast<std::uint64_t>(*response.documentFormat));
        if (const mirt::report::Report* report = read.efs1Dto ? &read : nullptr) {
            // The cap keeps each size within its own hundred: 3 persons give 103, while 64 or 5000
            // both give 164, short of the 200 where the next list starts.
            sink(100 + std::min<std::size_t>(report->persons.size(), 64));
            sink(200 + std::min<std::size_t>(report->dsvList.size(), 64));
            sink(300 + std::min<std::size_t>(report->ossList.size(), 64));
            sink(400 + std::min<std::size_t>(report->dnpBasisList.size(), 64));
            // A missing metadata list reports 500, the same as an empty one.
            sink(500 + std::min<std::size_t>(report->metaDataList ? report->metaDataList->size() : 0, 256));
        }
    } catch (const mirt::values::XmlDocumentException& e) {
        // The remainder bounds how many features the messages of one exception type can produce,
        // however much of the input they quote.
        sink(10000 + hashOf(e.what()) % 1024);
    } catch (const mirt::values::XsdDocumentException& e) {
        sink(11000 + hashOf(e.what()) % 1024);
    } catch (const mirt::xml::XmlDocumentUnmarshalException& e) {
        sink(12000 + hashOf(e.what()) % 1024);
    } catch (const mirt::platform::IoException&) {
        sink(13000);
    } catch (const mirt::values::IllegalStateException& e) {
        sink(13100 + hashOf(e.what()) % 64);
    } catch (const std::invalid_argument& e) {  // a format whose readers are not built
        sink(13200 + hashOf(e.what()) % 64);
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this one must stay below the specific types, or it would
        // abort on their normal outcomes.
        unexpected(typeid(e).name(), e.what());
    } catch (...) {
        unexpected("of no standard type", "");
    }
}

}  // namespace fuzz
