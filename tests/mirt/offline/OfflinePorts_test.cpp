/*
 * Drives the in-memory port through one report and checks the ids it gives out, what lands in the
 * store, and the exact log lines with their levels.
 */
#include "common/IllegalStateException.h"
#include "common/logging/Logger.h"
#include "mirt/offline/InMemoryEfs1AggregatePort.h"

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

    // The request carries no ids; the port gives out both, and the next check shows that the
    // stored header received its id too.
    auto created = port.create(Efs1Dto{.processId = "mirt-7"});
    EXPECT_EQ(created, (efs1::register_::dto::Efs1CreateResponseDto{.id = 1, .dnpId = 1}));
    EXPECT_EQ(store.getCurrentReport()->efs1Dto->id, 1);

    // The id 50 sent by the caller is replaced: blocks are numbered 1, 2 in order of arrival, both
    // in the answer and in the store.
    EXPECT_EQ(port.addEfs1Dsv(1, DsvDto{.id = 50}), 1);
    EXPECT_EQ(port.addEfs1Dsv(1, DsvDto{}), 2);
    EXPECT_EQ(store.getCurrentReport()->dsvList[0].id, 1);
    EXPECT_EQ(store.getCurrentReport()->dsvList[1].id, 2);

    // An empty person list and an absent block are accepted but leave no log line: the INFO list
    // below has just one line for each of these two calls, from the later ones with data.
    port.savePersons(1, {});
    port.addEfs1Oss(1, std::nullopt);
    EXPECT_TRUE(store.getCurrentReport()->ossList.empty());
    port.savePersons(1, std::vector<PersonDto>(3));
    port.addEfs1Oss(1, OssDto{});
    // The counts left unset here must appear as null in the log, while a quantity of 0 is printed
    // as 0.
    port.savePersonCount({.efs1Id = 1, .personCount = 3, .quantityPersonTd = 0});
    EXPECT_EQ(store.getCurrentReport()->persons[0].id, 1);

    EXPECT_EQ(capture.messages(Level::INFO),
              (std::vector<std::string>{"EFS-1 создан в памяти: processId=mirt-7, efs1Id=1, dnpId=1",
                                        "Сохранены ЗЛ в памяти: efs1Id=1, count=3",
                                        "Сохранен блок ОСС в памяти: efs1Id=1",
                                        "Сохранены данные по количеству ЗЛ в памяти: efs1Id=1, personCount=3, td=0, "
                                        "staj=null, szpgos=null"}));
    // Blocks of this kind are logged at DEBUG, one line per block, so they are missing from the
    // INFO list above.
    EXPECT_EQ(capture.messages(Level::DEBUG),
              (std::vector<std::string>{"Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=1",
                                        "Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=2"}));

    try {
        // Only one report exists, yet the process id is compared: another id raises an exception
        // instead of returning the current report.
        port.getEfs1ByProcessId("mirt-8");
        ADD_FAILURE();
    } catch (const common::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "EFS-1 не найден в памяти processId=mirt-8");
    }
    EXPECT_EQ(port.getEfs1ByProcessId("mirt-7").processId, "mirt-7");
}

}  // namespace
