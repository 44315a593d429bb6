#include "common/IllegalStateException.h"
#include "common/logging/Logger.h"
#include "mirt/offline/InMemoryEfs1AggregatePort.h"
#include "mirt/offline/OfflineEfs1ValidationIntegrationPort.h"
#include "mirt/offline/OfflineEfs1ValidationSourcePort.h"
#include "mirt/offline/OfflinePersonsBatchLoaderPort.h"

#include <gtest/gtest.h>

namespace {

using common::logging::Level;
using common::logging::ScopedLogCapture;
using efs1::register_::dto::Efs1Dto;
using efs1::register_::dto::dnp::BasisDnpDto;
using efs1::register_::dto::dnp::DnpDto;
using efs1::register_::dto::dsv::DsvDto;
using efs1::register_::dto::oss::OssDto;
using efs1::register_::dto::person::PersonDto;
using mirt::offline::ReportInMemoryStorage;

TEST(InMemoryEfs1AggregatePort, IdsAnswersAndLogLines) {
    ReportInMemoryStorage store;
    mirt::offline::InMemoryEfs1AggregatePort port(store);
    ScopedLogCapture capture;

    auto created = port.create(Efs1Dto{.processId = "mirt-7"});
    EXPECT_EQ(created, (efs1::register_::dto::Efs1CreateResponseDto{.id = 1, .dnpId = 1}));
    EXPECT_EQ(store.getCurrentReport()->efs1Dto->id, 1);

    EXPECT_EQ(port.addEfs1Dsv(1, DsvDto{.id = 50}), 1);
    EXPECT_EQ(port.addEfs1Dsv(1, DsvDto{}), 2);
    EXPECT_EQ(store.getCurrentReport()->dsvList[0].id, 1);
    EXPECT_EQ(store.getCurrentReport()->dsvList[1].id, 2);

    port.savePersons(1, {});
    port.addEfs1Oss(1, std::nullopt);
    EXPECT_TRUE(store.getCurrentReport()->ossList.empty());
    port.savePersons(1, std::vector<PersonDto>(3));
    port.addEfs1Oss(1, OssDto{});
    port.savePersonCount({.efs1Id = 1, .personCount = 3, .quantityPersonTd = 0});
    EXPECT_EQ(store.getCurrentReport()->persons[0].id, 1);

    EXPECT_EQ(capture.messages(Level::INFO),
              (std::vector<std::string>{"EFS-1 создан в памяти: processId=mirt-7, efs1Id=1, dnpId=1",
                                        "Сохранены ЗЛ в памяти: efs1Id=1, count=3",
                                        "Сохранен блок ОСС в памяти: efs1Id=1",
                                        "Сохранены данные по количеству ЗЛ в памяти: efs1Id=1, personCount=3, td=0, "
                                        "staj=null, szpgos=null"}));
    EXPECT_EQ(capture.messages(Level::DEBUG),
              (std::vector<std::string>{"Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=1",
                                        "Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=2"}));

    try {
        port.getEfs1ByProcessId("mirt-8");
        ADD_FAILURE();
    } catch (const common::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "EFS-1 не найден в памяти processId=mirt-8");
    }
    EXPECT_EQ(port.getEfs1ByProcessId("mirt-7").processId, "mirt-7");
}

TEST(OfflinePersonsBatchLoaderPort, SlicesAtEveryOffset) {
    ReportInMemoryStorage store;
    mirt::offline::OfflinePersonsBatchLoaderPort loader(store);
    store.create(Efs1Dto{});
    EXPECT_EQ(loader.loadBatch(1, 3, 10).nextPosition, 3);  // no persons yet
    std::vector<PersonDto> persons(25);
    for (int i = 0; i < 25; ++i) persons[static_cast<std::size_t>(i)].position = i + 1;
    store.savePersons(std::move(persons));
    const auto& stored = store.getCurrentReport()->persons;

    for (int from = 0; from <= 26; ++from) {
        SCOPED_TRACE(from);
        ScopedLogCapture capture;
        auto batch = loader.loadBatch(1, from, 10);
        int to = std::min(from + 10, 25);
        int expected = std::max(0, to - from);
        ASSERT_EQ(static_cast<int>(batch.persons.size()), expected);
        for (int i = 0; i < expected; ++i) EXPECT_EQ(&batch.persons[static_cast<std::size_t>(i)], &stored[static_cast<std::size_t>(from + i)]);
        EXPECT_EQ(batch.nextPosition, expected ? to : from);
        EXPECT_EQ(batch.hasNext, expected && to < 25);
        EXPECT_EQ(capture.messages().size(), expected ? 1u : 0u);
        if (from == 20) {
            EXPECT_EQ(capture.messages()[0], "Загружен батч ЗЛ из памяти: efsId=1, from=20, to=25, batchSize=5");
        }
    }
    // A held batch outlives clear().
    auto batch = loader.loadBatch(1, 0, 10);
    store.clear();
    EXPECT_EQ(batch.persons.back().position, 10);
    EXPECT_THROW(loader.loadBatch(1, 0, 10), common::IllegalStateException);
}

// A released slice is emptied and still counted; the persons around it and past the end stay.
TEST(OfflinePersonsBatchLoaderPort, ReleasedSlicesAreEmptiedAndStillCounted) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<int> kept;  // positions left, in order (0: emptied)
    };
    const Case cases[] = {
        {"a middle slice", 1, 3, {1, 0, 0, 4, 5}},
        {"a slice over the end", 3, 9, {1, 2, 3, 0, 0}},
        {"an empty slice", 2, 2, {1, 2, 3, 4, 5}},
        {"a reversed slice", 3, 1, {1, 2, 3, 4, 5}},
        {"a negative start", -2, 1, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportInMemoryStorage store;
        mirt::offline::OfflinePersonsBatchLoaderPort loader(store);
        store.create(Efs1Dto{});
        std::vector<PersonDto> persons(5);
        for (int i = 0; i < 5; ++i) {
            persons[static_cast<std::size_t>(i)].position = i + 1;
            persons[static_cast<std::size_t>(i)].personSnils = "snils of a person long enough to be on the heap";
        }
        store.savePersons(std::move(persons));
        loader.releaseBatch(c.from, c.to);
        std::vector<int> kept;
        for (const auto& p : store.getCurrentReport()->persons) {
            kept.push_back(p.position.value_or(0));
            EXPECT_EQ(p.personSnils.has_value(), p.position.has_value());
        }
        EXPECT_EQ(kept, c.kept);
    }
    ReportInMemoryStorage empty;
    EXPECT_THROW(mirt::offline::OfflinePersonsBatchLoaderPort(empty).releaseBatch(0, 1), common::IllegalStateException);
}

TEST(OfflineEfs1ValidationSourcePort, PreparesTheRun) {
    ReportInMemoryStorage store;
    mirt::offline::OfflineEfs1ValidationSourcePort source(store);
    EXPECT_THROW(source.load("mirt-1", 1), common::IllegalStateException);

    store.create(Efs1Dto{.dnp = DnpDto{.reportType = 1}, .processId = "mirt-1"});
    store.savePersons(std::vector<PersonDto>(3));
    store.saveDsv(DsvDto{.id = 1});
    store.saveDnpBasis({BasisDnpDto{.departmentName = "A"}});
    store.saveOss(OssDto{.periodCode = "21"});
    store.saveOss(OssDto{.periodCode = "31"});
    ScopedLogCapture capture;
    auto data = source.load("mirt-1", 1);
    EXPECT_EQ(data.personsCount, 3);
    EXPECT_EQ(data.uppId, 0);
    EXPECT_EQ(data.documentId, 1);
    EXPECT_EQ(data.documentChannel, "OFFLINE");
    EXPECT_EQ(data.integrationValidationEnabled, false);
    ASSERT_NE(data.ossDto, nullptr);
    EXPECT_EQ(data.ossDto->periodCode, "21");
    EXPECT_EQ(data.efs1Dto.get(), &*store.getCurrentReport()->efs1Dto);
    EXPECT_EQ(data.dsvList.get(), &store.getCurrentReport()->dsvList);
    EXPECT_FALSE(data.efs1Dto->dsvList) << "the stored payment records are not copied into the header";
    EXPECT_EQ(data.efs1Dto->dnp->basisDnpList->size(), 1u);
    EXPECT_EQ(capture.messages()[0], "Подготовлен offline source для validator: processId=mirt-1, efs1Id=1, personsCount=3");

    store.update(Efs1Dto{.uppId = 4, .personsCount = 7});
    data = source.load("mirt-1", 1);
    EXPECT_EQ(data.personsCount, 7);
    EXPECT_EQ(data.uppId, 4);

    store.create(Efs1Dto{.processId = "mirt-2"});
    data = source.load("mirt-2", 2);
    EXPECT_EQ(data.ossDto, nullptr);
    EXPECT_EQ(data.personsCount, 0);
    try {
        source.load(std::nullopt, 2);
        ADD_FAILURE();
    } catch (const common::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Отчёт для валидации не найден в памяти, processId=null");
    }
}

TEST(OfflineEfs1ValidationIntegrationPort, AnswersNothing) {
    mirt::offline::OfflineEfs1ValidationIntegrationPort port;
    ScopedLogCapture capture;
    EXPECT_TRUE(port.getAdditionalData(nullptr).empty());
    mirt::offline::OfflineEfs1ValidationIntegrationPort::Requests five(5);
    EXPECT_TRUE(port.getAdditionalData(&five).empty());
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{
                  "Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests=0",
                  "Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests=5"}));
}

}  // namespace
