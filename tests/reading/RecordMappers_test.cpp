/*
 * Checks the functions that turn records bound from EFS-1 XML into the records of the report. The
 * schema versions differ in two ways here, and the tests imitate both: constants come in as a
 * template argument (V2026, V2022), and differing members are shown by small local structs with
 * the same member names but some missing or of another type. The mappers are templates that take
 * either shape, so one function is called with both and the results compared. Much of the checking
 * is about absent against empty, since the report keeps the two apart. One test goes further and
 * compares a full reading run with record-by-record binding of the same document.
 */
#include "formats/Efs1MapperFamily.h"
#include "formats/OssMapperFamily.h"
#include "formats/PersonMapperFamily.h"

#include "reading/ReadingTestSupport.h"
#include "formats/BlockStreams.h"
#include "xml/Binder.h"
#include "xsdgen/efs1/kdl/_2026_01_01.h"
#include "xsdgen/efs1/kdl/types/_2026_01_01.h"

#include <gtest/gtest.h>

namespace {

using EDKDL = efs1::kdl::_2026_01_01::EDKDL;
using mirt::values::makeDate;

// The mappers take these constants as a template argument; toAggregateDto puts them into
// isAvailableForPrinting and isAf2Format of the header.
struct V2026 {
    static constexpr bool kAvailableForPrinting = true;
    static constexpr bool kAf2Format = false;
};
struct V2022 {  // the 2022-09-22 constants
    static constexpr bool kAvailableForPrinting = false;
    static constexpr bool kAf2Format = true;
};

// Incomplete birth dates are filled in by fixed rules. Without a month the result is 1 July and a
// given day is dropped: day 12 of 1940 gives 1940-07-01. With a month but no day it is the 15th. A
// day the month does not have falls back to the 1st, so 31 April 1990 gives 1 April, and 29
// February 1900 gives 1 February because 1900, divisible by 100 but not by 400, is no leap year;
// 2000 is one and keeps the 29th.
TEST(RecordMappers, SpecialBirthDate) {
    struct Case {
        std::optional<int> day, month;
        const char* year;
        mirt::values::LocalDate expected;
    } cases[] = {
        {std::nullopt, std::nullopt, "1940", makeDate(1940, 7, 1)},
        {std::nullopt, 5, "1940", makeDate(1940, 5, 15)},
        {12, std::nullopt, "1940", makeDate(1940, 7, 1)},
        {31, 4, "1990", makeDate(1990, 4, 1)},
        {30, 4, "1990", makeDate(1990, 4, 30)},
        {29, 2, "1900", makeDate(1900, 2, 1)},
        {29, 2, "2023", makeDate(2023, 2, 1)},
        {29, 2, "2000", makeDate(2000, 2, 29)},
        {29, 2, "2024", makeDate(2024, 2, 29)},
        {std::nullopt, 3, "1961+03:00", makeDate(1961, 3, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mirt::formats::specialBirthDate(c.day, c.month, c.year), c.expected) << c.year;
    EXPECT_THROW(mirt::formats::specialBirthDate(1, 1, "19x0"), std::invalid_argument);
    // Eleven digits are all numeric but exceed the range of int, and that is refused in the same
    // way as a stray letter.
    EXPECT_THROW(mirt::formats::specialBirthDate(1, 1, "99999999999"), std::invalid_argument);
}

// A leading minus belongs to the year, a later one begins the zone: "-0044" gives -44, while
// "2025-05:00" gives 2025. The zone is cut off without shifting the year, and it must be Z or have
// a colon, so "2025+0300" throws, as do an empty text and a lone sign.
TEST(RecordMappers, YearsWithATimeZoneSuffixConvert) {
    struct Case {
        const char* text;
        int year;
    } cases[] = {{"2025", 2025}, {"2025Z", 2025}, {"2025+03:00", 2025}, {"2025-05:00", 2025}, {"-0044", -44}};
    for (const Case& c : cases) EXPECT_EQ(mirt::formats::parseYear(c.text), c.year) << c.text;
    for (const char* bad : {"", "+", "20 25", "2025+0300", "year"})
        EXPECT_THROW(mirt::formats::parseYear(bad), std::invalid_argument) << bad;

    // The same year rule has to hold through toDsvDto, where the period arrives as raw text.
    EDKDL::EFS1::SZV::DSV dsv;
    dsv.period = "2025+03:00";
    EXPECT_EQ(mirt::formats::toDsvDto(&dsv, 3).paymentPeriod, 2025);
}

// The fraction is cut off, not rounded, so 2.75 gives 2. A value beyond 32 bits stops at the
// nearest limit: 4294967297 is 2^32 + 1 and would come out as 1 if its low 32 bits were taken, but
// gives 2147483647. The lowest limit is spelt -2147483647 - 1 because 2147483648 alone does not
// fit a 32-bit int.
TEST(RecordMappers, LargeCountsAreHeldAtTheBoundNotWrapped) {
    using mirt::values::Decimal;
    struct Case {
        const char* text;
        std::int32_t expected;
    } cases[] = {{"7", 7},
                 {"2.75", 2},
                 {"0.5", 0},
                 {"2147483647", 2147483647},
                 {"4294967297", 2147483647},
                 {"99999999999999999999999", 2147483647},
                 {"-4294967297", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(mirt::formats::toInt32(Decimal::parse(c.text)), c.expected) << c.text;
    EXPECT_FALSE(mirt::formats::toInt32(std::nullopt));
}

// What is removed is the ASCII hyphen and the six ASCII white-space characters: space, tab, line
// feed, carriage return, vertical tab and form feed. An absent identifier stays absent and does
// not become an empty string.
TEST(RecordMappers, IdentifiersLoseHyphensAndWhiteSpaceOnly) {
    EXPECT_EQ(mirt::formats::removeDashesAndSpaces(std::string("112-233-445 95")), "11223344595");
    EXPECT_EQ(mirt::formats::removeDashesAndSpaces(std::string("1\t2\n3\r4\v5\f6")), "123456");
    EXPECT_EQ(mirt::formats::removeDashesAndSpaces(std::string("1–2\u00a03")), "1–2\u00a03");
    EXPECT_FALSE(mirt::formats::removeDashesAndSpaces(std::nullopt));
}

TEST(RecordMappers, HeaderConstantsOfTheVersions) {
    EDKDL root;
    const auto h26 = mirt::formats::toAggregateDto<V2026>(&root, "f", "2026-01-01", 1, std::nullopt, "p",
                                                          "mirt-offline", std::nullopt);
    const auto h22 = mirt::formats::toAggregateDto<V2022>(&root, "f", "2022-09-22", 1, std::nullopt, "p",
                                                          "mirt-offline", std::nullopt);
    EXPECT_EQ(h26.isAvailableForPrinting, true);
    EXPECT_EQ(h26.isAf2Format, false);
    EXPECT_EQ(h22.isAvailableForPrinting, false);
    EXPECT_EQ(h22.isAf2Format, true);
    // The cast gives the template a record type to deduce, which a bare nullptr would not. A
    // document without a root record still yields a header, with status 2, no dnp and zero
    // sections.
    const auto absent = mirt::formats::toAggregateDto<V2026>(static_cast<const EDKDL*>(nullptr), "f", "v", 1,
                                                             std::nullopt, "p", "mirt-offline", std::nullopt);
    EXPECT_EQ(absent.tlkStatus, 2);
    EXPECT_FALSE(absent.dnp);
    EXPECT_EQ(absent.numberSzpgosValidSections, 0);
}

// An employer type without the insurer category code, as in 2022-09-22.
struct Employer2022 {
    // Designated initializers must follow the declaration order, so regNomer has to stay ahead of
    // naimenovanie for the test below.
    std::optional<std::string> regNomer, naimenovanie, inn, kpp, okfs, okogu, okpo, kodPoOKVED, ogrn, ogrnip, telefon,
        adresElPochty;
};

TEST(RecordMappers, EmployerWithoutCategoryCodeLeavesItAbsent) {
    Employer2022 e{.regNomer = "087-001 000001", .naimenovanie = "A"};
    mirt::report::records::Efs1Dto h;
    // The preset value tells a field that was left alone from one that was cleared: employerFields
    // must not write the category code when the source type has no such member.
    h.employerInsurerCategoryCodeFl = "unchanged";
    mirt::formats::employerFields(&e, h.employerRegNumber, h.employerOrganizationName, h.employerInn, h.employerKpp,
                                  h.employerOfks, h.employerOkogu, h.employerOkpo, h.employerOkved, h.employerOgrn,
                                  h.employerOgrnIp, h.employerPhoneNumber, h.employerEmail,
                                  h.employerInsurerCategoryCodeFl);
    EXPECT_EQ(h.employerInsurerCategoryCodeFl, "unchanged");
    EXPECT_EQ(h.employerOrganizationName, "A");
}

// An employment event as in 2024 AF-VGN: one optional work-function code.
struct Event2024 {
    std::optional<std::string> uuid;
    std::optional<mirt::values::LocalDate> data;
    std::int32_t vid = 1;
    std::optional<std::string> rabotaKS, svedeniya, dolzhnost, yavlyaetsyaSovmestitelem, vidPR,
        strukturnoePodrazdelenie, kodVF, kodVFpoOKZ;
    std::optional<efs1::kdl::types::_2026_01_01::TipTD::OsnovanieUvolneniya> osnovanieUvolneniya;
    std::optional<std::string> prichina;
    std::optional<mirt::values::LocalDate> dataS, dataPo;
    std::vector<efs1::kdl::types::_2026_01_01::TipTD::Osnovanie> osnovanie;
    std::optional<std::string> regNomer1, regNomer2;
};
// As in 2022-09-22: the second-job mark is a flag and there are no previous/new registration numbers.
struct Event2022 {
    std::optional<std::string> uuid;
    std::optional<mirt::values::LocalDate> data;
    std::int32_t vid = 1;
    std::optional<std::string> rabotaKS, svedeniya, dolzhnost;
    std::optional<bool> yavlyaetsyaSovmestitelem;
    std::optional<std::string> vidPR, strukturnoePodrazdelenie, kodVF, kodVFpoOKZ;
    std::optional<efs1::kdl::types::_2026_01_01::TipTD::OsnovanieUvolneniya> osnovanieUvolneniya;
    std::optional<std::string> prichina;
    std::optional<mirt::values::LocalDate> dataS, dataPo;
    std::vector<efs1::kdl::types::_2026_01_01::TipTD::Osnovanie> osnovanie;
};

// Three source types go through the same toEventDto: the 2026 one with a list of work-function
// codes and a text mark for a second job, the 2024 one with a single code, and the 2022 one with a
// plain flag for the mark.
TEST(RecordMappers, EmploymentEventDifferencesOfTheVersions) {
    efs1::kdl::types::_2026_01_01::TipTD e26;
    e26.kodVF = {"01.1", "02.2"};
    e26.yavlyaetsyaSovmestitelem = "1.1";
    e26.regNomer1 = "087-001-000001";
    const auto a26 = mirt::formats::toEventDto<V2026>(e26, 1);
    ASSERT_TRUE(a26.codeVfEvents);
    EXPECT_EQ(a26.codeVfEvents->size(), 2u);
    // The single-code field stays absent when the source holds a list, even though the list is
    // filled.
    EXPECT_FALSE(a26.codeVfEvent);
    EXPECT_EQ(a26.isSovmest, true);
    // The mark gives two results: the flag, true for "1.1" and false for "0.2" further down, and
    // the text itself, kept as the contract type.
    EXPECT_EQ(a26.typeEmploymentContract, "1.1");
    EXPECT_EQ(a26.regNum1, "087001000001");
    // No grounds in the source give a list that is present and empty, unlike the sections of a
    // person, where an empty list becomes absent.
    EXPECT_TRUE(a26.documentInfoes && a26.documentInfoes->empty());

    Event2024 e24;
    e24.kodVF = " 01.1 ";
    e24.yavlyaetsyaSovmestitelem = "0.2";
    const auto a24 = mirt::formats::toEventDto<V2026>(e24, 2);
    // A single code is stored twice, on its own and as the one element of the list, and its
    // surrounding spaces are kept in both places.
    EXPECT_EQ(a24.codeVfEvent, " 01.1 ");
    ASSERT_TRUE(a24.codeVfEvents);
    EXPECT_EQ(a24.codeVfEvents->at(0).codeVf, " 01.1 ");
    EXPECT_EQ(a24.isSovmest, false);
    Event2024 blank;
    // A code of spaces alone counts as no code, so no list is made for it.
    blank.kodVF = "  ";
    EXPECT_FALSE(mirt::formats::toEventDto<V2026>(blank, 1).codeVfEvents);

    Event2022 e22;
    e22.yavlyaetsyaSovmestitelem = true;
    const auto a22 = mirt::formats::toEventDto<V2022>(e22, 1);
    EXPECT_EQ(a22.isSovmest, true);
    // A flag has no text to keep, so the contract type stays absent, and regNum1 does too because
    // the type has no such member.
    EXPECT_FALSE(a22.typeEmploymentContract);
    EXPECT_FALSE(a22.regNum1);
}

// One list holds both kinds in document order, with a separate count from 1 for each kind. The
// input event, cancelled, cancelled, event therefore gives the positions 1, 1, 2, 2, and a
// position identifies an entry only together with its canceled flag.
TEST(RecordMappers, EventsAndCancelledEventsNumberedApart) {
    EDKDL::EFS1::SZV::ZL::SZVTD td;
    td.td.emplace();
    auto& items = td.td->meropriyatieOrMeropriyatieOtmenyaemoe;
    items.emplace_back(efs1::kdl::types::_2026_01_01::TipTD{});
    items.emplace_back(efs1::kdl::types::_2026_01_01::TipMeropriyatieOtmenyaemoe{});
    items.emplace_back(efs1::kdl::types::_2026_01_01::TipMeropriyatieOtmenyaemoe{});
    items.emplace_back(efs1::kdl::types::_2026_01_01::TipTD{});
    const auto dto = mirt::formats::toSzvTdDto<V2026>(&td);
    ASSERT_TRUE(dto && dto->workActivityList);
    std::vector<std::pair<int, bool>> got;
    for (const auto& w : *dto->workActivityList) got.emplace_back(*w.eventPosition, *w.canceled);
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}, {2, true}, {2, false}}));
    EXPECT_EQ(dto->submissionExist, false);
    EXPECT_EQ(dto->submissionValid, true);
    EXPECT_FALSE(mirt::formats::toSzvTdDto<V2026>(static_cast<const EDKDL::EFS1::SZV::ZL::SZVTD*>(nullptr)));
}

// The same form number maps differently by section: 2 gives "5" for the service records but "4"
// for the pay records, and 4 is known to the first alone. A number without an entry throws with
// the number and the section in the text.
TEST(RecordMappers, FormTypeLookups) {
    struct Case {
        int tip;
        const char* staj;  // typeFormNsi or the failure text
        const char* szpgos;
    } cases[] = {
        {1, "1", "1"},
        {2, "5", "4"},
        {3, "4", "3"},
        {4, "3", "Не найден тип формы/сведений=4 для СЗПГос в ЕФС-1"},
        {6, "Не найден тип формы/сведений=6 для СЗВ-СТАЖ в ЕФС-1", "Не найден тип формы/сведений=6 для СЗПГос в ЕФС-1"},
    };
    // Folds a returned value and a failure text into one string, so that a table row can expect
    // either. Exceptions of other types pass through and fail the test.
    auto outcome = [](auto&& f) -> std::string {
        try {
            return f();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        std::vector<EDKDL::EFS1::SZV::ZL::SZVSTAZh> staj(1);
        staj[0].tip = c.tip;
        EXPECT_EQ(outcome([&] { return *mirt::formats::toSzvstajList<V2026>(staj)->at(0).typeFormNsi; }), c.staj);
        std::vector<EDKDL::EFS1::SZV::ZL::SZPGos> gos(1);
        gos[0].tip = c.tip;
        EXPECT_EQ(outcome([&] { return *mirt::formats::toSzpgosList<V2026>(gos)->at(0).typeFormNsi; }), c.szpgos);
        EDKDL::EFS1::SZV::DNP dnp;
        dnp.tip = c.tip;
        // The DNP section shares the pay records' lookup, down to the section name in the failure
        // text.
        EXPECT_EQ(outcome([&] { return *mirt::formats::toDnpDto(&dnp)->typeFormNsi; }), c.szpgos);
    }
}

TEST(RecordMappers, PersonSectionsAndCounters) {
    EDKDL::EFS1::SZV::ZL none;
    none.snils = "112-233-445 95";
    const auto p = mirt::formats::toPersonDto<V2026>(&none);
    EXPECT_EQ(p->personSnils, "11223344595");
    EXPECT_FALSE(p->szvtd);
    EXPECT_FALSE(p->szvstajs) << "an empty list maps to absent";
    EXPECT_FALSE(p->szpgoses);
    EXPECT_EQ(p->numberTdValidSections, 0);
    EXPECT_EQ(p->isTdExists, false);

    EDKDL::EFS1::SZV::ZL full;
    full.szvtd.emplace();
    full.szvtd->zayavleniya.emplace().zayavlenieOPredostavlenii.emplace();
    full.szvtd->td.emplace().meropriyatieOrMeropriyatieOtmenyaemoe.resize(3);
    // Each record needs a form number the lookup knows, as mapping throws on an unknown one.
    full.szvstaZh.resize(2);
    for (auto& s : full.szvstaZh) s.tip = 1;
    full.szpGos.resize(1);
    full.szpGos[0].tip = 1;
    const auto q = mirt::formats::toPersonDto<V2026>(&full);
    // The count is 4: one application for submission plus three events.
    EXPECT_EQ(q->numberTdValidSections, 4);
    EXPECT_EQ(q->numberStajValidSections, 2);
    EXPECT_EQ(q->numberSzpgosValidSections, 1);
    EXPECT_EQ(q->szvstajs->at(1).position, 2);
    // The rule for empty lists differs by level: a person without service records has no list, but
    // a service record without periods has an empty one.
    EXPECT_TRUE(q->szvstajs->at(0).experiencePeriods && q->szvstajs->at(0).experiencePeriods->empty());
}

// Payment records read in one pass give exactly the registries that binding each whole payment
// record, registry included, gives.
TEST(RecordMappers, OnePassRegistriesEqualWholeRecordBinding) {
    // The first way is a full reading run, which fills the payment list of the reader's report.
    reading_test::Reader reader;
    const std::string document = reading_test::fixture("valid-report.xml");
    reader.run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01, document, "p", "f");
    const auto report = reader.read();
    std::vector<std::vector<mirt::report::records::DsvRegistryDto>> expected;
    // The second way binds one whole payment record at a time at the given element path. The
    // callback gets a void pointer, and the cast in it is right only while it names the type whose
    // kClass is passed here.
    mirt::formats::streamBlocks(document, {{"ЭДКДЛ", "ЕФС-1", "СЗВ", "ДСВ"}, &EDKDL::EFS1::SZV::DSV::kClass},
                                [&](void* record) {
                                    const auto& dsv = *static_cast<const EDKDL::EFS1::SZV::DSV*>(record);
                                    std::vector<mirt::report::records::DsvRegistryDto> rows;
                                    // The registry is dereferenced without a test, so each payment
                                    // record of the fixture has to carry one.
                                    for (const auto& zl : dsv.reestrDSV->zl)
                                        rows.push_back(*mirt::formats::toDsvRegistryDto(&zl));
                                    expected.push_back(std::move(rows));
                                });
    ASSERT_EQ(report->dsvList.size(), expected.size());
    // Comparing by index checks the order of the records too, and an absent registry would not
    // equal even an empty list of rows.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report->dsvList[i].dsvRegistry, expected[i]);
}

}  // namespace

namespace {

// Contributions records as in 2022-09-22: "НаНачало" for the beginning of the period,
// "Льгота60" for the benefit, counts of any size.
struct Sums2022 {
    std::optional<mirt::values::Decimal> vsegoSNachala, naNachalo, pervyjMesyac, vtorojMesyac, tretijMesyac;
};
struct Rssv2022 {
    std::optional<bool> lgota60;
};

// atBegin chooses its source member by the record's type: naNachalo in the 2022 shape, naKonec in
// the 2026 one. Both end up in the same field of the report, as paymentAmountAtBegin shows with
// 1500.00.
TEST(RecordMappers, ContributionsDifferencesOfTheVersions) {
    using mirt::values::Decimal;
    Sums2022 sums;
    sums.naNachalo = Decimal::parse("10.50");
    EXPECT_EQ(mirt::formats::atBegin(sums), Decimal::parse("10.50"));
    efs1::kdl::types::_2026_01_01::TipSummyZaPeriody sums26;
    sums26.naKonec = Decimal::parse("7");
    EXPECT_EQ(mirt::formats::atBegin(sums26), Decimal::parse("7"));
    EXPECT_EQ(mirt::formats::benefitOf(Rssv2022{true}), true);
    // An absent benefit flag reads as false, not as absent.
    EXPECT_EQ(mirt::formats::benefitOf(Rssv2022{}), false);
    // Counts are held at the 32-bit limit here as well, not wrapped.
    EXPECT_EQ(mirt::formats::toInt32Count(std::optional<Decimal>(Decimal::parse("4294967297"))), 2147483647);

    EDKDL::EFS1::OSS section;
    section.rpo.emplace().obshhChisl = 12;
    section.period.emplace().god = "2025";
    section.rssv.emplace().summaVyplIn.emplace().naKonec = Decimal::parse("1500.00");
    const auto dto = mirt::formats::toOssDto<V2026>(section);
    EXPECT_EQ(dto.rpoTotalNumber, 12);
    EXPECT_EQ(dto.periodYear, 2025);
    EXPECT_EQ(dto.paymentAmountAtBegin, Decimal::parse("1500.00"));
    EXPECT_EQ(dto.benefit, false);
    EXPECT_FALSE(dto.recordList) << "no ИсчСтрахВзнос";
    EXPECT_FALSE(dto.baseVedList) << "no ОблБаза";
    EXPECT_FALSE(dto.baseCalculatingInformation);
}

}  // namespace

namespace {

// A pay unit as in 2022-09-22: no "РабНеВклРасчЧисл".
struct Unit2022 {
    // The nested types are borrowed from the 2026 schema, so the unit differs from it in its own
    // members and not in theirs.
    std::optional<efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie> zvanie;
    std::optional<common::ut::_2025_01_01::TipVremennojPeriod> period;
    std::optional<efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::StrukturnoePodrazdelenie>
        strukturnoePodrazdelenie;
    std::optional<std::string> kodDolzhnosti, kodKKP;
    std::vector<efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::SoUZ> soUZ;
    std::optional<efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Dogovor> dogovor;
    std::optional<efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Kvalifikaciya> kvalifikaciya;
};

// A list whose parent element is missing is absent, while one whose parent is there but has no
// entries is empty. Hence specHoursList is empty with a qualification and absent without, and
// soUzList, which hangs directly on the unit, is empty.
TEST(RecordMappers, PayUnitDifferencesOfTheVersions) {
    EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP u26;
    u26.rabNeVklRaschChisl = true;
    u26.kvalifikaciya.emplace();
    const auto d26 = mirt::formats::toUzIZpDto(u26);
    EXPECT_EQ(d26.rabNeVklRaschChisl, true);
    EXPECT_TRUE(d26.specHoursList && d26.specHoursList->empty());
    EXPECT_FALSE(d26.contractType) << "no Договор";
    const auto d22 = mirt::formats::toUzIZpDto(Unit2022{});
    // A type without the member gives false, so the report's field is set for both versions.
    EXPECT_EQ(d22.rabNeVklRaschChisl, false);
    EXPECT_FALSE(d22.specHoursList) << "no Квалификация";
    EXPECT_TRUE(d22.soUzList && d22.soUzList->empty());
}

}  // namespace
