// The differences of the AF-2 mappers ("ЭДЗМТ" 2024-01-01): the payment record that keeps its
// registry rows and the precision test of "ОсновнойВЭД/База/НаКонец/Всего". Driven over records
// of the same shape with traits that switch the differences on and off.

#include "values/XsdDocumentException.h"
#include "formats/Efs1MapperFamily.h"
#include "formats/OssMapperFamily.h"
#include "xsdgen/efs1/kdl/_2026_01_01.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mirt::values::Decimal;
using EDKDL = efs1::kdl::_2026_01_01::EDKDL;
using Oss = EDKDL::EFS1::OSS;
using OblBaza = Oss::RSSV::OblBaza;

// Names neither of the two optional flags that Af2 adds, so the mappers have to compile with
// traits that leave them out and treat a missing flag as switched off.
struct Plain {
    static constexpr bool kAvailableForPrinting = true;
    static constexpr bool kAf2Format = false;
};
// Sets both optional flags, so one instantiation shows the registry rows and the precision test
// together.
struct Af2 {
    static constexpr bool kAvailableForPrinting = false;
    static constexpr bool kAf2Format = true;
    static constexpr bool kRegistryInPaymentRecord = true;
    static constexpr bool kBaseAtBeginPrecisionTest = true;
};

// Compared whole with what() below. The blocks are named from the innermost outwards, and
// "НаКонец" does not appear although the tested value lies in it.
constexpr const char* kTooLong =
    "Значение элемента \"Всего\" блока \"База\" блока \"ОсновнойВЭД\" блока \"ОблБаза\" блока \"РССВ\" блока "
    "\"ОСС\" превышает допустимое значение.";

// The digits counted are those of the number without its point, sign and leading zeros. Zeros
// after the point do count: 1000.00 is 100000 unscaled, six digits, and 007.10 is 710, three
// digits. Zero has one digit at whatever scale.
TEST(Af2MapperDifferences, UnscaledDigits) {
    struct Case {
        const char* value;
        int digits;
    } cases[] = {{"0.05", 1},
                 {"0.00", 1},
                 {"0", 1},
                 {"1000.00", 6},
                 {"-1000.00", 6},
                 {"12345678901234.56", 16},
                 {"1234567890123.45", 15},
                 {"1234567890123.456", 16},
                 {"007.10", 3}};
    for (const Case& c : cases) EXPECT_EQ(mirt::formats::unscaledDigits(Decimal::parse(c.value)), c.digits) << c.value;
}

// The SNILS is stored exactly as given, so a caller can choose its punctuation and leave the
// normalising to the mapper.
EDKDL::EFS1::SZV::DSV::ReestrDSV::ZL registryPerson(const char* surname, const char* snils, const char* amount) {
    EDKDL::EFS1::SZV::DSV::ReestrDSV::ZL p;
    p.fio.emplace();
    p.fio->familiya = surname;
    p.fio->imya = "Иван";
    p.snils = snils;
    p.summaDSVRabotnika = Decimal::parse(amount);
    return p;
}

TEST(Af2MapperDifferences, PaymentRecordKeepsItsRegistryRowsInAf2Only) {
    EDKDL::EFS1::SZV::DSV dsv;
    dsv.nomerReestra = 4;
    dsv.reestrDSV.emplace();
    // The three rows spell the SNILS with dashes, with no separators and with spaces. Their order
    // matters too, since the mapped rows are compared by index.
    dsv.reestrDSV->zl = {registryPerson("Петров", "112-233-445 95", "10.00"),
                         registryPerson("Сидоров", "12345678901", "20.50"),
                         registryPerson("Орлов", "987 654 321 00", "0.01")};

    // The source record holds three rows here, so the missing registry comes from the traits and
    // not from empty input.
    const auto plain = mirt::formats::toDsvDto<Plain>(&dsv, 2);
    EXPECT_FALSE(plain.dsvRegistry);
    EXPECT_EQ(plain.position, 2);

    const auto af2 = mirt::formats::toDsvDto<Af2>(&dsv, 2);
    ASSERT_TRUE(af2.dsvRegistry);
    ASSERT_EQ(af2.dsvRegistry->size(), 3u);
    const char* surnames[] = {"Петров", "Сидоров", "Орлов"};
    const char* snils[] = {"11223344595", "12345678901", "98765432100"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*af2.dsvRegistry)[i].dsvPersonSurname, surnames[i]);
        EXPECT_EQ((*af2.dsvRegistry)[i].dsvPersonSnils, snils[i]);
        // Comparing the whole row with the separate registry mapper also covers what the two
        // checks above leave out, such as the amount.
        EXPECT_EQ((*af2.dsvRegistry)[i], *mirt::formats::toDsvRegistryDto(&dsv.reestrDSV->zl[i]));
    }
    EXPECT_EQ(af2.registryNumber, 4);

    // A record without a registry block gives no row list at all, not an empty one. A null record
    // still gives a DTO that keeps the position and is marked valid.
    EDKDL::EFS1::SZV::DSV withoutRegistry;
    EXPECT_FALSE(mirt::formats::toDsvDto<Af2>(&withoutRegistry, 1).dsvRegistry);
    const auto absent = mirt::formats::toDsvDto<Af2>(static_cast<const EDKDL::EFS1::SZV::DSV*>(nullptr), 5);
    EXPECT_FALSE(absent.dsvRegistry);
    EXPECT_EQ(absent.position, 5);
    EXPECT_EQ(absent.isValid, true);
}

// Fills "НаКонец/Всего" alone. The mapped DTO calls this value baseAtBeginTotal, because the end
// of the previous period is where the new one begins.
OblBaza::SKE::Baza baseWithCarryOver(const char* total) {
    OblBaza::SKE::Baza b;
    b.naKonec.emplace();
    b.naKonec->vsego = Decimal::parse(total);
    return b;
}

// A section with one main activity and one unit and the total, each carrying `total` at the end of
// the previous period; `where` says which of the three carries `large` instead.
Oss section(const char* large, const char* where) {
    const char* usual = "100.00";
    Oss s;
    s.rssv.emplace();
    s.rssv->oblBaza.emplace();
    OblBaza& base = *s.rssv->oblBaza;
    base.vsego.emplace();
    base.vsego->baza = baseWithCarryOver(std::string(where) == "total" ? large : usual);
    OblBaza::OsnovnojVED ved;
    ved.baza = baseWithCarryOver(std::string(where) == "activity" ? large : usual);
    // Set in each section, so a precision test that reached this column would make even the
    // passing cases throw.
    ved.baza->naKonec->summaInv = Decimal::parse("99999999999999999.99");  // no test on the other column
    base.osnovnojVED.push_back(ved);
    OblBaza::SKE unit;
    unit.baza = baseWithCarryOver(std::string(where) == "unit" ? large : usual);
    base.ske.push_back(unit);
    return s;
}

TEST(Af2MapperDifferences, PrecisionTestOfTheMainActivityCarryOver) {
    struct Case {
        const char* name;
        const char* value;
        const char* where;
        // The limit is 15 unscaled digits, wherever the point stands: 1234567890123.45 has 15 and
        // passes, while 1234567890123.456 has 16 and fails with the same 13 digits before the
        // point.
        bool fails;  // in AF-2
    } cases[] = {
        {"FifteenDigitsPass", "1234567890123.45", "activity", false},
        {"FourteenBeforeThePointFail", "12345678901234.56", "activity", true},
        {"ThreeAfterThePointFail", "1234567890123.456", "activity", true},
        {"ZeroPasses", "0.00", "activity", false},
        {"NegativeFifteenDigitsPass", "-1234567890123.45", "activity", false},
        {"UnitNotTested", "12345678901234.56", "unit", false},
        {"TotalNotTested", "12345678901234.56", "total", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Oss s = section(c.value, c.where);
        const auto plain = mirt::formats::toOssDto<Plain>(s);  // no test in the other versions
        ASSERT_EQ(plain.baseVedList->size(), 1u);
        if (c.fails) {
            try {
                mirt::formats::toOssDto<Af2>(s);
                // Reached when the mapping returns normally. An exception of another type is not
                // caught here and fails the test by itself.
                ADD_FAILURE() << "no failure";
            } catch (const mirt::values::XsdDocumentException& e) {
                EXPECT_STREQ(e.what(), kTooLong);
            }
            // Without the test the overlong value passes through the mapping unchanged.
            EXPECT_EQ(plain.baseVedList->front().baseCalculatingInformation->baseAtBeginTotal, Decimal::parse(c.value));
            // Needed because the mapping below runs outside the try block and would throw again
            // for this section.
            continue;
        }
        const auto af2 = mirt::formats::toOssDto<Af2>(s);
        // For a passing value the two traits must give equal DTOs in full, so the test may reject
        // a value but not alter one.
        EXPECT_EQ(af2, plain);
        if (std::string(c.where) == "activity") {
            EXPECT_EQ(af2.baseVedList->front().baseCalculatingInformation->baseAtBeginTotal, Decimal::parse(c.value));
        }
    }
}

// The activity loses its whole "База" block. The mapper still makes the calculating information,
// with the carry-over total absent, and the precision test must not read a value that is not
// there.
TEST(Af2MapperDifferences, PrecisionTestLeavesAnActivityWithoutCarryOverAlone) {
    Oss s = section("1.00", "activity");
    s.rssv->oblBaza->osnovnojVED.front().baza.reset();
    const auto af2 = mirt::formats::toOssDto<Af2>(s);
    ASSERT_TRUE(af2.baseVedList->front().baseCalculatingInformation);
    EXPECT_FALSE(af2.baseVedList->front().baseCalculatingInformation->baseAtBeginTotal);
}

}  // namespace
