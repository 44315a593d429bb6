/*
 * Checks that the code tables turn texts and numbers into the right constants and list those
 * constants in a fixed order. Text look-ups run as rows of table, code and expected result: one
 * dispatcher picks the table by a short key and folds the possible outcomes, a constant, nothing
 * or an exception, into one comparable string. Number look-ups and the listings of all constants
 * are checked directly, without the dispatcher.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/OutType.h"
#include "model/Efs1Codes.h"
#include "model/StajCodes.h"
#include "model/SzvTdCodes.h"

namespace {

using namespace mirt::model;
using namespace mirt::model;
using namespace mirt::model;

// The constant name a lookup gives, "-" for nothing, or the failure text.
template <class T>
std::string nameOf(const std::function<std::optional<T>()>& lookup) {
    try {
        auto r = lookup();
        return r ? std::string(r->name()) : "-";
    } catch (const std::exception& e) {
        // The leading "!" keeps a failure apart from a constant's name, so a row can demand an
        // exception together with its exact text.
        return std::string("!") + e.what();
    }
}

struct Row {
    const char* table;
    // Absent and empty are different inputs: for "Vl" an absent code gives nothing, while an empty
    // one throws.
    std::optional<std::string> code;
    std::string expected;
};

std::string lookup(const Row& r) {
    // The view points into the row's own string, so the row has to outlive the look-up. It does,
    // because nameOf runs the lambda before this function returns.
    std::optional<std::string_view> c = r.code ? std::optional<std::string_view>(*r.code) : std::nullopt;
    const std::string t = r.table;
    // The type is spelled out because a template parameter inside std::function cannot be deduced
    // from a lambda.
    if (t == "Out") return nameOf<OutType>([&] { return OutType::getOutTypeByString(c); });
    if (t == "Tu") return nameOf<BasisTuType>([&] { return BasisTuType::getBasisTuTypeByString(c); });
    if (t == "Is") return nameOf<GroundIsType>([&] { return GroundIsType::getByString(c); });
    if (t == "Add") return nameOf<AdditionalIsType>([&] { return AdditionalIsType::getByCode(c); });
    if (t == "Vl") return nameOf<VlForDnpType>([&] { return VlForDnpType::getByStringCode(c); });
    if (t == "Kpp") return nameOf<KppTypeEfs>([&] { return KppTypeEfs::getKppType(c); });
    if (t == "Souz") return nameOf<SouzTypeEfs>([&] { return SouzTypeEfs::getSouzEfs(c); });
    if (t == "Hours")
        return nameOf<SpecialWorkingHoursTypeEfs>([&] { return SpecialWorkingHoursTypeEfs::getByCode(c); });
    if (t == "Degree")
        return nameOf<AcademicDegreeTypeEfs>([&] { return AcademicDegreeTypeEfs::getAcademicDegreeType(c); });
    // A misspelt table key ends here, and "?" matches no expected value, so the row fails instead
    // of passing unnoticed.
    return "?";
}

TEST(CodeTables, TextLookupsCompareExactly) {
    // Near misses pin the exact comparison: other case, spaces at either end, a Latin letter in
    // place of a Cyrillic one, a leading zero. "Add" and "Vl" throw on an unknown text where the
    // other tables give nothing. The message for " ДЕТИ" has two spaces after the dash, because
    // the code is quoted untrimmed.
    const Row rows[] = {
        {"Out", "27-1", "CODE_27_1"},
        {"Out", "ЗП12А", "ZP12A"},
        {"Out", "зп12а", "-"},
        {"Out", " 27-1", "-"},
        {"Out", "27-1 ", "-"},
        {"Out", "ЗП12A", "-"},  // Latin A
        {"Out", "", "-"},
        {"Out", std::nullopt, "-"},
        {"Out", "27-15", "CODE_27_15"},
        {"Tu", "РКСМ", "RKSM"},
        {"Tu", "МКС-РКСР", "MKS_RKSR"},
        {"Tu", "", "-"},
        {"Tu", "ркс", "-"},
        {"Is", "БЕЗР", "-"},
        {"Is", "ВИРУС", "VIRUS"},
        {"Add", "ОБЩЕСТ", "OBSCHEST"},
        {"Add", "", "-"},
        {"Add", std::nullopt, "-"},
        {"Add", " ДЕТИ", "!Не найдено значения для енама AdditionalIsType -  ДЕТИ"},
        {"Vl", "27-ПДДО", "CODE_27_PDDO"},
        {"Vl", std::nullopt, "-"},
        {"Vl", "", "!Неизвестный тип для VlForDnpType: "},
        {"Vl", "27-пд", "!Неизвестный тип для VlForDnpType: 27-пд"},
        {"Kpp", "600", "CODE_600"},
        {"Kpp", "0600", "-"},
        {"Kpp", "600.0", "-"},
        {"Kpp", " 101", "-"},
        {"Souz", "0", "CODE_0"},
        {"Souz", "", "-"},
        {"Hours", "0", "NONE"},
        {"Hours", "КЧДЧ", "KCHDC"},
        {"Hours", "", "-"},
        {"Degree", "КН", "KN"},
        {"Degree", "KN", "-"},
        {"Degree", "кн", "-"},
    };
    // Printing "<absent>" tells a missing code from an empty one in the failure output.
    for (const auto& r : rows) EXPECT_EQ(lookup(r), r.expected) << r.table << " " << r.code.value_or("<absent>");
}

TEST(CodeTables, NumberLookupsAndDeclarationOrder) {
    EXPECT_EQ(ContractTermTypeEfs::getByValue(3), std::nullopt);
    EXPECT_EQ(ContractTypeEfs::getByValue(0), std::nullopt);
    EXPECT_EQ(ContractTypeEfs::getByValue(2), ContractTypeEfs::PART_TIME_INTERNAL_JOB);
    EXPECT_EQ(SZPGosTypeEfs::getByIntegerValue(4), std::nullopt);
    EXPECT_EQ(SZPGosTypeEfs::getByIntegerValue(std::nullopt), std::nullopt);
    EXPECT_EQ(SZPGosTypeEfs::getByIntegerValue(3)->description(), "отменяющая");

    auto statuses = StatementStatusTypeEfsTd::values();
    // Fatal on a wrong size, so the indexing below stays within the list.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], StatementStatusTypeEfsTd::SUBMITTED);
    EXPECT_EQ(statuses[0].value(), 1);
    EXPECT_EQ(statuses[1].description(), "отменено");

    EXPECT_EQ(mirt::model::InformationTdType::findByValue(4)->description(), "УСТАНОВЛЕНИЕ");
    EXPECT_EQ(mirt::model::InformationTdType::findByValue(6)->description(),
              "ЗАПРЕТ ЗАНИМАТЬ ДОЛЖНОСТЬ (ВИД ДЕЯТЕЛЬНОСТИ)");
    EXPECT_EQ(mirt::model::InformationTdType::findByValue(11), std::nullopt);

    auto outs = OutType::values();
    EXPECT_EQ(outs.size(), 79u);
    // The index counts from zero, so this pins the 23rd constant; inserting one before it shifts
    // the position and fails here.
    EXPECT_EQ(outs[22].code(), "28-ОС");
    // Emptying the caller's list must leave the table whole, so the next call still has to give
    // 79.
    outs.clear();
    EXPECT_EQ(OutType::values().size(), 79u);
    EXPECT_EQ(OutType(OutType::ZP12A).name(), "ZP12A");

    EXPECT_EQ(BasisTuType::values().size(), 13u);
    EXPECT_EQ(GroundIsType::values().size(), 6u);
    EXPECT_EQ(AdditionalIsType::values().size(), 33u);
    EXPECT_EQ(VlForDnpType::values().size(), 54u);
    auto kpp = KppTypeEfs::values();
    EXPECT_EQ(kpp.size(), 38u);
    // Together with the size, the last element shows that CODE_600 closes the declaration order.
    EXPECT_EQ(kpp.back(), KppTypeEfs::CODE_600);
}

}  // namespace
