/*
 * Exercises the in-memory report store, and the header mapper on its own, by calling them and
 * reading the resulting records back. Saves go into the current report, which create opens and
 * clear drops, while the id sequences belong to the store and run on from one report to the next.
 * Each store test therefore builds a store of its own. Tests often keep the pointer that create
 * returned and watch later calls change that same report.
 */
#include "mirt/offline/ReportInMemoryStorage.h"

#include "common/IllegalStateException.h"
#include "support/FailureMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using common::IllegalStateException;
using efs1::register_::dto::Efs1Dto;
using efs1::register_::dto::SavePersonCountRequestDto;
using efs1::register_::dto::dsv::DsvDto;
using efs1::register_::dto::dsv::DsvRegistryDto;
using efs1::register_::dto::person::PersonDto;
using efs1::register_::dto::person::szpGos::SzpGosDto;
using efs1::register_::dto::person::szvStaj::SzvStajDto;
using efs1::register_::dto::person::szvTd::SzvTdDto;
using efs1::register_::dto::person::szvTd::WorkActivityDto;
using mirt::offline::ReportInMemoryStorage;

// An absent count leaves the list unset, while 0 sets an empty list. With withTd false the whole
// szvtd part is missing and events is ignored, so personWith(0, nullopt, nullopt) and the same
// call ending in false give different persons.
PersonDto personWith(int events, std::optional<int> stajs, std::optional<int> goses, bool withTd = true) {
    PersonDto p;
    if (withTd) p.szvtd = SzvTdDto{.workActivityList = std::vector<WorkActivityDto>(static_cast<std::size_t>(events))};
    if (stajs) p.szvstajs = std::vector<SzvStajDto>(static_cast<std::size_t>(*stajs));
    if (goses) p.szpgoses = std::vector<SzpGosDto>(static_cast<std::size_t>(*goses));
    return p;
}

std::string failure(const std::function<void()>& f) { return mirt::testing::failureMessage<IllegalStateException>(f); }

TEST(ReportInMemoryStorage, NumbersRecordsAcrossReports) {
    ReportInMemoryStorage store;
    auto first = store.create(Efs1Dto{.processId = "mirt-1"});
    EXPECT_EQ(first->efs1Id, 1);
    EXPECT_EQ(first->dnpId, 1);
    EXPECT_EQ(first->efs1Dto->id, 1);
    // Asking for the id also takes it: this call gets 1, and the call at the end of the test gets
    // 2 although clear() and a new report come in between.
    EXPECT_EQ(store.nextDsvId(), 1);

    // Person 1: events A and B, no service records, pay records P and Q; person 2: nothing.
    store.savePersons({personWith(2, std::nullopt, 2), personWith(0, std::nullopt, std::nullopt, false)});
    // These references point into the person list, which the next savePersons call extends. Read
    // them before that call, since a growing list may move its elements.
    const auto& p1 = first->persons[0];
    const auto& p2 = first->persons[1];
    EXPECT_EQ(p1.id, 1);
    EXPECT_EQ(p2.id, 2);
    EXPECT_EQ((*p1.szvtd->workActivityList)[0].id, 1);
    EXPECT_EQ((*p1.szvtd->workActivityList)[1].id, 2);
    EXPECT_EQ((*p1.szpgoses)[0].id, 1);
    EXPECT_EQ((*p1.szpgoses)[1].id, 2);
    // The person was built without this list. An unset optional never equals a vector, so the
    // match shows that savePersons put an empty list in its place; szvtd gets no such filling and
    // stays absent.
    EXPECT_EQ(p1.szvstajs, std::vector<SzvStajDto>{});
    EXPECT_EQ(p2.szvstajs, std::vector<SzvStajDto>{});
    EXPECT_EQ(p2.szpgoses, std::vector<SzpGosDto>{});
    EXPECT_FALSE(p2.szvtd.has_value());

    // Empty event list takes no id; the first service record id is still 1.
    store.savePersons({personWith(0, 1, std::nullopt), personWith(1, std::nullopt, std::nullopt)});
    EXPECT_EQ((*first->persons[2].szvstajs)[0].id, 1);
    // Events are numbered across persons: the first took 1 and 2, the third has an empty list, so
    // the fourth gets 3.
    EXPECT_EQ((*first->persons[3].szvtd->workActivityList)[0].id, 3);

    store.clear();
    auto second = store.create(Efs1Dto{.processId = "mirt-2"});
    EXPECT_EQ(second->efs1Id, 2);
    EXPECT_EQ(second->dnpId, 2);
    store.savePersons({personWith(1, 1, 1)});
    const auto& p = second->persons[0];
    // Four persons, three events, one service record and two pay records went before, so the next
    // ids are 5, 4, 2 and 3.
    EXPECT_EQ(p.id, 5);
    EXPECT_EQ((*p.szvtd->workActivityList)[0].id, 4);
    EXPECT_EQ((*p.szvstajs)[0].id, 2);
    EXPECT_EQ((*p.szpgoses)[0].id, 3);
    EXPECT_EQ(store.nextDsvId(), 2);
    // The first report is still readable by whoever holds it.
    EXPECT_EQ(first->persons.size(), 4u);
}

TEST(ReportInMemoryStorage, FailsWithoutReportAndChangesNothing) {
    ReportInMemoryStorage store;
    struct Row { const char* name; std::function<void()> call; const char* message; };
    const Row rows[] = {
        {"update", [&] { store.update(Efs1Dto{}); }, "Отчёт в памяти ещё не создан"},
        {"saveDsv", [&] { store.saveDsv(DsvDto{}); }, "Нет отчёта в памяти"},
        {"saveDsvPersons", [&] { store.saveDsvPersons(1, {}); }, "Нет отчёта в памяти"},
        {"saveDnpBasis", [&] { store.saveDnpBasis({}); }, "Нет отчёта в памяти"},
        {"savePersons", [&] { store.savePersons({PersonDto{}}); }, "Нет отчёта в памяти"},
        {"saveOss", [&] { store.saveOss({}); }, "Нет отчёта в памяти"},
        {"saveMetadata", [&] { store.saveMetadata({{}}); }, "Нет отчёта в памяти"},
        {"savePersonCount", [&] { store.savePersonCount({}); }, "Нет отчёта в памяти"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(failure(r.call), r.message);
    }
    // No person id was taken by the failed save.
    store.create(Efs1Dto{});
    store.savePersons({PersonDto{}});
    EXPECT_EQ(store.getCurrentReport()->persons[0].id, 1);
    store.clear();
    EXPECT_EQ(store.getCurrentReport(), nullptr);
    // With no report stored, an absent process id matches nothing; LookupByProcessId shows it
    // matching a stored report that has none.
    EXPECT_FALSE(store.existsByProcessId(std::nullopt));
    EXPECT_EQ(failure([&] { store.savePersons({PersonDto{}}); }), "Нет отчёта в памяти");
}

TEST(ReportInMemoryStorage, LookupByProcessId) {
    ReportInMemoryStorage store;
    store.create(Efs1Dto{.processId = "mirt-1"});
    EXPECT_TRUE(store.existsByProcessId("mirt-1"));
    EXPECT_FALSE(store.existsByProcessId("MIRT-1"));
    EXPECT_FALSE(store.existsByProcessId(std::nullopt));
    store.create(Efs1Dto{.processId = "mirt-2"});
    EXPECT_FALSE(store.existsByProcessId("mirt-1"));
    EXPECT_NE(store.getByProcessId("mirt-2"), nullptr);
    EXPECT_EQ(store.getByProcessId("mirt-1"), nullptr);
    store.create(Efs1Dto{});
    EXPECT_TRUE(store.existsByProcessId(std::nullopt));
}

TEST(ReportInMemoryStorage, PaymentRecordRegistry) {
    ReportInMemoryStorage store;
    auto report = store.create(Efs1Dto{});
    // Record 3 has no registry and record 4 already holds A, so saveDsvPersons has to start a list
    // in one case and append to it in the other: 3 ends with B, C and 4 with A, D.
    store.saveDsv(DsvDto{.id = 3});
    store.saveDsv(DsvDto{.id = 4, .dsvRegistry = std::vector{DsvRegistryDto{.dsvPersonName = "A"}}});
    EXPECT_EQ(failure([&] { store.saveDsvPersons(7, {DsvRegistryDto{}}); }), "Не найден DSV с id=7");
    store.saveDsvPersons(3, {DsvRegistryDto{.dsvPersonName = "B"}, DsvRegistryDto{.dsvPersonName = "C"}});
    store.saveDsvPersons(4, {DsvRegistryDto{.dsvPersonName = "D"}});
    ASSERT_EQ(report->dsvList[0].dsvRegistry->size(), 2u);
    EXPECT_EQ((*report->dsvList[0].dsvRegistry)[1].dsvPersonName, "C");
    ASSERT_EQ(report->dsvList[1].dsvRegistry->size(), 2u);
    EXPECT_EQ((*report->dsvList[1].dsvRegistry)[1].dsvPersonName, "D");
}

TEST(ReportInMemoryStorage, HeaderMergeAndCounts) {
    ReportInMemoryStorage store;
    auto report = store.create(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 1}, DsvDto{.id = 2}, DsvDto{.id = 3}},
                                       .formatVersion = "2026", .processId = "mirt-1"});
    const auto* listBefore = &*report->efs1Dto->dsvList;
    store.update(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 8}, DsvDto{.id = 9}}, .uppId = 5});
    const Efs1Dto& header = *report->efs1Dto;
    EXPECT_EQ(header.formatVersion, "2026");
    EXPECT_EQ(header.uppId, 5);
    EXPECT_EQ(header.processId, "mirt-1");
    EXPECT_EQ(&*header.dsvList, listBefore);
    EXPECT_EQ(header.dsvList, (std::vector{DsvDto{.id = 8}, DsvDto{.id = 9}}));
    store.update(Efs1Dto{.documentSection = "р.2 ОСС"});
    EXPECT_EQ(header.dsvList->size(), 2u);
    EXPECT_EQ(header.documentSection, "р.2 ОСС");
    EXPECT_EQ(header.id, 1);

    store.savePersonCount(SavePersonCountRequestDto{.personCount = 12, .quantityPersonTd = 3});
    // The id 99 is not that of the report, whose id is 1, and the call still does not throw. It
    // leaves quantityPersonTd unset, and the 3 from the call before survives.
    store.savePersonCount(SavePersonCountRequestDto{.efs1Id = 99, .personCount = 12});
    EXPECT_EQ(header.personsCount, 12);
    EXPECT_EQ(header.quantityPersonTd, 3);
    EXPECT_FALSE(header.numberStajSections.has_value());
}

TEST(MirtEfs1Mapper, MergeRules) {
    mirt::mapper::MirtEfs1Mapper mapper;
    Efs1Dto target{.isAf2Format = true};
    mapper.updateEfs(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 1}}}, target);
    EXPECT_EQ(target.dsvList->size(), 1u);
    const auto* list = &*target.dsvList;
    mapper.updateEfs(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 2}, DsvDto{.id = 3}}}, target);
    EXPECT_EQ(&*target.dsvList, list);  // the same list object with the new contents
    EXPECT_EQ(target.dsvList->size(), 2u);
    EXPECT_EQ(target.isAf2Format, true);
    // false is a value, unlike an unset field, and so overwrites the true that the two merges
    // before left alone.
    mapper.updateEfs(Efs1Dto{.isAf2Format = false}, target);
    EXPECT_EQ(target.isAf2Format, false);
    Efs1Dto copy = target;
    // Source and target are one object here. A merge that emptied the target list before copying
    // would lose both entries.
    mapper.updateEfs(target, target);
    EXPECT_EQ(target, copy);
}

}  // namespace
