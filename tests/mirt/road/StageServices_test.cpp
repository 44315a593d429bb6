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
    return [n = 0]() mutable { return at(++n); };
}

struct ReadingCall {
    std::string currentDocumentUuid, processId;
    std::int64_t uppId;
    OffsetDateTime applicationDate;
    bool isDraft;
    std::string regNumberOfAppeal;
    OffsetDateTime registrationDate;
};

// Stores a report of the process it is given, as the reading ports do.
class FakeReading final : public efs1::xml::engine::process::Efs1ProcessService {
public:
    std::function<void()> fail;
    std::vector<ReadingCall> calls;
    mirt::offline::ReportInMemoryStorage store;

    efs1::xml::engine::process::parsingByFormat::ParsingResponseDto processEfs1(
        const std::string& currentDocumentUuid, const std::string& processId, std::int64_t uppId,
        const OffsetDateTime& applicationDate, bool isDraft, const std::string& regNumberOfAppeal,
        const OffsetDateTime& registrationDate) override {
        calls.push_back({currentDocumentUuid, processId, uppId, applicationDate, isDraft, regNumberOfAppeal,
                         registrationDate});
        if (fail) fail();
        store.create(Efs1Dto{.processId = processId});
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
        mirt::app::service::Efs1ParsingServiceImpl service(reading, reading.store, tickingClock());
        auto context = MirtCheckContext::create(CheckRequest{.input = "in/x.xml", .output = std::nullopt});
        common::logging::ScopedLogCapture capture;
        bool ended = false;
        try {
            const auto report = service.parse(context);
            ended = true;
            ASSERT_NE(report, nullptr);  // the report reading stored for this check
            EXPECT_EQ(report, reading.store.getCurrentReport());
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
        EXPECT_EQ(call.uppId, 1);
        EXPECT_EQ(call.applicationDate, at(1));
        EXPECT_FALSE(call.isDraft);
        EXPECT_EQ(call.regNumberOfAppeal, "mirt-offline");
        EXPECT_EQ(call.registrationDate, at(2));
        const auto& events = capture.events();
        ASSERT_EQ(events.size(), ended ? 2u : 1u);
        EXPECT_EQ(events[0].message, "Этап 1/3. Парсинг ЕФС-1 начат: processId=" + context.processId() + ", файл=x.xml");
        if (ended) {
            EXPECT_TRUE(events[1].message.starts_with("Этап 1/3. Парсинг ЕФС-1 завершен: processId=" +
                                                      context.processId() +
                                                      ", documentId=7, format=FORMAT_2026_01_01, длительностьMs="));
        }
    }
}

// The header protocol assembly needs, for a report that failed reading.
TEST(ParseErrorUppGenerationService, EnsureReportForUpp) {
    Efs1Dto minimal;
    minimal.documentUuid = minimal.currentDocumentUuid = minimal.processId = "mirt-9";
    minimal.documentCreationDate = minimal.applicationDate = minimal.registrationDate = at(1);
    minimal.personsCount = 0;
    minimal.isAf2Format = false;

    Efs1Dto read;  // what reading stored for this check before it failed
    read.processId = "mirt-9";
    read.employerInn = "7701234567";
    read.formatVersion = "2026-01-01";
    read.isAf2Format = true;
    Efs1Dto other = read;  // a report of another check
    other.processId = "mirt-8";

    Efs1Dto merged = minimal;  // the minimal header over the other check's fields
    merged.employerInn = "7701234567";
    merged.formatVersion = "2026-01-01";

    struct Case {
        const char* name;
        std::optional<Efs1Dto> stored;
        Efs1Dto expected;  // id aside
    };
    const Case cases[] = {
        {"empty store: a report with the minimal header", std::nullopt, minimal},
        {"this check's header is kept", read, read},
        {"another check's report is completed", other, merged},
    };
    upp::test::FakeCatalogue catalogue;
    mirt::process::ProtocolGeneration generation(catalogue, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mirt::offline::ReportInMemoryStorage storage;
        if (c.stored) storage.create(*c.stored);
        mirt::app::service::ParseErrorUppGenerationServiceImpl service(
            storage, generation.xmlXsdErrorCreator(), generation.uppProcessService(), tickingClock());
        const auto report = service.ensureReportForUpp("mirt-9");
        ASSERT_TRUE(report && report->efs1Dto);
        EXPECT_EQ(report, storage.getCurrentReport());
        Efs1Dto header = *report->efs1Dto;
        header.id.reset();
        EXPECT_EQ(header, c.expected);
    }
}

}  // namespace
