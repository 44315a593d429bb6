/*
 * Checks the generated enum tables and element creators of one schema version. The enum tests go
 * between constant, XML value and constant name and pin the errors for unknown text. The factory
 * test compares the declarations that created elements point to.
 */
#include <gtest/gtest.h>

#include "xsdgen/efs1/kdl/types/_2026_01_01.h"

namespace {

namespace types = efs1::kdl::types::_2026_01_01;

TEST(GeneratedEnums, EveryCodeRoundTrips) {
    const mirt::xml::EnumInfo* enums[] = {&types::kEnum_TipKodDopSvedeniyaIS,     &types::kEnum_TipKodOsnIS,
                                          &types::kEnum_TipKodPrichinyUvolneniya, &types::kEnum_TipKodTU,
                                          &types::kEnum_TipKodUchZvanie,          &types::kEnum_TipPchZvanie};
    for (const mirt::xml::EnumInfo* e : enums) {
        for (std::uint16_t i = 0; i < e->count; ++i) {
            // A value or name listed twice would fail here: the look-up gives one index for a
            // text, so it cannot match both places.
            EXPECT_EQ(mirt::xml::enumIndexOfValue(*e, e->values[i]), i) << e->name << " " << e->values[i];
            EXPECT_EQ(mirt::xml::enumIndexOfName(*e, e->names[i]), i) << e->name << " " << e->names[i];
        }
    }
    EXPECT_EQ(types::kEnum_TipKodPrichinyUvolneniya.count, 454);
    EXPECT_EQ(types::kEnum_TipPchZvanie.count, 132);
}

TEST(GeneratedEnums, ValueAndLookup) {
    EXPECT_EQ(mirt::xml::value(types::TipKodTU::RKS), "РКС");
    // The XML value and the constant's name are separate keys: "РКС" goes through fromValue, "RKS"
    // through valueOf.
    EXPECT_EQ(mirt::xml::fromValue<types::TipKodTU>("РКС"), types::TipKodTU::RKS);
    EXPECT_EQ(mirt::xml::valueOf<types::TipKodTU>("RKS"), types::TipKodTU::RKS);
    EXPECT_EQ(mirt::xml::constantName(types::TipKodUchZvanie::DC), "DC");

    struct Case {
        const char* name;
        std::string text;
    };
    // matching is exact: no trimming, no case folding; the message is the text itself
    for (const Case& c :
         {Case{"leading blank", " РКС"}, Case{"small letters", "ркс"}, Case{"trailing blank", "РКС "}}) {
        try {
            (void)mirt::xml::fromValue<types::TipKodTU>(c.text);
            // Reached only if the text was accepted.
            ADD_FAILURE() << c.name;
        } catch (const mirt::xml::EnumError& e) {
            EXPECT_EQ(std::string(e.what()), c.text) << c.name;
        }
    }
    try {
        (void)mirt::xml::valueOf<types::TipKodTU>("XX");
        ADD_FAILURE();
    } catch (const mirt::xml::EnumError& e) {
        EXPECT_STREQ(e.what(), "No enum constant efs1.kdl.types._2026_01_01.TipKodTU.XX");
    }
}

TEST(GeneratedFactory, ElementCreatorsWrapValues) {
    auto v = types::ObjectFactory::createKodPrichinyUvolneniya(types::TipKodPrichinyUvolneniya::INOE);
    // Compares addresses: the element points to the shared declaration, not to a copy of it. The
    // next lines read through decl, so a mismatch stops the test.
    ASSERT_EQ(v.decl, &types::ObjectFactory::_KodPrichinyUvolneniya_QNAME);
    EXPECT_EQ(v.decl->scope, nullptr);
    EXPECT_EQ(v.decl->kind, mirt::xml::ValueKind::Enum);
    EXPECT_EQ(std::any_cast<types::TipKodPrichinyUvolneniya>(v.value), types::TipKodPrichinyUvolneniya::INOE);
    EXPECT_FALSE(v.nil);

    auto absent = types::ObjectFactory::createTarif(std::nullopt);
    // Without a value the element still carries its declaration.
    EXPECT_EQ(absent.decl->kind, mirt::xml::ValueKind::Decimal);
    EXPECT_FALSE(absent.value.has_value());

    auto global = types::ObjectFactory::createKodOsnovanieVL(std::string("27-ГД"));
    auto scoped = types::ObjectFactory::createTipOsnovanieDNPOUTKodOsnovanieVL(std::string("27-ГД"));
    // Name and kind are equal, so it is the scope that tells the local element from the global
    // one.
    EXPECT_EQ(global.decl->localName, scoped.decl->localName);
    EXPECT_EQ(global.decl->kind, scoped.decl->kind);
    EXPECT_EQ(scoped.decl->scope, &types::TipOsnovanieDNP::OUT::kClass);
}

}  // namespace
