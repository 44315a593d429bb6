#include "reading/Efs1ProcessServiceImpl.h"

#include "values/IllegalStateException.h"
#include "values/XmlDocumentException.h"
#include "log/Logger.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XercesText.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using mirt::values::LocalDateTime;
using mirt::values::OffsetDateTime;
using mirt::reading::Efs1ProcessServiceImpl;
using mirt::reading::ProcessFormatService;
using mirt::formats::DocumentFormat;

// A report of the format: its root with the namespace ending in the format's date.
std::string reportOf(DocumentFormat format) {
    const std::string code(mirt::formats::format(format));
    const std::string root = code.substr(0, code.find('/'));
    const std::string date = code.substr(code.find('/') + 1);
    return "<" + root + " xmlns=\"http://efs1.invalid/ЕФС-1/" + date + "\"><ЕФС-1/></" + root + ">";
}

// A loader that gives these bytes for any path.
mirt::reading::InputDocumentLoaderPort fixedLoader(std::string bytes) {
    return [bytes = std::move(bytes)](const std::filesystem::path&) { return mirt::platform::MemoryDocumentFile(bytes); };
}

struct Call {
    std::string document, processId, currentDocumentUuid;
    const mirt::report::Report* report;
    bool operator==(const Call&) const = default;
};

class RecordingService final : public ProcessFormatService {
public:
    explicit RecordingService(std::int64_t id) : id_(id) {}
    std::vector<Call> calls;

    std::int64_t processEfs1File(const mirt::platform::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, mirt::report::Report& report) override {
        calls.push_back({std::string(document.getInputStream()), processId, currentDocumentUuid, &report});
        return id_;
    }

private:
    std::int64_t id_;
};


class Efs1ProcessServiceImplTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xml_test::ensureXerces(); }
};

TEST_F(Efs1ProcessServiceImplTest, HandsTheReportToTheServiceOfItsFormat) {
    for (std::size_t i = 0; i < mirt::formats::kDocumentFormats.size(); ++i) {
        const DocumentFormat format = mirt::formats::kDocumentFormats[i];
        SCOPED_TRACE(std::string(mirt::formats::name(format)));
        std::vector<RecordingService> services;
        Efs1ProcessServiceImpl::FormatServices byFormat{};
        for (std::size_t k = 0; k < byFormat.size(); ++k) services.emplace_back(static_cast<std::int64_t>(10 + k));
        for (std::size_t k = 0; k < byFormat.size(); ++k) byFormat[k] = &services[k];
        const std::string bytes = reportOf(format);
        Efs1ProcessServiceImpl entry(byFormat, fixedLoader(bytes));
        mirt::report::Report report;

        const auto response =
            entry.processEfs1("report.xml", "mirt-1", report);

        EXPECT_EQ(response.documentId, static_cast<std::int64_t>(10 + i));
        EXPECT_EQ(response.documentFormat, format);
        for (std::size_t k = 0; k < services.size(); ++k) {
            if (k != i) {
                EXPECT_TRUE(services[k].calls.empty()) << k;
                continue;
            }
            ASSERT_EQ(services[k].calls.size(), 1u);
            EXPECT_EQ(services[k].calls[0], (Call{bytes, "mirt-1", "report.xml", &report}));
        }
    }
}

TEST_F(Efs1ProcessServiceImplTest, FormatWithoutServiceFails) {
    RecordingService other{1};
    Efs1ProcessServiceImpl::FormatServices byFormat{};
    byFormat.fill(&other);
    byFormat[static_cast<std::size_t>(DocumentFormat::FORMAT_2026_01_01)] = nullptr;
    Efs1ProcessServiceImpl entry(byFormat, fixedLoader(reportOf(DocumentFormat::FORMAT_2026_01_01)));
    mirt::report::Report report;
    mirt::log::ScopedLogCapture capture;
    try {
        entry.processEfs1("report.xml", "mirt-1", report);
        FAIL() << "no failure";
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Не существует сервиса для формата!");
    }
    EXPECT_EQ(capture.messages(mirt::log::Level::ERROR),
              std::vector<std::string>{"Не существует сервиса для формата ЭДКДЛ/2026-01-01!"});
    EXPECT_TRUE(other.calls.empty());
}

// Work the service of the root start tag's format begins before the whole recognition pass
// ends: handed back to that service when the pass agrees, dropped when the pass fails.
class StartingService final : public ProcessFormatService {
public:
    struct Work final : StartedWork {
        explicit Work(StartingService& service) : service_(service) {}
        ~Work() override { ++service_.dropped; }
        std::int64_t processEfs1File(const std::string&, const std::string&, mirt::report::Report&) override {
            ++service_.handedBack;
            return 7;
        }
        StartingService& service_;
    };
    int started = 0, handedBack = 0, plain = 0, dropped = 0;

    std::unique_ptr<StartedWork> start(const mirt::platform::DocumentFile&) override {
        ++started;
        return std::make_unique<Work>(*this);
    }
    std::int64_t processEfs1File(const mirt::platform::DocumentFile&, const std::string&, const std::string&,
                                 mirt::report::Report&) override {
        ++plain;
        return 7;
    }
};

TEST_F(Efs1ProcessServiceImplTest, WorkBegunFromTheRootStartTag) {
    struct Case {
        const char* name;
        std::string document;
        bool recognised;
        int started, handedBack;
    };
    const std::string report = reportOf(DocumentFormat::FORMAT_2026_01_01);
    const Case cases[] = {
        {"well-formed report", report, true, 1, 1},
        {"malformed after the root", report.substr(0, report.size() - 3), false, 1, 0},
        {"no namespace on the root", "<ЭДКДЛ><ЕФС-1/></ЭДКДЛ>", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartingService service;
        Efs1ProcessServiceImpl::FormatServices byFormat{};
        byFormat.fill(&service);
        Efs1ProcessServiceImpl entry(byFormat, fixedLoader(c.document));
        mirt::report::Report report;
        if (c.recognised)
            EXPECT_EQ(entry.processEfs1("report.xml", "mirt-1", report)
                          .documentId,
                      7);
        else
            EXPECT_ANY_THROW(
                entry.processEfs1("report.xml", "mirt-1", report));
        EXPECT_EQ(service.started, c.started);
        EXPECT_EQ(service.handedBack, c.handedBack);
        EXPECT_EQ(service.plain, c.recognised && !c.started ? 1 : 0);
        EXPECT_EQ(service.dropped, c.started) << "every begun work ends";
    }
}

// `count` pieces `piece(i)`, i counting from `from`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < from + count; ++i) out += piece(i);
    return out;
}

// UTF-8 text as UTF-16LE bytes.
std::string utf16le(const std::string& utf8) {
    std::string out;
    for (const char16_t unit : mirt::xml::fromUtf8(utf8))
        out.append({static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)});
    return out;
}

// A report with more attributes on one element, or more namespace declarations in scope, than the
// parsers take is refused from its bytes before any work on it begins, as the recognition parse
// refuses it; one in an encoding whose bytes do not spell its markup in ASCII is refused by that
// parse, once the work its root start tag names has begun. A declaration repeated on elements
// side by side is in scope once.
TEST_F(Efs1ProcessServiceImplTest, TooManyAttributesOrDeclarationsAreRefusedBeforeAnyParse) {
    auto attribute = [](std::size_t i) { return " a" + std::to_string(i) + "=\"x\""; };
    auto declaration = [](std::size_t i) { return " xmlns:p" + std::to_string(i) + "=\"urn:p\""; };
    const std::string root = "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"><ЕФС-1";
    auto report = [&](const std::string& first, const std::string& second = "") {
        return root + first + "><a" + second + "/></ЕФС-1></ЭДКДЛ>";
    };
    const std::string attributes = "Превышено допустимое число атрибутов элемента: 100";
    const std::string declarations = "Превышено допустимое число объявлений пространств имён: 100";
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;
        int started, handedBack;
    };
    const Case cases[] = {
        {"100 attributes on one element", report(many(100, attribute)), "", 1, 1},
        {"101 attributes on one element", report(many(101, attribute)), attributes, 0, 0},
        {"100 namespace declarations in scope", report(many(50, declaration), many(49, declaration, 50)), "", 1, 1},
        {"101 namespace declarations in scope", report(many(50, declaration), many(50, declaration, 50)),
         declarations, 0, 0},
        {"a declaration on each of 1,001 elements side by side",
         root + ">" + many(1001, [](std::size_t) { return std::string("<a xmlns:p=\"urn:p\"/>"); }) +
             "</ЕФС-1></ЭДКДЛ>",
         "", 1, 1},
        {"101 attributes in UTF-16",
         utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + report(many(101, attribute))), attributes, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartingService service;
        Efs1ProcessServiceImpl::FormatServices byFormat{};
        byFormat.fill(&service);
        Efs1ProcessServiceImpl entry(byFormat, fixedLoader(c.document));
        mirt::report::Report report;
        std::string refusal;
        try {
            entry.processEfs1("report.xml", "mirt-1", report);
        } catch (const mirt::values::XmlDocumentException& e) {
            EXPECT_STREQ(e.what(), "Данный формат неизвестен или не поддерживается: ");
            try {
                std::rethrow_if_nested(e);
            } catch (const std::runtime_error& cause) {
                refusal = cause.what();
            }
        }
        EXPECT_EQ(refusal, c.refusal.empty() ? "" : "Ошибка разбора документа: " + c.refusal);
        EXPECT_EQ(service.started, c.started);
        EXPECT_EQ(service.handedBack, c.handedBack);
        EXPECT_EQ(service.dropped, c.started) << "every begun work ends";
    }
}

}  // namespace
