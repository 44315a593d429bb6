#include "ReadingShim.h"

#include "common/IllegalStateException.h"
#include "common/exception/XmlDocumentException.h"
#include "common/exception/XsdDocumentException.h"
#include "common/file/IoException.h"
#include "common/logging/Logger.h"
#include "efs1/xml/engine/process/Efs1ProcessServiceImpl.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "mirt/config/MirtEfs1XmlConfiguration.h"
#include "mirt/config/MirtSettings.h"
#include "efs1/register/ReportIds.h"
#include "efs1/xml/engine/port/input/InputFileLoader.h"
#include "xml/metadata/ElementPathTable.h"
#include "xml/parse/XercesRuntime.h"
#include "xml/parse/exception/XmlDocumentUnmarshalException.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

namespace fuzz {

namespace {

namespace process = efs1::xml::engine::process;
namespace byFormat = efs1::xml::engine::process::parsingByFormat;

std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// Logging would only slow the run down.
class Silent final : public common::logging::LogBackend {
public:
    bool isEnabled(std::string_view, common::logging::Level) const override { return false; }
    void append(const common::logging::LogEvent&) override {}
};

// The loader of the offline program, over the bytes in memory instead of a file: only valid
// UTF-8 is passed on.
class BytesLoader final : public efs1::xml::engine::port::input::InputDocumentLoaderPort {
public:
    explicit BytesLoader(std::string_view bytes) : bytes_(bytes) {}
    common::file::MemoryDocumentFile loadFile(const std::filesystem::path& path) const override {
        if (efs1::xml::engine::port::input::findInvalidUtf8(bytes_) != std::string_view::npos)
            throw common::file::IoException("Failed to read input file: " + path.string(), "not UTF-8");
        return common::file::MemoryDocumentFile(bytes_);
    }

private:
    std::string_view bytes_;
};

// What lives for the whole process: Xerces, the settings, the path table, the schema sets.
struct Road {
    struct Quiet {
        Quiet() { common::logging::installBackend(std::make_shared<Silent>()); }
    } quiet;  // first, before the schema sets log
    xml::parse::XercesRuntime xerces;
    mirt::config::MirtSettings settings =
        mirt::config::loadEmbeddedSettings([](std::string_view) { return std::optional<std::string>{}; });
    xml::metadata::ElementPathTable pathTable{settings.xml.getXmlAggregateMapping(), settings.xml.getCollections()};
    mirt::config::Efs1ValidationServices validationServices;
    byFormat::ReadingLimits limits{.personSavedLimit = settings.app.zlLimit,
                                   .limitSavedMeta = settings.app.metadataLimit,
                                   .stajExperiencePeriodLimit = settings.app.stajExperiencePeriodLimit};
};

[[noreturn]] void unexpected(const char* type, const char* what) {
    std::fprintf(stderr, "reading road: unexpected failure %s: %s\n", type, what);
    std::abort();
}

}  // namespace

void readReport(std::string_view bytes, FeatureSink sink) {
    static Road road;
    efs1::register_::ReportIds ids;
    efs1::register_::Report read;
    byFormat::AbstractProcessEfs1 run(road.pathTable, road.limits, ids, [] { return common::time::OffsetDateTime{}; });
    // the reading services as the program makes them: none for a format that is not available
    mirt::config::Efs1FormatServices services(road.validationServices, run);
    BytesLoader loader(bytes);
    process::Efs1ProcessServiceImpl reading(services.services(), loader);
    // the outcomes the reading stage answers with a protocol of its own
    try {
        const auto response = reading.processEfs1("fuzz.xml", "fuzz", read);
        if (response.documentFormat) sink(1 + static_cast<std::uint64_t>(*response.documentFormat));
        if (const efs1::register_::Report* report = read.efs1Dto ? &read : nullptr) {
            sink(100 + std::min<std::size_t>(report->persons.size(), 64));
            sink(200 + std::min<std::size_t>(report->dsvList.size(), 64));
            sink(300 + std::min<std::size_t>(report->ossList.size(), 64));
            sink(400 + std::min<std::size_t>(report->dnpBasisList.size(), 64));
            sink(500 + std::min<std::size_t>(report->metaDataList ? report->metaDataList->size() : 0, 256));
        }
    } catch (const common::exception::XmlDocumentException& e) {
        sink(10000 + hashOf(e.what()) % 1024);
    } catch (const common::exception::XsdDocumentException& e) {
        sink(11000 + hashOf(e.what()) % 1024);
    } catch (const xml::parse::exception::XmlDocumentUnmarshalException& e) {
        sink(12000 + hashOf(e.what()) % 1024);
    } catch (const common::file::IoException&) {
        sink(13000);
    } catch (const common::IllegalStateException& e) {
        sink(13100 + hashOf(e.what()) % 64);
    } catch (const std::invalid_argument& e) {  // a format whose readers are not built
        sink(13200 + hashOf(e.what()) % 64);
    } catch (const std::exception& e) {
        unexpected(typeid(e).name(), e.what());
    } catch (...) {
        unexpected("of no standard type", "");
    }
}

}  // namespace fuzz
