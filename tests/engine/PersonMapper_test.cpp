/*
 * Feeds stored records to the person mappers and checks which parts of the model are built, which
 * stay absent and which inputs are refused. The difference between an absent block and a present
 * but empty one matters throughout, so many checks look only at whether a pointer or optional is
 * set. Most tests start from a nearly empty record and fill in one or two fields, which shows what
 * a single field brings about. Expected failures are compared by their full text through
 * failureOf.
 */
#include "engine/Efs1PersonMapper.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace mirt::engine;
using namespace mirt::model;
using mirt::engine::ManageErrorParameters;
using mirt::model::StatementStatusTypeEfsTd;
using mirt::report::records::PersonDto;
using mirt::report::records::SzvstajExperienceInfoDto;
using mirt::report::records::SzvTdDto;
using mirt::report::records::WorkActivityDto;

// The order of members matters: each mapper is given the one declared before it, so moving one up
// would pass on an object that is not yet built.
struct Mappers {
    Efs1UzzpMapper uzzp;
    Efs1SzpGosMapper szpGos{uzzp};
    Efs1PersonMapper persons{szpGos};
};

// Returns the text of the exception, or an empty string if nothing was thrown, so a table row can
// state success as "". An exception with an empty text would look like success.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(Efs1PersonMapper, ArtificialErrorMarksOnlyOnTheFirstPersonOfTheFirstBatch) {
    Mappers m;
    std::vector<PersonDto> stored(2);
    // Holds pointers into stored, so that vector must not grow or go away while the batch is in
    // use.
    std::vector<const PersonDto*> batch{&stored[0], &stored[1]};
    struct Row {
        const char* name;
        bool on;
        std::vector<std::int32_t> list;
        std::int32_t offset;
        std::optional<bool> zl, km;
    };
    // The marks have three states. With only 2 in the list the first is true and the second is
    // false, while a later batch or a switched-off setting leaves both absent.
    const Row rows[] = {
        {"on, 1 2 3, first batch", true, {1, 2, 3}, 0, true, true},
        {"on, only 2", true, {2}, 0, true, false},
        {"on, second batch", true, {1, 2, 3}, 10, std::nullopt, std::nullopt},
        {"off", false, {1, 2, 3}, 0, std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        auto zls = m.persons.toZls(batch, ManageErrorParameters{r.on, r.list}, r.offset);
        EXPECT_EQ(zls[0]->createArtificialErrorZl, r.zl) << r.name;
        EXPECT_EQ(zls[0]->createArtificialErrorKM, r.km) << r.name;
        // The second person stays unmarked in every row, even when the first one is marked.
        EXPECT_EQ(zls[1]->createArtificialErrorZl, std::nullopt) << r.name;
    }
}

TEST(Efs1PersonMapper, PersonAlwaysHasNameBirthDateAndServiceList) {
    Mappers m;
    PersonDto p;
    // Only the position is set, so whatever else the person has was created by the mapper. Name,
    // birth date and service list exist but are empty, while the employment block and the pay list
    // stay absent.
    p.position = 7;
    auto person = m.persons.toPerson(p);
    ASSERT_TRUE(person->fio && person->birthDate);
    EXPECT_FALSE(person->birthDate->fullBirthDate);
    ASSERT_TRUE(person->szvStajList);
    EXPECT_TRUE(person->szvStajList->empty());
    EXPECT_FALSE(person->szvTd);
    EXPECT_FALSE(person->szpGosList);
    EXPECT_EQ(person->position, 7);
}

TEST(Efs1PersonMapper, EmploymentBlock) {
    Mappers m;
    SzvTdDto empty;
    // An empty activity list still gives a block, but one without statements and without
    // activities.
    empty.workActivityList.emplace();
    auto block = m.persons.toSzvTd(empty);
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->statements);
    EXPECT_FALSE(block->td);

    SzvTdDto onlyProvide = empty;
    // A false status does not mean a missing statement: it maps to CANCELLED and keeps its date.
    // The other statement has no data and stays absent.
    onlyProvide.statusProvision = false;
    onlyProvide.submissionProvisionDate = mirt::values::makeDate(2026, 1, 5);
    auto s = m.persons.toSzvTd(onlyProvide)->statements;
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->continuationStatement);
    EXPECT_EQ(s->provideStatement->statementStatusTypeEfsTd, StatementStatusTypeEfsTd::CANCELLED);
    EXPECT_EQ(s->provideStatement->date, mirt::values::makeDate(2026, 1, 5));

    WorkActivityDto added;
    added.id = 1;
    // The flag picks the branch: false gives an added event, true a cancelled one, and an unset
    // flag neither, as the last record in this test shows.
    added.canceled = false;
    added.codeDismissalReason = "П1";
    added.documentInfoes.emplace();
    auto a = m.persons.toWorkActivityBlock(added);
    ASSERT_TRUE(a->addedEvent);
    EXPECT_FALSE(a->cancelledEvent);
    EXPECT_TRUE(a->addedEvent->codesVf.empty());
    // The dismissal code alone is enough to create the grounds, and the parts without data stay
    // unset.
    EXPECT_EQ(a->addedEvent->groundsDismissal->groundsDismissalType, "П1");
    EXPECT_FALSE(a->addedEvent->groundsDismissal->section);

    WorkActivityDto cancelled;
    cancelled.id = 2;
    cancelled.canceled = true;
    // The two dates differ so that a mix-up between the day of cancelling and the day of the event
    // would be noticed.
    cancelled.canceledEventCancelDate = mirt::values::makeDate(2026, 2, 1);
    cancelled.eventDate = mirt::values::makeDate(2026, 1, 1);
    auto c = m.persons.toWorkActivityBlock(cancelled);
    ASSERT_TRUE(c->cancelledEvent);
    EXPECT_EQ(c->cancelledEvent->cancelledDate, mirt::values::makeDate(2026, 2, 1));
    EXPECT_EQ(c->cancelledEvent->eventDate, mirt::values::makeDate(2026, 1, 1));

    WorkActivityDto neither;
    neither.id = 3;
    auto n = m.persons.toWorkActivityBlock(neither);
    EXPECT_EQ(n->id, 3);
    EXPECT_FALSE(n->addedEvent || n->cancelledEvent);
}

TEST(Efs1PersonMapper, FailureTexts) {
    Mappers m;
    // Builds a record that maps without error and then lets the row change it, so a failure can
    // come only from the change. The flag is false so that the added-event branch runs.
    auto event = [](std::function<void(WorkActivityDto&)> set) {
        WorkActivityDto w;
        w.id = 1;
        w.canceled = false;
        w.documentInfoes.emplace();
        set(w);
        return w;
    };
    struct Row {
        const char* name;
        WorkActivityDto source;
        std::string message;
    };
    // The event kind 10 is accepted and 11 is not, and the work code is case-sensitive: the
    // lower-case one is refused with the value quoted in the text. The last row shows that valid
    // values pass and give no message.
    const Row rows[] = {
        {"kind 11", event([](auto& w) { w.eventType = 11; }), "Вид сведения с данным значением не существет: 11"},
        {"far north lower case", event([](auto& w) { w.workKs = "ркс"; }), "Данного типа работы не существует: ркс"},
        {"no id", event([](auto& w) { w.id.reset(); }), "id is marked non-null but is null"},
        {"valid", event([](auto& w) {
             w.eventType = 10;
             w.workKs = "МКС";
         }),
         ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(failureOf([&] { m.persons.toWorkActivityBlock(r.source); }), r.message) << r.name;
}

TEST(Efs1PersonMapper, ServiceDetailLines) {
    Mappers m;
    using D = mirt::values::Decimal;
    // The flag is set before the row's change is applied, so a row can still switch it on.
    auto line = [](std::function<void(SzvstajExperienceInfoDto&)> set) {
        SzvstajExperienceInfoDto d;
        d.existBlockVL = false;
        set(d);
        return d;
    };
    struct Row {
        const char* name;
        SzvstajExperienceInfoDto source;
        std::string blocks;  // present blocks: t o i v a s
        std::string failure;
    };
    // One filled field is enough to create its block, and for tu even a code outside the table
    // will do. The vl code is looked at only when its flag is on: the same XXX is ignored with the
    // flag off and refused with it on. An additional code made of spaces counts as absent, but a
    // leading space is not trimmed, so " ДЕТИ" fails.
    const Row rows[] = {
        {"nothing", line([](auto&) {}), "", ""},
        {"tu with only a coefficient", line([](auto& d) { d.tuCoefficient = D::of(15, 1); }), "t", ""},
        {"tu code outside the table", line([](auto& d) { d.tuBasis = "XXX"; }), "t", ""},
        {"out with only list position", line([](auto& d) { d.outPosition = "12"; }), "o", ""},
        {"is with only hours", line([](auto& d) { d.isPeriodInHoursHour = 5; }), "i", ""},
        {"is with only a ground code without constant", line([](auto& d) { d.isGroundCode = "БЕЗР"; }), "i", ""},
        {"is with only the ground code 7", line([](auto& d) { d.isGroundCode = "7"; }), "i", ""},
        {"vl off with unknown code", line([](auto& d) { d.vlForDnpCode = "XXX"; }), "", ""},
        {"vl on with unknown code", line([](auto& d) {
             d.existBlockVL = true;
             d.vlForDnpCode = "XXX";
         }),
         "", "Неизвестный тип для VlForDnpType: XXX"},
        {"vl on without code", line([](auto& d) { d.existBlockVL = true; }), "v", ""},
        {"additional code of spaces", line([](auto& d) { d.additionallsCode = "  "; }), "", ""},
        {"additional code with leading space", line([](auto& d) { d.additionallsCode = " ДЕТИ"; }), "",
         "Не найдено значения для енама AdditionalIsType -  ДЕТИ"},
        {"additional code", line([](auto& d) { d.additionallsCode = "ДЕТИ"; }), "a", ""},
        {"sout", line([](auto& d) { d.soutCode = "1"; }), "s", ""},
        {"sout element without children", line([](auto& d) { d.existBlockSout = true; }), "s", ""},
    };
    for (const auto& r : rows) {
        std::string blocks;
        const std::string failure = failureOf([&] {
            // If the mapper throws, the letters below are never added and blocks stays empty. An
            // empty result list would make at(0) throw and show up as an unexpected failure text.
            auto e = m.persons.toExperienceInfoList({r.source}).at(0);
            if (e->tu) blocks += 't';
            if (e->out) blocks += 'o';
            if (e->is) blocks += 'i';
            // Letters are added in a fixed order, so a row with several blocks would have to list
            // them in that order.
            if (e->vForDnp) blocks += 'v';
            if (e->additionalIsType) blocks += 'a';
            if (e->sout) blocks += 's';
        });
        EXPECT_EQ(failure, r.failure) << r.name;
        // The blocks say nothing once the mapping has failed, so they are compared only for rows
        // that expect success.
        if (r.failure.empty()) {
            EXPECT_EQ(blocks, r.blocks) << r.name;
        }
    }
}

TEST(Efs1PersonMapper, ServicePeriodNeedsBothDates) {
    Mappers m;
    mirt::report::records::SzvStajDto record;
    record.id = 4;
    mirt::report::records::SzvstajExperiencePeriodDto period;
    // Only the start date is given. The time period is then left out as a whole, but the period
    // record and its one detail line are kept.
    period.experienceTimePeriodDateAt = mirt::values::makeDate(2025, 1, 1);
    period.experienceInfos.emplace(1);
    // Stores a copy, so later changes to period would not reach the record.
    record.experiencePeriods.emplace(1, period);
    auto staj = m.persons.toSzvstaj({record});
    const auto& p = (*staj.at(0)->experiencePeriodList)[0];
    EXPECT_FALSE(p->timePeriod);
    EXPECT_EQ(p->experienceInfoList->size(), 1u);
    // The same record mapped without error above, so the missing id is the only reason for the
    // failure.
    record.id.reset();
    EXPECT_EQ(failureOf([&] { m.persons.toSzvstaj({record}); }), "id is marked non-null but is null");
}

TEST(Efs1PersonMapper, SectionOneAndEarlyPensionBlock) {
    Mappers m;
    // With neither of its two sources set, the mapper returns no block at all.
    EXPECT_FALSE(m.persons.toSzv({}));
    mirt::report::records::DnpDto dnp;
    dnp.basisDnpList.emplace(3);
    dnp.totalNumberJobs = mirt::values::Decimal::of(5);
    // An empty list that is passed in comes out as an empty list, while a null one, as above, does
    // not create the block.
    std::vector<mirt::report::records::DsvDto> none;
    auto withDnp = m.persons.toSzv({&dnp, &none});
    ASSERT_TRUE(withDnp && withDnp->dnpEfs);
    EXPECT_EQ(withDnp->dnpEfs->basisDnpList->size(), 3u);
    // Having three basis records and a number of jobs does not bring the totals group into being.
    EXPECT_FALSE(withDnp->dnpEfs->grTotalDnp);
    EXPECT_TRUE(withDnp->dsvList && withDnp->dsvList->empty());
    EXPECT_FALSE(withDnp->zls);

    std::vector<mirt::report::records::DsvDto> payments(3);
    // The positions are out of order on purpose: the first mapped payment still has position 2, so
    // the mapper keeps the stored order and does not sort.
    payments[0].position = 2;
    payments[1].position = 1;
    payments[2].position = 3;
    payments[0].amountDsvTotal = mirt::values::Decimal::parse("10.50");
    auto onlyPayments = m.persons.toSzv({nullptr, &payments});
    ASSERT_TRUE(onlyPayments);
    EXPECT_FALSE(onlyPayments->dnpEfs);
    ASSERT_EQ(onlyPayments->dsvList->size(), 3u);
    EXPECT_EQ((*onlyPayments->dsvList)[0]->position, 2);
    // The amount keeps its scale, so the trailing zero of 10.50 survives the mapping.
    EXPECT_EQ((*onlyPayments->dsvList)[0]->totalDsvWorker->toString(), "10.50");
    // This payment has nothing but a position, yet its payment order and requisite are created.
    EXPECT_TRUE((*onlyPayments->dsvList)[1]->paymentOrderDsv->requisite);
}

}  // namespace
