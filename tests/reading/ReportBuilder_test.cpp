/*
 * Checks how ReportBuilder stores records in a Report, numbers them and logs each step. The
 * builder writes into a report owned by the test and draws report and payment ids from a ReportIds
 * that several builders may share, whereas the records of persons are counted afresh in each
 * report. create() comes first in each test, since it gives the report the id that the later log
 * lines carry. Log lines are compared as whole lists, so an extra or missing line fails a test as
 * much as a wrong one.
 */
#include "reading/ReportBuilder.h"

#include "log/Logger.h"

#include <gtest/gtest.h>

namespace {

using mirt::log::Level;
using mirt::log::ScopedLogCapture;
using mirt::reading::ReportBuilder;
using mirt::report::Report;
using mirt::report::ReportIds;
using mirt::report::records::DsvDto;
using mirt::report::records::DsvRegistryDto;
using mirt::report::records::Efs1Dto;
using mirt::report::records::OssDto;
using mirt::report::records::PersonDto;
using mirt::report::records::SzpGosDto;
using mirt::report::records::SzvStajDto;
using mirt::report::records::SzvTdDto;
using mirt::report::records::WorkActivityDto;

// Makes a person with the given number of default records in each section. nullopt leaves a list
// absent, which is not the same as 0, and events has no effect when withTd is false. Counts must
// not be negative, as the cast would turn them into huge sizes.
PersonDto personWith(int events, std::optional<int> stajs, std::optional<int> goses, bool withTd = true) {
    PersonDto p;
    if (withTd) p.szvtd = SzvTdDto{.workActivityList = std::vector<WorkActivityDto>(static_cast<std::size_t>(events))};
    if (stajs) p.szvstajs = std::vector<SzvStajDto>(static_cast<std::size_t>(*stajs));
    if (goses) p.szpgoses = std::vector<SzpGosDto>(static_cast<std::size_t>(*goses));
    return p;
}

TEST(ReportBuilder, IdsAndLogLines) {
    ReportIds ids;
    Report report;
    ReportBuilder builder(report, ids);
    ScopedLogCapture capture;

    builder.create(Efs1Dto{.processId = "mirt-7"});
    EXPECT_EQ(report.efs1Id, 1);
    EXPECT_EQ(report.dnpId, 1);
    EXPECT_EQ(report.efs1Dto->id, 1);
    EXPECT_EQ(report.processId, "mirt-7");

    // An id set by the caller is replaced: the record arrives with 50 and is stored as 1.
    EXPECT_EQ(builder.addDsv(DsvDto{.id = 50}), 1);
    EXPECT_EQ(builder.addDsv(DsvDto{}), 2);
    EXPECT_EQ(report.dsvList[0].id, 1);
    EXPECT_EQ(report.dsvList[1].id, 2);

    // An empty batch and an absent section store nothing and log nothing, which is why neither
    // shows in the expected lines below.
    builder.savePersons({});
    builder.addOss(std::nullopt);
    EXPECT_TRUE(report.ossList.empty());
    builder.savePersons(std::vector<PersonDto>(3));
    builder.addOss(OssDto{});
    builder.savePersonCount({.efs1Id = 1, .personCount = 3, .quantityPersonTd = 0});
    EXPECT_EQ(report.persons[2].id, 3);
    EXPECT_EQ(report.efs1Dto->personsCount, 3);

    // In the count line a zero is written as 0 and a count that was not given as null.
    EXPECT_EQ(
        capture.messages(Level::INFO),
        (std::vector<std::string>{"EFS-1 создан в памяти: processId=mirt-7, efs1Id=1, dnpId=1",
                                  "Сохранены ЗЛ в памяти: efs1Id=1, count=3", "Сохранен блок ОСС в памяти: efs1Id=1",
                                  "Сохранены данные по количеству ЗЛ в памяти: efs1Id=1, personCount=3, td=0, "
                                  "staj=null, szpgos=null"}));
    EXPECT_EQ(capture.messages(Level::DEBUG),
              (std::vector<std::string>{"Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=1",
                                        "Сохранен блок ДСВ в памяти: efs1Id=1, dsvId=2"}));
    for (const auto& e : capture.events()) EXPECT_EQ(e.loggerName, "mirt.offline.InMemoryEfs1AggregatePort");
}

// The report and payment record ids run on over the reports of a process (a folder run's second
// report is report 2); the records of the persons are numbered within their report.
TEST(ReportBuilder, NumbersRecordsAcrossReports) {
    ReportIds ids;
    Report first;
    ReportBuilder one(first, ids);
    one.create(Efs1Dto{.processId = "mirt-1"});
    EXPECT_EQ(one.addDsv({}), 1);
    // Person 1: events A and B, no service records, pay records P and Q; person 2: nothing.
    one.savePersons({personWith(2, std::nullopt, 2), personWith(0, std::nullopt, std::nullopt, false)});
    const auto& p1 = first.persons[0];
    const auto& p2 = first.persons[1];
    EXPECT_EQ(p1.id, 1);
    EXPECT_EQ(p2.id, 2);
    EXPECT_EQ((*p1.szvtd->workActivityList)[1].id, 2);
    EXPECT_EQ((*p1.szpgoses)[1].id, 2);
    // In the report an absent service or pay list becomes an empty one, while an absent szvtd
    // stays absent.
    EXPECT_EQ(p1.szvstajs, std::vector<SzvStajDto>{});
    EXPECT_EQ(p2.szpgoses, std::vector<SzpGosDto>{});
    EXPECT_FALSE(p2.szvtd.has_value());
    // an empty event list takes no id; the first service record id is still 1
    one.savePersons({personWith(0, 1, std::nullopt), personWith(1, std::nullopt, std::nullopt)});
    EXPECT_EQ((*first.persons[2].szvstajs)[0].id, 1);
    EXPECT_EQ((*first.persons[3].szvtd->workActivityList)[0].id, 3);

    ids.nextReport();  // a report that failed reading took its id
    Report second;
    ReportBuilder two(second, ids);
    two.create(Efs1Dto{.processId = "mirt-2"});
    // Reports took 1 and 2, so this one is 3. The failed report stored no payment record, so the
    // next payment id is 2, not 3.
    EXPECT_EQ(second.efs1Id, 3);
    EXPECT_EQ(second.dnpId, 3);
    EXPECT_EQ(two.addDsv({}), 2);
    two.savePersons({personWith(1, 1, 1)});
    const auto& p = second.persons[0];
    EXPECT_EQ(p.id, 1);
    EXPECT_EQ((*p.szvtd->workActivityList)[0].id, 1);
    EXPECT_EQ((*p.szvstajs)[0].id, 1);
    EXPECT_EQ((*p.szpgoses)[0].id, 1);
}

TEST(ReportBuilder, WholePersonListAndRegistries) {
    ReportIds ids;
    Report report;
    ReportBuilder builder(report, ids);
    builder.create(Efs1Dto{});
    mirt::report::ReportPersons persons;
    for (int i = 0; i < 5; ++i) persons.push_back(personWith(0, 1, std::nullopt));
    // These are end positions in the list, not sizes: 2, 4 and 5 cut it into persons 0-1, 2-3 and
    // 4, which gives the batch sizes 2, 2 and 1 passed to the callback and logged.
    const std::vector<std::size_t> ends = {2, 4, 5};
    std::vector<std::size_t> told;
    // Capturing starts after create(), so its line is not among those compared.
    ScopedLogCapture capture;
    EXPECT_TRUE(builder.savePersonBatches(persons, ends, [&](std::size_t n) { told.push_back(n); }));
    EXPECT_TRUE(persons.empty()) << "the report took the list";
    EXPECT_EQ(told, (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_EQ(capture.messages(Level::INFO), (std::vector<std::string>{"Сохранены ЗЛ в памяти: efs1Id=1, count=2",
                                                                       "Сохранены ЗЛ в памяти: efs1Id=1, count=2",
                                                                       "Сохранены ЗЛ в памяти: efs1Id=1, count=1"}));
    ASSERT_EQ(report.persons.size(), 5u);
    EXPECT_EQ(report.persons[4].id, 5);
    EXPECT_EQ((*report.persons[4].szvstajs)[0].id, 5);
    mirt::report::ReportPersons more;
    more.push_back({});
    EXPECT_FALSE(builder.savePersonBatches(more, ends, [](std::size_t) {})) << "only into a report without persons";
    // A refused list stays with the caller untouched, so it can still be saved another way.
    EXPECT_EQ(more.size(), 1u);

    const std::int64_t dsvId = builder.addDsv(DsvDto{.dsvRegistry = std::vector{DsvRegistryDto{.dsvPersonName = "A"}}});
    // Rows are added behind those already there, found by the id addDsv returned: A came with the
    // record, then B and C follow.
    builder.saveDsvPersons(dsvId, {DsvRegistryDto{.dsvPersonName = "B"}});
    builder.saveDsvPersons(dsvId, {DsvRegistryDto{.dsvPersonName = "C"}});
    ASSERT_EQ(report.dsvList[0].dsvRegistry->size(), 3u);
    EXPECT_EQ((*report.dsvList[0].dsvRegistry)[2].dsvPersonName, "C");

    // The new header brings no id of its own, and the builder keeps the report's.
    builder.update(Efs1Dto{.documentSection = "р.2 ОСС"});
    EXPECT_EQ(report.efs1Dto->documentSection, "р.2 ОСС");
    EXPECT_EQ(report.efs1Dto->id, 1);
}

}  // namespace
