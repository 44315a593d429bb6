#include "reading/Efs1ProcessServiceImpl.h"

#include "values/IllegalStateException.h"
#include "values/XmlDocumentException.h"
#include "log/Logger.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XercesText.h"
#include "xml/XmlValidationService.h"
#include "reading/ProcessFormatService.h"
#include "reading/ReadingTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using mirt::formats::DocumentFormat;
using mirt::reading::Efs1ProcessServiceImpl;
using mirt::reading::ProcessFormatService;
using mirt::values::LocalDateTime;
using mirt::values::OffsetDateTime;

// A report of the format: its root with the namespace ending in the format's date.
std::string reportOf(DocumentFormat format) {
    const std::string code(mirt::formats::format(format));
    const std::string root = code.substr(0, code.find('/'));
    const std::string date = code.substr(code.find('/') + 1);
    return "<" + root + " xmlns=\"http://efs1.invalid/ЕФС-1/" + date + "\"><ЕФС-1/></" + root + ">";
}

// A loader that gives these bytes for any path.
mirt::reading::InputDocumentLoaderPort fixedLoader(std::string bytes) {
    return
        [bytes = std::move(bytes)](const std::filesystem::path&) { return mirt::platform::MemoryDocumentFile(bytes); };
}

// A schema check that passes every report, a little slowly, and records the ones it was given;
// `running`: checks not ended yet.
class RecordingCheck final : public mirt::xml::XmlValidationService {
public:
    void validate(std::string_view document) const override {
        ++running_;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        {
            std::lock_guard lock(mutex_);
            documents_.emplace_back(document);
        }
        --running_;
    }
    std::vector<std::string> documents() const {
        std::lock_guard lock(mutex_);
        return documents_;
    }
    int running() const { return running_; }

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::string> documents_;
    mutable std::atomic<int> running_{0};
};

// The reading service of every format over one run, each with a schema check of its own.
struct Services {
    reading_test::Reader reader;
    std::array<RecordingCheck, mirt::formats::kDocumentFormats.size()> checks;
    std::vector<ProcessFormatService> services;
    Services() {
        for (const DocumentFormat format : mirt::formats::kDocumentFormats)
            services.emplace_back(format, checks[static_cast<std::size_t>(format)], reader.run.process);
    }
    Efs1ProcessServiceImpl::FormatServices byFormat() {
        Efs1ProcessServiceImpl::FormatServices out{};
        for (std::size_t k = 0; k < out.size(); ++k) out[k] = &services[k];
        return out;
    }
    // The reports the checks were given, all formats together.
    std::size_t checked() const {
        std::size_t n = 0;
        for (const auto& check : checks) n += check.documents().size();
        return n;
    }
    int running() const {
        int n = 0;
        for (const auto& check : checks) n += check.running();
        return n;
    }
};

class Efs1ProcessServiceImplTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xml_test::ensureXerces(); }
};

TEST_F(Efs1ProcessServiceImplTest, HandsTheReportToTheServiceOfItsFormat) {
    for (std::size_t i = 0; i < mirt::formats::kDocumentFormats.size(); ++i) {
        const DocumentFormat format = mirt::formats::kDocumentFormats[i];
        SCOPED_TRACE(std::string(mirt::formats::name(format)));
        Services services;
        const std::string bytes = reportOf(format);
        Efs1ProcessServiceImpl entry(services.byFormat(), fixedLoader(bytes));
        mirt::report::Report& report = services.reader.report;

        const auto response = entry.processEfs1("report.xml", "mirt-1", report);

        EXPECT_EQ(response.documentFormat, format);
        ASSERT_TRUE(report.efs1Dto);
        EXPECT_EQ(response.documentId, report.efs1Id);
        EXPECT_EQ(report.processId, "mirt-1");
        EXPECT_EQ(report.efs1Dto->currentDocumentUuid, "report.xml");
        for (std::size_t k = 0; k < services.checks.size(); ++k)
            EXPECT_EQ(services.checks[k].documents(),
                      k == i ? std::vector<std::string>{bytes} : std::vector<std::string>{})
                << k;
    }
}

TEST_F(Efs1ProcessServiceImplTest, FormatWithoutServiceFails) {
    Services services;
    auto byFormat = services.byFormat();
    byFormat[static_cast<std::size_t>(DocumentFormat::FORMAT_2026_01_01)] = nullptr;
    Efs1ProcessServiceImpl entry(byFormat, fixedLoader(reportOf(DocumentFormat::FORMAT_2026_01_01)));
    mirt::log::ScopedLogCapture capture;
    try {
        entry.processEfs1("report.xml", "mirt-1", services.reader.report);
        FAIL() << "no failure";
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Не существует сервиса для формата!");
    }
    EXPECT_EQ(capture.messages(mirt::log::Level::ERROR),
              std::vector<std::string>{"Не существует сервиса для формата ЭДКДЛ/2026-01-01!"});
    EXPECT_EQ(services.checked(), 0u);
    EXPECT_FALSE(services.reader.read());
}

// A check made ready at the first report of its format: ready() before any of its work, on the
// caller's thread; one that cannot be made fails the report's check with its own failure, never
// as a report against its schema, and the check is not run.
class UnusableCheck final : public mirt::xml::XmlValidationService {
public:
    void ready() const override {
        ++readied;
        throw std::invalid_argument("Не удалось получить доступ к xsd схеме [schema/xsd/none.xsd]");
    }
    void validate(std::string_view) const override { ++validated; }
    mutable std::atomic<int> readied{0}, validated{0};
};

TEST_F(Efs1ProcessServiceImplTest, ACheckThatCannotBeMadeFailsTheReportsCheck) {
    Services services;
    UnusableCheck unusable;
    auto byFormat = services.byFormat();
    ProcessFormatService service(DocumentFormat::FORMAT_2026_01_01, unusable, services.reader.run.process);
    byFormat[static_cast<std::size_t>(DocumentFormat::FORMAT_2026_01_01)] = &service;
    Efs1ProcessServiceImpl entry(byFormat, fixedLoader(reportOf(DocumentFormat::FORMAT_2026_01_01)));
    for (int report = 0; report < 2; ++report) {
        try {
            entry.processEfs1("report.xml", "mirt-1", services.reader.report);
            FAIL() << "no failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Не удалось получить доступ к xsd схеме [schema/xsd/none.xsd]");
        }
    }
    EXPECT_GE(unusable.readied, 2);
    EXPECT_EQ(unusable.validated, 0);
    EXPECT_FALSE(services.reader.read());
}

// What the outcome of a report shows of the work the service of the root start tag's format
// begins before the whole recognition pass ends. Handed back to that service when the pass agrees:
// the report is read and checked once. Dropped when the pass fails: the failure, and the work has
// ended (checked at most once) before the call returns. Not begun: nothing checked.
struct BegunWork {
    bool begun, handedBack;
};

void expectOutcome(const BegunWork& expected, Services& services) {
    EXPECT_EQ(services.reader.read() != nullptr, expected.handedBack);
    EXPECT_EQ(services.running(), 0) << "every begun work ends";
    if (expected.handedBack)
        EXPECT_EQ(services.checked(), 1u);
    else if (expected.begun)
        EXPECT_LE(services.checked(), 1u);
    else
        EXPECT_EQ(services.checked(), 0u);
}

TEST_F(Efs1ProcessServiceImplTest, WorkBegunFromTheRootStartTag) {
    struct Case {
        const char* name;
        std::string document;
        BegunWork work;
    };
    const std::string report = reportOf(DocumentFormat::FORMAT_2026_01_01);
    const Case cases[] = {
        {"well-formed report", report, {true, true}},
        {"malformed after the root", report.substr(0, report.size() - 3), {true, false}},
        {"no namespace on the root", "<ЭДКДЛ><ЕФС-1/></ЭДКДЛ>", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services services;
        Efs1ProcessServiceImpl entry(services.byFormat(), fixedLoader(c.document));
        if (c.work.handedBack)
            EXPECT_EQ(entry.processEfs1("report.xml", "mirt-1", services.reader.report).documentId,
                      services.reader.report.efs1Id);
        else
            EXPECT_THROW(entry.processEfs1("report.xml", "mirt-1", services.reader.report),
                         mirt::values::XmlDocumentException);
        expectOutcome(c.work, services);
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
// refuses it; one in another encoding than UTF-8 is refused for that, before any work begins too.
// A declaration repeated on elements
// side by side is in scope once. An attribute value longer than the bound is refused from the
// bytes too, before any parse holds it.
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
        BegunWork work;
    };
    const Case cases[] = {
        {"100 attributes on one element", report(many(100, attribute)), "", {true, true}},
        {"101 attributes on one element", report(many(101, attribute)), attributes, {false, false}},
        {"100 namespace declarations in scope",
         report(many(50, declaration), many(49, declaration, 50)),
         "",
         {true, true}},
        {"101 namespace declarations in scope",
         report(many(50, declaration), many(50, declaration, 50)),
         declarations,
         {false, false}},
        {"a declaration on each of 1,001 elements side by side",
         root + ">" + many(1001, [](std::size_t) { return std::string("<a xmlns:p=\"urn:p\"/>"); }) +
             "</ЕФС-1></ЭДКДЛ>",
         "",
         {true, true}},
        {"an attribute value of 64 KiB", report(" a=\"" + std::string(65536, 'x') + "\""), "", {true, true}},
        {"an attribute value of 64 KiB and one byte",
         report("", " a='" + std::string(65537, 'x') + "'"),
         "Превышена допустимая длина значения атрибута: 65536 байт",
         {false, false}},
        {"101 attributes in UTF-16",
         utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + report(many(101, attribute))),
         "по первым байтам документ в кодировке UTF-16, а программа читает отчёты только в UTF-8; сохраните отчёт "
         "в UTF-8",
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services services;
        Efs1ProcessServiceImpl entry(services.byFormat(), fixedLoader(c.document));
        std::string refusal;
        try {
            entry.processEfs1("report.xml", "mirt-1", services.reader.report);
        } catch (const mirt::values::XmlDocumentException& e) {
            EXPECT_STREQ(e.what(), "Данный формат неизвестен или не поддерживается: ");
            try {
                std::rethrow_if_nested(e);
            } catch (const std::runtime_error& cause) {
                refusal = cause.what();
            }
        }
        EXPECT_EQ(refusal, c.refusal.empty() ? "" : "Ошибка разбора документа: " + c.refusal);
        expectOutcome(c.work, services);
    }
}

}  // namespace
