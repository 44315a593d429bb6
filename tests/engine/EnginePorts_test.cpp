/*
 * Checks the three ports around a validation run on in-memory reports: the loader that hands out
 * and releases slices of persons, the source that prepares the run's data, and the integration
 * port that answers with nothing. Log texts and exception texts are compared word for word, so
 * changing a message in a port means changing it here. Several checks compare addresses, because
 * the ports are expected to point at the stored records and not to copy them.
 */
#include "values/IllegalStateException.h"
#include "log/Logger.h"
#include "support/ReportFixture.h"
#include "engine/Efs1ValidationIntegrationPort.h"
#include "engine/Efs1ValidationSourcePort.h"
#include "engine/PersonsBatchLoaderPort.h"

#include <gtest/gtest.h>

namespace {

using mirt::engine::Efs1ValidationSourcePort;
using mirt::engine::PersonsBatchLoaderPort;
using mirt::log::ScopedLogCapture;
using mirt::report::Report;
using mirt::report::records::BasisDnpDto;
using mirt::report::records::DnpDto;
using mirt::report::records::DsvDto;
using mirt::report::records::Efs1Dto;
using mirt::report::records::OssDto;
using mirt::report::records::PersonDto;
using mirt::testing::ReportFixture;

TEST(PersonsBatchLoaderPort, SlicesAtEveryOffset) {
    Report report;
    const PersonsBatchLoaderPort loader;
    // With nothing to load, the next position is the one asked for, so a caller does not move on.
    EXPECT_EQ(loader.loadBatch(report, 1, 3, 10).nextPosition, 3);  // no persons yet
    for (int i = 0; i < 25; ++i) {
        PersonDto person;
        person.position = i + 1;
        report.persons.push_back(std::move(person));
    }
    const auto& stored = report.persons;

    // Goes past the end on purpose: 25 is just behind the last person and 26 beyond that.
    for (int from = 0; from <= 26; ++from) {
        SCOPED_TRACE(from);
        ScopedLogCapture capture;
        auto batch = loader.loadBatch(report, 1, from, 10);
        int to = std::min(from + 10, 25);
        // For from = 20 the slice ends at 25 and holds 5 persons. For from = 26 the difference is
        // -1, which is raised to 0.
        int expected = std::max(0, to - from);
        ASSERT_EQ(static_cast<int>(batch.persons.size()), expected);
        // Compares addresses, so a loader that copied the persons would fail even with equal
        // contents.
        for (int i = 0; i < expected; ++i)
            EXPECT_EQ(&batch.persons[static_cast<std::size_t>(i)], &stored[static_cast<std::size_t>(from + i)]);
        EXPECT_EQ(batch.nextPosition, expected ? to : from);
        // From 14 the slice ends at 24 and one person is left; from 15 it ends at 25 and nothing
        // is. An empty batch never announces more.
        EXPECT_EQ(batch.hasNext, expected && to < 25);
        // A batch with persons writes one log line and an empty one writes none.
        EXPECT_EQ(capture.messages().size(), expected ? 1u : 0u);
        if (from == 20) {
            EXPECT_EQ(capture.messages()[0], "Загружен батч ЗЛ из памяти: efsId=1, from=20, to=25, batchSize=5");
        }
    }
    // A batch size of zero and a negative start give an empty batch, not an exception.
    EXPECT_TRUE(loader.loadBatch(report, 1, 0, 0).persons.empty());
    EXPECT_TRUE(loader.loadBatch(report, 1, -1, 10).persons.empty());
}

// A released slice is emptied and still counted; the persons around it and past the end stay.
TEST(PersonsBatchLoaderPort, ReleasedSlicesAreEmptiedAndStillCounted) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<int> kept;  // positions left, in order (0: emptied)
    };
    // Both ends are 0-based and the end is exclusive: the slice 1 to 3 empties the persons at
    // positions 2 and 3. An end past the list is cut to its size, while a reversed slice or a
    // negative start leaves everything alone.
    const Case cases[] = {
        {"a middle slice", 1, 3, {1, 0, 0, 4, 5}},    {"a slice over the end", 3, 9, {1, 2, 3, 0, 0}},
        {"an empty slice", 2, 2, {1, 2, 3, 4, 5}},    {"a reversed slice", 3, 1, {1, 2, 3, 4, 5}},
        {"a negative start", -2, 1, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        for (int i = 0; i < 5; ++i) {
            PersonDto person;
            person.position = i + 1;
            person.personSnils = "snils of a person long enough to be on the heap";
            report.persons.push_back(std::move(person));
        }
        PersonsBatchLoaderPort().releaseBatch(report, c.from, c.to);
        std::vector<int> kept;
        for (const auto& p : report.persons) {
            kept.push_back(p.position.value_or(0));
            // An emptied record must lose its number along with its position, and a kept one must
            // keep both.
            EXPECT_EQ(p.personSnils.has_value(), p.position.has_value());
        }
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(Efs1ValidationSourcePort, PreparesTheRun) {
    ReportFixture store;
    const Efs1ValidationSourcePort source;
    Report other;
    other.processId = "mirt-0";
    other.efs1Dto = Efs1Dto{.processId = "mirt-0"};
    // The report's process id has to match the requested one, even though this report has a
    // header.
    EXPECT_THROW(source.load(other, std::string("mirt-1")), mirt::values::IllegalStateException);

    // The header has no person count and no uppId, so the checks below show the fallbacks: the
    // number of stored persons, 3, and zero.
    store.create(Efs1Dto{.dnp = DnpDto{.reportType = 1}, .processId = "mirt-1"});
    store.savePersons(std::vector<PersonDto>(3));
    store.saveDsv(DsvDto{.id = 1});
    store.saveDnpBasis({BasisDnpDto{.departmentName = "A"}});
    store.saveOss(OssDto{.periodCode = "21"});
    store.saveOss(OssDto{.periodCode = "31"});
    ScopedLogCapture capture;
    auto data = source.load(*store.getCurrentReport(), "mirt-1");
    EXPECT_EQ(data.personsCount, 3);
    EXPECT_EQ(data.uppId, 0);
    EXPECT_EQ(data.documentId, 1);
    EXPECT_EQ(data.documentChannel, "OFFLINE");
    EXPECT_EQ(data.integrationValidationEnabled, false);
    ASSERT_NE(data.ossDto, nullptr);
    // Two records were saved and the first one is handed on.
    EXPECT_EQ(data.ossDto->periodCode, "21");
    // The data must point at the stored header and list, so the report has to outlive the use of
    // this data.
    EXPECT_EQ(data.efs1Dto.get(), &*store.getCurrentReport()->efs1Dto);
    EXPECT_EQ(data.dsvList.get(), &store.getCurrentReport()->dsvList);
    EXPECT_FALSE(data.efs1Dto->dsvList) << "the stored payment records are not copied into the header";
    EXPECT_EQ(data.efs1Dto->dnp->basisDnpList->size(), 1u);
    EXPECT_EQ(capture.messages()[0],
              "Подготовлен offline source для validator: processId=mirt-1, efs1Id=1, personsCount=3");

    // A count in the header wins over the number of stored persons: 7 is reported although only
    // three were saved.
    store.update(Efs1Dto{.uppId = 4, .personsCount = 7});
    data = source.load(*store.getCurrentReport(), "mirt-1");
    EXPECT_EQ(data.personsCount, 7);
    EXPECT_EQ(data.uppId, 4);

    // Creating a new report starts from nothing, so the earlier persons and the two oss records
    // must not show up.
    store.create(Efs1Dto{.processId = "mirt-2"});
    data = source.load(*store.getCurrentReport(), "mirt-2");
    EXPECT_EQ(data.ossDto, nullptr);
    EXPECT_EQ(data.personsCount, 0);
    try {
        // A missing process id is an error as well, and it is written as null in the message.
        source.load(*store.getCurrentReport(), std::nullopt);
        ADD_FAILURE();
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Отчёт для валидации не найден в памяти, processId=null");
    }
    // The id matches here but the header is missing, which has its own message.
    Report headless;
    headless.processId = "mirt-3";
    try {
        source.load(headless, std::string("mirt-3"));
        ADD_FAILURE();
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "EFS-1 DTO отсутствует в памяти, processId=mirt-3");
    }
}

// A null request list is allowed and logged as 0 requests. Five requests are counted in the log
// but still get an empty answer.
TEST(Efs1ValidationIntegrationPort, AnswersNothing) {
    mirt::engine::Efs1ValidationIntegrationPort port;
    ScopedLogCapture capture;
    EXPECT_TRUE(port.getAdditionalData(nullptr).empty());
    mirt::engine::Efs1ValidationIntegrationPort::Requests five(5);
    EXPECT_TRUE(port.getAdditionalData(&five).empty());
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{
                  "Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests=0",
                  "Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests=5"}));
}

}  // namespace
