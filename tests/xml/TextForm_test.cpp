/*
 * Pins down the text that toString produces for generated records: the qualified class name with
 * "$" between nested classes, "@" and an identity code, then the fields in brackets. The first
 * test fills records, turns them into text and compares the masked result with a literal. The
 * second leaves the code unmasked, because there the code itself is what is checked.
 */
#include "xml/TextForm.h"

#include <gtest/gtest.h>

#include <regex>

#include "xsdgen/common/ut/_2025_01_01.h"
#include "xsdgen/efs1/kdl/_2026_01_01.h"
#include "xsdgen/xmldsig_.h"

namespace {

namespace kdl = efs1::kdl::_2026_01_01;
namespace types = efs1::kdl::types::_2026_01_01;
namespace ut = common::ut::_2025_01_01;

// identity codes differ per object; they are masked here
std::string masked(const std::string& text) { return std::regex_replace(text, std::regex("@[0-9a-f]+\\["), "@#["); }

TEST(TextForm, Records) {
    types::TipLgotnyjStazh::TU tu;
    tu.osnovanie = types::TipKodTU::RKS;
    tu.koefficient = mirt::values::Decimal::parse("1.50");
    kdl::EDKDL::EFS1::OSS::Chislennost counts;
    // Zero is what the untouched counters print too, so a set 0 and an unset one read alike,
    // without the "(default)" mark that the unset rabOpas carries.
    counts.rabInv = 0;
    xmldsig_::SignatureValueType value;
    // Bytes print as signed numbers: 0x30 is 48, and 0x82 is 130, which becomes 130 - 256 = -126.
    value.value = mirt::xml::Bytes{0x30, 0x82};
    types::TipOsnovanieDNP::OUT out;
    out.content.push_back(types::ObjectFactory::createTipOsnovanieDNPOUTKodOUT(std::string("27-1")));
    ut::TipRekvizityDogovora contract;
    // The value is printed unescaped, so its own comma and space come just before the separator
    // and give "nomer=5, , naimenovanie".
    contract.nomer = "5, ";
    types::TipTD event;
    event.kodVF.emplace_back("x");
    event.kodVF.clear();  // an emptied list prints as an absent one

    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"new record", mirt::xml::toString(types::TipVyplaty{}),
         "efs1.kdl.types._2026_01_01.TipVyplaty@#[vyplRab=<null>(default), vyplInv=<null>(default)]"},
        {"enum constant and decimal", mirt::xml::toString(tu),
         "efs1.kdl.types._2026_01_01.TipLgotnyjStazh$TU@#[osnovanie=RKS, koefficient=1.50, "
         "dolyaStavki=<null>(default)]"},
        {"plain ints never default", mirt::xml::toString(counts),
         "efs1.kdl._2026_01_01.EDKDL$EFS1$OSS$Chislennost@#[srednespisochnaya=0, rabPoObSocStrax=0, rabInv=0, "
         "rabOpas=<null>(default)]"},
        {"bytes as signed numbers", mirt::xml::toString(value),
         "xmldsig_.SignatureValueType@#[value={48,-126}, id=<null>(default)]"},
        {"element values", mirt::xml::toString(out),
         "efs1.kdl.types._2026_01_01.TipOsnovanieDNP$OUT@#[content={<{http://efs1.invalid/ВС/ЕФС/"
         "2026-01-01}КодОУТ[27-1]>}]"},
        {"base first, own separator kept", mirt::xml::toString(contract),
         "common.ut._2025_01_01.TipRekvizityDogovora@#[data=<null>(default), nomer=5, , naimenovanie=<null>(default)]"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(c.text), c.expected) << c.name;
    EXPECT_NE(masked(mirt::xml::toString(event)).find("kodVF=<null>(default)"), std::string::npos);
}

TEST(TextForm, EqualRecordsDifferInIdentity) {
    types::TipVyplaty a, b;
    // Both records are empty and alive at the same time, so the identity code is the one thing
    // that can tell their texts apart.
    EXPECT_NE(mirt::xml::toString(a), mirt::xml::toString(b));
    EXPECT_EQ(mirt::xml::toString(a), mirt::xml::toString(a));
}

}  // namespace
