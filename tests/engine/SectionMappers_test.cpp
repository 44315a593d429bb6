/*
 * Feeds small hand-built records to the EFS-1 mappers and checks which blocks of the mapped tree
 * come out present, absent or refused with std::invalid_argument. Tests tend to start from a
 * minimal record and change one field at a time, so that the outcome can be traced to that field.
 * Position records go to Efs1UzzpMapper directly, while header records go through HeaderFixture,
 * which joins the mappers to a dictionary that counts its calls. The registry requests also depend
 * on the header's time of day, which lies close to a change of date.
 */
#include <gtest/gtest.h>

#include "engine/Efs1Mapper.h"
#include "engine/Efs1OssMapper.h"
#include "engine/Efs1SzpGosMapper.h"

namespace {

using namespace mirt::engine;
using namespace mirt::model;
using mirt::model::ContractTypeEfs;
using mirt::values::Decimal;

// The three lists are present but empty and both contract codes are set, which is enough for
// toUzzp() and toContract() to succeed. Tests take something away from this record, so a throw
// comes from what they removed.
mirt::report::records::UzIZpDto position() {
    mirt::report::records::UzIZpDto u;
    u.soUzList.emplace();
    u.specHoursList.emplace();
    u.salaryInformationList.emplace();
    u.contractType = 1;
    u.contractTerm = 2;
    return u;
}

TEST(Efs1SzpGosMapper, PresenceRules) {
    Efs1UzzpMapper uzzp;
    Efs1SzpGosMapper m{uzzp};
    // An absent list and an empty one both give no block at all.
    EXPECT_FALSE(m.toSzpList(std::nullopt));
    EXPECT_FALSE(m.toSzpList(std::vector<mirt::report::records::SzpGosDto>{}));

    mirt::report::records::SzpGosDto g;
    g.id = 9;
    g.informationType = 4;
    g.uzIZpList.emplace();
    // A month without a year is enough to create cancelPeriod, whose year then stays absent. Once
    // the month is reset below, the whole block goes.
    g.reportCorrPeriodMonth = 3;
    auto block = m.toSzpGos(g);
    EXPECT_FALSE(block->szpGosType);
    ASSERT_TRUE(block->reportPeriod && block->organization);
    ASSERT_TRUE(block->cancelPeriod);
    EXPECT_FALSE(block->cancelPeriod->year);
    // Here the empty list is kept: a present but empty uzIZpList gives a present but empty
    // uzzpList, unlike the empty list given to toSzpList() above.
    EXPECT_TRUE(block->uzzpList->empty());
    g.reportCorrPeriodMonth.reset();
    EXPECT_FALSE(m.toSzpGos(g)->cancelPeriod);
    // The same record was mapped without a throw one step earlier, so the exception is due to the
    // missing id alone.
    g.id.reset();
    EXPECT_THROW(m.toSzpGos(g), std::invalid_argument);
}

TEST(Efs1SzpGosMapper, RankContractAndEquality) {
    Efs1UzzpMapper m;
    // existence and hasDegree are compared when toRank() returns a block, so for the row with
    // hasRank false they have no effect.
    struct Row {
        const char* name;
        std::optional<bool> absence;
        std::optional<std::string> degree, title;
        bool hasRank;
        std::optional<bool> existence;
        bool hasDegree;
    };
    // With absence false, existenceRank is false and the given degree "КН" is dropped. A title or
    // a degree alone also makes a rank, but leaves existenceRank absent. With none of the three
    // there is no rank.
    const Row rows[] = {
        {"no titles stated, degree ignored", false, "КН", std::nullopt, true, false, false},
        {"only academic title", std::nullopt, std::nullopt, "1", true, std::nullopt, false},
        {"nothing about titles", std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, false},
        {"degree", std::nullopt, "ДН", std::nullopt, true, std::nullopt, true},
    };
    for (const auto& r : rows) {
        auto u = position();
        u.isAbsenceTitles = r.absence;
        u.academicDegree = r.degree;
        u.academicTitle = r.title;
        auto rank = m.toRank(u);
        ASSERT_EQ(rank != nullptr, r.hasRank) << r.name;
        if (rank) {
            EXPECT_EQ(rank->existenceRank, r.existence) << r.name;
            EXPECT_EQ(rank->academicDegree.has_value(), r.hasDegree) << r.name;
        }
    }
    auto zero = position();
    // Code 0 is accepted and leaves contractType absent, whereas an absent term is refused with an
    // exception.
    zero.contractType = 0;
    EXPECT_FALSE(m.toContract(zero)->contractType);
    auto missing = position();
    missing.contractTerm.reset();
    EXPECT_THROW(m.toContract(missing), std::invalid_argument);
    auto noList = position();
    noList.soUzList.reset();
    EXPECT_THROW(m.toUzzp(noList), std::invalid_argument);

    auto a = position(), b = position();
    a.qualificationStaffUnits = Decimal::parse("1.50");
    b.qualificationStaffUnits = Decimal::parse("1.50");
    EXPECT_TRUE(*m.toUzzp(a) == *m.toUzzp(b));  // no rank, empty lists
    // Decimal equality takes the scale into account: 1.50 and 1.5 are the same number, yet the
    // mapped blocks differ.
    b.qualificationStaffUnits = Decimal::parse("1.5");
    EXPECT_FALSE(*m.toUzzp(a) == *m.toUzzp(b));
    a.academicTitle = b.academicTitle = "1";
    // The staff units are made equal again, so the ranks are the one thing left that can make the
    // blocks differ. Both positions have the same title, but each call of toUzzp() makes its own
    // rank object.
    b.qualificationStaffUnits = a.qualificationStaffUnits;
    EXPECT_FALSE(*m.toUzzp(a) == *m.toUzzp(b));  // ranks compare by identity
    EXPECT_EQ(m.toContract(a)->contractType, ContractTypeEfs::MAIN_JOB);
}

TEST(Efs1OssMapper, PresenceRules) {
    Efs1OssMapper m;
    // A null record gives no block, while an empty record gives the skeleton checked next, built
    // down to valuationsClass3.
    EXPECT_FALSE(m.toOss(nullptr));
    mirt::report::records::OssDto empty;
    auto s = m.toOss(&empty);
    ASSERT_TRUE(s->rssv && s->headCount && s->periodOss && s->rpo && s->rpo->result &&
                s->rpo->result->valuations->classes->valuationsClass3);
    // These blocks need data of their own, so the skeleton of an empty record leaves them out.
    EXPECT_FALSE(s->rssv->oblBase || s->rssv->paymentAmountOther || s->ischStraxVznos);
    EXPECT_FALSE(s->periodOss->year);

    mirt::report::records::OssDto o;
    o.periodYear = 2025;
    o.paymentAmountAtBegin = Decimal::of(100);
    o.amountsNontaxableAtBegin = Decimal::of(7);
    o.insuredType = 1;
    o.skeList.emplace();
    // Two rows, of which the second has calculating information. The mapped list keeps both
    // places, null at 0 and a block at 1, so the indexes still match those of the source.
    o.baseVedList.emplace(2);
    (*o.baseVedList)[1].baseCalculatingInformation.emplace();
    o.recordList.emplace();
    auto t = m.toOss(&o);
    // The numeric year 2025 is mapped to text.
    EXPECT_EQ(t->periodOss->year, "2025");
    EXPECT_EQ(t->rssv->paymentAmountOther->toBeginning, Decimal::of(100));
    EXPECT_FALSE(t->rssv->paymentAmountOther->toEnding);
    // The 7 set in amountsNontaxableAtBegin is expected under toEnding, while the 100 set in
    // paymentAmountAtBegin is expected under toBeginning.
    EXPECT_EQ(t->rssv->nonRefundableAmounts->toEnding, Decimal::of(7));
    ASSERT_TRUE(t->rssv->oblBase);
    EXPECT_FALSE(t->rssv->oblBase->skeList);  // empty gives absent
    ASSERT_EQ(t->rssv->oblBase->basicVedList->size(), 2u);
    EXPECT_FALSE((*t->rssv->oblBase->basicVedList)[0]);
    EXPECT_TRUE((*t->rssv->oblBase->basicVedList)[1]);
    ASSERT_TRUE(t->rssv->oblBase->vsego && t->rssv->oblBase->vsego->baza);
    // The empty recordList gives no block, just as the absent one did for the empty record.
    EXPECT_FALSE(t->ischStraxVznos);
}

// Members are initialised in the order of their declaration, so each mapper has to stand after the
// ones it is built from: uzzp, szpGos, persons, and m last.
struct HeaderFixture {
    // Answers by the last argument alone and ignores the other three: "1" for "ЮЛ01", nothing for
    // other keys. The counter is mutable because get() is const, and it lets a test prove that no
    // lookup took place.
    struct Dictionary : mirt::dictionaries::MdmCachePort {
        mutable int calls = 0;
        std::optional<std::string> get(std::string_view, std::string_view, std::string_view,
                                       std::string_view key) const override {
            ++calls;
            if (key == "ЮЛ01") return "1";
            return std::nullopt;
        }
    } dictionary;
    Efs1UzzpMapper uzzp;
    Efs1SzpGosMapper szpGos{uzzp};
    Efs1PersonMapper persons{szpGos};
    Efs1OssMapper oss;
    Efs1Mapper m{persons, oss, &dictionary};

    static mirt::report::records::Efs1Dto header() {
        mirt::report::records::Efs1Dto h;
        h.id = 1;
        // 22:30 on 31 March at offset 0 is already 1 April for offsets of +01:30 and more.
        // RegistryRequests expects 1 April, so an earlier hour here could break it.
        h.applicationDate = mirt::values::OffsetDateTime{{mirt::values::makeDate(2025, 3, 31), {22, 30, 0, 0}}, 0};
        h.registrationDate = h.applicationDate;
        return h;
    }
};

TEST(Efs1Mapper, InsurersAndHead) {
    HeaderFixture f;
    auto h = HeaderFixture::header();
    h.employerInsurerCategoryCodeFl = "ЮЛ01";
    EXPECT_FALSE(Efs1Mapper::toEmployer(h));  // the category alone is no employer
    h.employerEmail = "";
    EXPECT_TRUE(Efs1Mapper::toEmployer(h));  // an empty text is present
    // The e-mail is removed again so that the INN alone has to make the employer present.
    h.employerEmail.reset();
    h.employerInn = "7700000000";
    auto e = Efs1Mapper::toEmployer(h);
    ASSERT_TRUE(e && e->taxNumberGroup);
    EXPECT_EQ(e->taxNumberGroup->inn, "7700000000");
    EXPECT_FALSE(e->taxNumberGroup->kpp);
    // The employer's own requisites do not bring about the block of the insurer for whom the
    // report is made.
    EXPECT_FALSE(Efs1Mapper::toEmployerForWhom(h));
    auto root = f.m.toEfs1Root(&h, {}, nullptr);
    ASSERT_TRUE(root->headInfo);
    EXPECT_FALSE(root->headInfo->headPosition);
    EXPECT_FALSE(root->szv || root->oss);
}

TEST(Efs1Mapper, RegistryRequests) {
    // single tells which of the two number fields is filled: singleRegNumber when true,
    // zmtRegNumber when false, and the other one has to be absent.
    struct Row {
        const char* name;
        std::optional<std::string> category, regNumber, inn;
        std::optional<std::int64_t> dic;
        std::optional<std::string> dicForCheck;
        bool single;
    };
    // In these rows dicInsurerCategory is filled when a known category meets both a 10-character
    // number and a 12-digit INN. The value for the check needs just the known category, so "ЮЛ01"
    // gives "1" in all three of its rows.
    const Row rows[] = {
        {"10-digit inn", "ЮЛ01", "0870000001", "7700000000", std::nullopt, "1", true},
        {"12-digit inn", "ЮЛ01", "0870000001", "770000000000", 1, "1", true},
        {"14-character number", "ЮЛ01", "087-000-000001", "770000000000", std::nullopt, "1", false},
        {"blank category", " ", "0870000001", "770000000000", std::nullopt, std::nullopt, true},
        {"unknown category", "ХХ99", "0870000001", "770000000000", std::nullopt, std::nullopt, true},
    };
    for (const auto& r : rows) {
        // A new fixture for each row starts the dictionary's counter at 0, which the blank
        // category row relies on.
        HeaderFixture f;
        auto h = HeaderFixture::header();
        h.employerInsurerCategoryCodeFl = r.category;
        h.employerRegNumber = r.regNumber;
        h.employerInn = r.inn;
        auto q = f.m.toQvRequestBuilder(h, "OFFLINE");
        EXPECT_EQ(q.dicInsurerCategory, r.dic) << r.name;
        EXPECT_EQ(q.dicInsurerCategoryForCheck, r.dicForCheck) << r.name;
        EXPECT_EQ(q.singleRegNumber.has_value(), r.single) << r.name;
        EXPECT_EQ(q.zmtRegNumber.has_value(), !r.single) << r.name;
        EXPECT_EQ(q.startReportingDateDate, mirt::values::makeDate(2025, 4, 1)) << r.name;
        EXPECT_EQ(q.endReportingDateDate, mirt::values::makeDate(2025, 4, 1)) << r.name;
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        if (r.name == std::string("blank category")) {
            EXPECT_EQ(f.dictionary.calls, 0);
        }
    }
    HeaderFixture f;
    auto h = HeaderFixture::header();
    EXPECT_FALSE(f.m.toQvRequestBuilderEmployerForWhom(h));
    h.employerForWhomRegNumber = "0870000002";
    h.employerForWhomInsurerCategoryCodeFl = "ЮЛ01";
    auto q = f.m.toQvRequestBuilderEmployerForWhom(h);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->requestSource, mirt::values::enums::QvRequestSource::EFS1_INSURER_FOR_WHOM);
    EXPECT_FALSE(q->documentChannel);
    EXPECT_TRUE(Efs1Mapper::toEmployerForWhom(h));  // the registration number is a requisite
}

TEST(Efs1Mapper, ArtificialErrorFlag) {
    using mirt::engine::ManageErrorParameters;
    EXPECT_FALSE(Efs1Mapper::toCreateArtificialError(ManageErrorParameters{}));  // as delivered
    // The flag alone is not enough: the list has to contain 1 as well. The last check has 1 in the
    // list but the flag off, and gives false too.
    EXPECT_FALSE(Efs1Mapper::toCreateArtificialError({true, {2, 3}}));
    EXPECT_TRUE(Efs1Mapper::toCreateArtificialError({true, {1}}));
    EXPECT_FALSE(Efs1Mapper::toCreateArtificialError({false, {1, 2, 3}}));
}

}  // namespace
