#include "common/IllegalStateException.h"
#include "common/exception/XmlDocumentException.h"
#include "common/exception/XsdDocumentException.h"
#include "common/logging/Logger.h"
#include "mirt/app/ReadingFailure.h"
#include "mirt/app/service/Efs1ParsingServiceImpl.h"
#include "mirt/app/service/ParseErrorUppGenerationServiceImpl.h"
#include "mirt/process/ProtocolGeneration.h"
#include "upp/ProtocolTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using common::time::OffsetDateTime;
using efs1::register_::dto::Efs1Dto;
using efs1::xml::engine::xml::DocumentFormat;
using mirt::app::CheckRequest;
using mirt::app::MirtCheckContext;

OffsetDateTime at(int second) { return upp::test::dateTime({2026, 3, 1, 10, 0, second, 0, 180}); }

// A clock that reads 10:00:01, 10:00:02, ... +03:00.
mirt::app::service::StageClock tickingClock() {
    // n lives in the lambda and is raised before use, so the first reading is at(1). A copy of the
    // lambda counts on by itself.
    return [n = 0]() mutable { return at(++n); };
}

struct ReadingCall {
    std::string currentDocumentUuid, processId;
};

// Reads a header of the process it is given into the report.
class FakeReading final : public efs1::xml::engine::process::Efs1ProcessService {
public:
    // Empty means the reading succeeds; otherwise it is called and expected to throw.
    std::function<void()> fail;
    std::vector<ReadingCall> calls;

    efs1::xml::engine::process::parsingByFormat::ParsingResponseDto processEfs1(
        const std::string& currentDocumentUuid, const std::string& processId,
        efs1::register_::Report& report) override {
        // Recorded before the failure is raised, so the ids can be checked for failing cases too.
        calls.push_back({currentDocumentUuid, processId});
        if (fail) fail();
        report.efs1Dto = Efs1Dto{.processId = processId};
        // Both values come back in the closing log line that the test compares.
        return {.documentId = 7, .documentFormat = DocumentFormat::FORMAT_2026_01_01};
    }
};

TEST(Efs1ParsingService, HandsTheCheckToReadingAndTurnsItsTwoReadingFailuresIntoReadingFailure) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::optional<mirt::app::ReadingFailureKind> kind;  // absent: the failure passes unchanged
    };
    const Case cases[] = {
        {"read", nullptr, std::nullopt},
        {"not well-formed", [] { throw common::exception::XmlDocumentException("Данный формат неизвестен"); },
         mirt::app::ReadingFailureKind::XML},
        {"schema", [] { throw common::exception::XsdDocumentException("содержит ошибки в XSD схеме."); },
         mirt::app::ReadingFailureKind::XSD},
        {"other", [] { throw common::IllegalStateException("Не существует сервиса для формата!"); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReading reading;
        reading.fail = c.fail;
        mirt::app::service::Efs1ParsingServiceImpl service(reading);
        auto context = MirtCheckContext::create(CheckRequest{.input = "in/x.xml", .output = std::nullopt});
        common::logging::ScopedLogCapture capture;
        // Tells a normal return from a failure: it stays false when parse throws, and then one log
        // event, the start, is expected instead of two.
        bool ended = false;
        try {
            efs1::register_::Report report;
            service.parse(context, report);
            ended = true;
            ASSERT_TRUE(report.efs1Dto);  // read into the check's report
            EXPECT_EQ(report.efs1Dto->processId, context.processId());
            // Returning normally is right for the first row, the one without a failure.
            EXPECT_FALSE(c.fail);
        } catch (const mirt::app::ReadingFailure& f) {
            ASSERT_TRUE(c.kind);
            EXPECT_EQ(f.kind(), *c.kind);
        } catch (const common::IllegalStateException& e) {
            EXPECT_FALSE(c.kind);
            EXPECT_STREQ(e.what(), "Не существует сервиса для формата!");
        }
        ASSERT_EQ(reading.calls.size(), 1u);
        const auto& call = reading.calls[0];
        EXPECT_EQ(call.currentDocumentUuid, "in/x.xml");  // as the request gives it, not made absolute
        EXPECT_EQ(call.processId, context.processId());
        const auto& events = capture.events();
        ASSERT_EQ(events.size(), ended ? 2u : 1u);
        // The log names the file alone, x.xml, while the reading got in/x.xml.
        EXPECT_EQ(events[0].message, "Этап 1/3. Парсинг ЕФС-1 начат: processId=" + context.processId() + ", файл=x.xml");
        if (ended) {
            // The line ends with the measured duration, so its beginning is compared.
            EXPECT_TRUE(events[1].message.starts_with("Этап 1/3. Парсинг ЕФС-1 завершен: processId=" +
                                                      context.processId() +
                                                      ", documentId=7, format=FORMAT_2026_01_01, длительностьMs="));
        }
    }
}

// The header protocol assembly needs, for a report that failed reading: the one reading made,
// else a minimal one that takes the next report id.
TEST(ParseErrorUppGenerationService, MinimalReportTakesTheNextReportId) {
    Efs1Dto minimal;
    minimal.documentUuid = minimal.currentDocumentUuid = minimal.processId = "mirt-9";
    // The dates share one clock reading. Had the service read the clock for each, the later ones
    // would be at(2) and at(3) and the comparison would fail.
    minimal.documentCreationDate = minimal.applicationDate = minimal.registrationDate = at(1);
    minimal.personsCount = 0;
    minimal.isAf2Format = false;

    upp::test::FakeCatalogue catalogue;
    mirt::process::ProtocolGeneration generation(catalogue, {});
    efs1::register_::ReportIds ids;
    // Takes id 1, so the minimal report has to get 2 from the same counter.
    ids.nextReport();  // a report read before
    mirt::app::service::ParseErrorUppGenerationServiceImpl service(
        ids, generation.xmlXsdErrorCreator(), generation.uppProcessService(), tickingClock());
    efs1::register_::Report report;
    service.minimalReport("mirt-9", report);
    ASSERT_TRUE(report.efs1Dto);
    EXPECT_EQ(report.efs1Id, 2);
    EXPECT_EQ(report.dnpId, 2);
    EXPECT_EQ(report.processId, "mirt-9");
    minimal.id = 2;
    // Equality of the whole header also catches a field that the service sets and minimal leaves
    // out.
    EXPECT_EQ(*report.efs1Dto, minimal);
    EXPECT_EQ(ids.nextReport(), 3) << "the next report comes after it";
}

}  // namespace
