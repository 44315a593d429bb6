/*
 * Checks how schema names and enumeration values, mostly Cyrillic, become C++ identifiers in Latin
 * letters. Two tables pair each input with its exact expected spelling: one drives className and
 * propertyName from the same name, the other constantName.
 */
#include "xsdbind/Naming.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaNaming, ClassAndPropertyNames) {
    struct Case {
        const char* xml;
        // Hyphens and underscores vanish and the case of each letter is kept; a letter spelt with
        // several gets one capital (Ж is Zh), and ъ yields nothing.
        const char* cls;
        // The class name with its leading run of capitals lowered, except the last one where a
        // small letter follows: UZiZP gives uZiZP, SZVSTAZh gives szvstaZh, but EFS1 gives efs1.
        const char* property;
    };
    const Case cases[] = {
        {"ТипСлужебнаяИнформация", "TipSluzhebnayaInformaciya", "tipSluzhebnayaInformaciya"},
        {"ТипСлужебнаяИнформацияВС", "TipSluzhebnayaInformaciyaVS", "tipSluzhebnayaInformaciyaVS"},
        {"СЗВ-СТАЖ", "SZVSTAZh", "szvstaZh"},
        {"ЕФС-1", "EFS1", "efs1"},
        {"ЗЛ", "ZL", "zl"},
        {"УЗиЗП", "UZiZP", "uZiZP"},
        {"ДатаВремя", "DataVremya", "dataVremya"},
        {"ВОтветНа", "VOtvetNa", "vOtvetNa"},
        {"GUID", "GUID", "guid"},
        {"КодЕГРЮЛ", "KodEGRYuL", "kodEGRYuL"},
        {"ТипАдресРФ_ПМЖ", "TipAdresRFPMZh", "tipAdresRFPMZh"},
        {"ТипПредставительФЛ-ЮЛ", "TipPredstavitelFLYuL", "tipPredstavitelFLYuL"},
        {"SignedInfo", "SignedInfo", "signedInfo"},
        {"URI", "URI", "uri"},
        {"БИКбанка", "BIKbanka", "biKbanka"},
        {"ИсточникДанных", "IstochnikDannyx", "istochnikDannyx"},
        {"CertID", "CertID", "certID"},
        {"ОтметкаОПрекращении", "OtmetkaOPrekrashhenii", "otmetkaOPrekrashhenii"},
        {"ТипСубъектРФ", "TipSubektRF", "tipSubektRF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xsdbind::className(c.xml), c.cls) << c.xml;
        EXPECT_EQ(xsdbind::propertyName(c.xml), c.property) << c.xml;
    }
}

TEST(SchemaNaming, ConstantNames) {
    struct Case {
        const char* value;
        // An underscore replaces a hyphen, dot or space, and parts letters from digits and a small
        // letter from a capital after it: пЖч1 splits as п, Жч, 1 into P_ZHCH_1.
        const char* constant;
    };
    const Case cases[] = {
        {"РКС", "RKS"},
        {"МКС-РКСР", "MKS_RKSR"},
        {"Ч31", "CH_31"},
        {"УИК104", "UIK_104"},
        {"ЧЭС", "CHES"},
        {"ч1.1с33фз79", "CH_1_1_S_33_FZ_79"},
        {"пЖч1с43фз2202-1", "P_ZHCH_1_S_43_FZ_2202_1"},
        {"ппАп3ч1с37фз79", "PP_AP_3_CH_1_S_37_FZ_79"},
        {"Янв", "YANV"},
        {"ВИД НА ЖИТЕЛЬ", "VID_NA_ZHITEL"},
        {"п10ч2с84фз197", "P_10_CH_2_S_84_FZ_197"},
        {"ппВп3с51фз53", "PP_VP_3_S_51_FZ_53"},
        {"п13.1ч1с81тк", "P_13_1_CH_1_S_81_TK"},
        {"ПАСПОРТ МОРЯКА", "PASPORT_MORYAKA"},
        {"ЗРСЕЛЬХОЗСУБ", "ZRSELXOZSUB"},
        {"Мрт", "MRT"},
        {"Л", "L"},
        {"ЧАЭС", "CHAES"},
    };
    // The streamed value tells which row failed, as the loop runs on past a mismatch.
    for (const Case& c : cases) EXPECT_EQ(xsdbind::constantName(c.value), c.constant) << c.value;
}

}  // namespace
