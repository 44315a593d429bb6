#include "support/BuildPaths.h"
#include "xml/Binder.h"

#include "formats/BlockStreams.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>
#include <xercesc/sax2/Attributes.hpp>

#include <fstream>
#include <sstream>

#include "xsdgen/efs1/kdl/_2026_01_01.h"
#include "xsdgen/xmldsig_.h"

namespace {

namespace kdl = efs1::kdl::_2026_01_01;
namespace types = efs1::kdl::types::_2026_01_01;
namespace ut = common::ut::_2025_01_01;

const std::string kEfs = "http://efs1.invalid/ЕФС-1/2026-01-01";
const std::string kTypes = "http://efs1.invalid/ВС/ЕФС/2026-01-01";
const std::string kUt = "http://efs1.invalid/УТ/2025-01-01";

std::string fixture(const std::string& name) {
    std::ifstream in(mirt::testing::fixturesDir() / "efs1-2026" / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> path(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

// Each block at the path of local names bound as the readers bind it, handed to onBlock as a T.
template <class T, class F>
void forEachBlock(std::string_view xml, std::vector<std::string> path, F&& onBlock) {
    xml_test::ensureXerces();
    mirt::formats::streamBlocks(xml, {std::move(path), &T::kClass},
                                [&](void* record) { onBlock(*static_cast<T*>(record)); });
}

const mirt::xml::BindOptions kRootOnly{{{kEfs, "ЗЛ"}, {kEfs, "ДСВ"}}};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Texts reach the records as UTF-8: one to four bytes a character, surrogate pairs joined,
// a surrogate without its pair written as its own code unit.
TEST(Binder, TextsAsUtf8) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", u"", ""},
        {"ascii", u"2025-01-18", "2025-01-18"},
        {"cyrillic", u"Врач-терапевт", "Врач-терапевт"},
        {"three bytes", u"№ 7 €", "№ 7 €"},
        {"surrogate pair", u"a\U0001F600b",
         "a\xF0\x9F\x98\x80"
         "b"},
        {"high surrogate at the end", std::u16string(u"a") + char16_t(0xD83D), "a\xED\xA0\xBD"},
        {"low surrogate alone", std::u16string(1, char16_t(0xDE00)) + u"a",
         "\xED\xB8\x80"
         "a"},
        {"long", std::u16string(300, u'Ж') + u"\U0001F600",
         [] {
             std::string out;
             for (int i = 0; i < 300; ++i) out += "Ж";
             return out + "\xF0\x9F\x98\x80";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::xml::toUtf8(c.text), c.utf8);
    }
}

// No attributes, for the events a test hands the binder itself.
class NoAttributes final : public XERCES_CPP_NAMESPACE::Attributes {
public:
    XMLSize_t getLength() const override { return 0; }
    const XMLCh* getURI(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getLocalName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getQName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getType(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getValue(const XMLSize_t) const override { return nullptr; }
    bool getIndex(const XMLCh* const, const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const, const XMLCh* const) const override { return -1; }
    bool getIndex(const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const) const override { return -1; }
    const XMLCh* getType(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getType(const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const) const override { return nullptr; }
};

// An element's text that reaches the binder in pieces is the text of the pieces joined, as
// toUtf8 writes it, a surrogate pair split between two pieces and a long text included; the
// element after a long text starts from nothing.
TEST(Binder, TextInPiecesIsTheWholeText) {
    struct Case {
        const char* name;
        std::vector<std::u16string> surname;  // pieces
        std::u16string name2;
    };
    const std::u16string high(1, char16_t(0xD83D)), low(1, char16_t(0xDE00));  // U+1F600
    std::u16string longText(100'000, u'Ж');
    longText.append(high).append(low).append(300, u'a');
    const std::u16string many(5000, u'Ж');  // past what a short text keeps as it comes
    const Case cases[] = {
        {"one piece", {u"Иванов"}, u"Иван"},
        {"pieces", {u"Ив", u"ан", u"ов"}, u"Иван"},
        {"pair split", {u"a", high, low, u"b"}, u"c"},
        {"high surrogate ends the text", {u"a", high}, u"c"},
        {"long text, pair split", {many, high, low, u"b"}, u"c"},
        {"long text, high surrogate at its end", {many, high}, u"c"},
        {"long, then short", {longText.substr(0, 70'000), longText.substr(70'000)}, u"Пётр"},
    };
    const std::u16string utNs = u"http://efs1.invalid/УТ/2025-01-01";
    const NoAttributes none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ut::TipFIO fio;
        mirt::xml::RecordBinder binder;
        binder.begin(ut::TipFIO::kClass, &fio);
        binder.startElement(utNs.c_str(), u"ФИО", none);
        binder.startElement(utNs.c_str(), u"Фамилия", none);
        std::u16string whole;
        for (const std::u16string& piece : c.surname) {
            binder.characters(piece.data(), piece.size());
            whole += piece;
        }
        binder.endElement();
        binder.startElement(utNs.c_str(), u"Имя", none);
        binder.characters(c.name2.data(), c.name2.size());
        binder.endElement();
        EXPECT_TRUE(binder.endElement());
        EXPECT_EQ(fio.familiya, mirt::xml::toUtf8(whole));
        EXPECT_EQ(fio.imya, mirt::xml::toUtf8(c.name2));
    }
}

// A text longer than the chunks a very long text is kept in comes out whole and in order.
TEST(Binder, VeryLongTextIsWholeAndInOrder) {
    constexpr std::size_t kPiece = 1 << 20, kPieces = 70;  // past two chunks of 33 MiB
    const std::u16string utNs = u"http://efs1.invalid/УТ/2025-01-01";
    const NoAttributes none;
    ut::TipFIO fio;
    mirt::xml::RecordBinder binder;
    binder.begin(ut::TipFIO::kClass, &fio);
    binder.startElement(utNs.c_str(), u"ФИО", none);
    binder.startElement(utNs.c_str(), u"Фамилия", none);
    std::u16string piece(kPiece, u' ');
    for (std::size_t k = 0; k < kPieces; ++k) {
        piece.front() = piece.back() = static_cast<char16_t>(u'a' + k % 26);
        binder.characters(piece.data(), piece.size());
    }
    binder.endElement();
    binder.endElement();
    ASSERT_TRUE(fio.familiya);
    const std::string& text = *fio.familiya;
    ASSERT_EQ(text.size(), kPiece * kPieces);
    for (std::size_t k = 0; k < kPieces; ++k) {
        const char letter = static_cast<char>('a' + k % 26);
        EXPECT_EQ(text[k * kPiece], letter) << k;
        EXPECT_EQ(text[(k + 1) * kPiece - 1], letter) << k;
        EXPECT_EQ(text[k * kPiece + 1], ' ') << k;
    }
}

TEST(Binder, RootWithoutPersonsAndPaymentRecords) {
    auto root = mirt::xml::bindDocument<kdl::EDKDL>(fixture("valid-report.xml"), kRootOnly);
    ASSERT_TRUE(root.efs1);
    const auto& efs1 = *root.efs1;
    ASSERT_TRUE(efs1.straxovatel);
    EXPECT_EQ(efs1.straxovatel->regNomer, "087-001-000001");
    EXPECT_EQ(efs1.straxovatel->inn, "7701234567");
    ASSERT_TRUE(efs1.szv);
    EXPECT_TRUE(efs1.szv->zl.empty());
    EXPECT_TRUE(efs1.szv->dsv.empty());
    ASSERT_TRUE(efs1.szv->dnp);
    EXPECT_EQ(efs1.szv->dnp->osnovanieDNP.size(), 2u);
    EXPECT_EQ(efs1.dataZapolneniya, mirt::values::makeDate(2026, 1, 20));
    ASSERT_TRUE(efs1.oss);
    EXPECT_EQ(efs1.oss->chislennost->srednespisochnaya, 25);
    ASSERT_TRUE(root.sluzhebnayaInformaciya);
    EXPECT_EQ(root.sluzhebnayaInformaciya->guid, "9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0");
    ASSERT_TRUE(root.sluzhebnayaInformaciya->dataVremya);
    EXPECT_EQ(root.sluzhebnayaInformaciya->dataVremya->offsetSeconds, 3 * 3600);
    ASSERT_TRUE(root.signInfo);
    EXPECT_EQ(root.signInfo->certID, "01A2B3C4D5E6");
    EXPECT_FALSE(root.signature);
}

TEST(Binder, WholeRootKeepsEverything) {
    auto root = mirt::xml::bindDocument<kdl::EDKDL>(fixture("valid-report.xml"));
    EXPECT_EQ(root.efs1->szv->zl.size(), 2u);
    EXPECT_EQ(root.efs1->szv->dsv.size(), 2u);
}

TEST(Binder, BlocksOneAtATime) {
    std::string xml = fixture("valid-report.xml");
    struct Case {
        const char* name;
        std::vector<std::string> path;
        const mirt::xml::ClassInfo* cls;
        std::size_t count;
    };
    const Case cases[] = {
        {"persons", path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ЗЛ"}), &kdl::EDKDL::EFS1::SZV::ZL::kClass, 2},
        {"payment records", path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ДСВ"}), &kdl::EDKDL::EFS1::SZV::DSV::kClass, 2},
        {"registry persons", path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ДСВ", "РеестрДСВ", "ЗЛ"}),
         &kdl::EDKDL::EFS1::SZV::DSV::ReestrDSV::ZL::kClass, 3},
        {"early-pension bases", path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ДНП", "ОснованиеДНП"}), &types::TipOsnovanieDNP::kClass,
         2},
    };
    xml_test::ensureXerces();
    for (const Case& c : cases) {
        std::size_t n = 0;
        mirt::formats::streamBlocks(xml, {c.path, c.cls}, [&](void* record) {
            EXPECT_NE(record, nullptr);
            ++n;
        });
        EXPECT_EQ(n, c.count) << c.name;
    }
}

TEST(Binder, PersonBlockContent) {
    std::vector<kdl::EDKDL::EFS1::SZV::ZL> persons;
    forEachBlock<kdl::EDKDL::EFS1::SZV::ZL>(fixture("valid-report.xml"), path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ЗЛ"}),
                                            [&](auto& p) { persons.push_back(std::move(p)); });
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].snils, "112-233-445 95");
    EXPECT_EQ(persons[0].fio->familiya, "Иванов");
    EXPECT_EQ(persons[0].dataRozhdeniya, mirt::values::makeDate(1985, 4, 12));
    EXPECT_FALSE(persons[1].inn);
    EXPECT_EQ(persons[1].dataRozhdeniyaOsobaya->mesyac, 5);
    EXPECT_FALSE(persons[1].dataRozhdeniyaOsobaya->den);

    // events and cancellations in one list, in document order
    struct Order {
        std::size_t person;
        std::vector<std::size_t> kinds;  // 0: event, 1: cancellation
    };
    const Order orders[] = {{0, {0, 1, 0}}, {1, {1, 0}}};
    for (const Order& o : orders) {
        const auto& list = persons[o.person].szvtd->td->meropriyatieOrMeropriyatieOtmenyaemoe;
        std::vector<std::size_t> kinds;
        for (const auto& item : list) kinds.push_back(item.index());
        EXPECT_EQ(kinds, o.kinds) << "person " << o.person;
    }
    const auto& dismissal = std::get<types::TipTD>(persons[0].szvtd->td->meropriyatieOrMeropriyatieOtmenyaemoe[2]);
    EXPECT_EQ(mirt::xml::value(*dismissal.osnovanieUvolneniya->kodPrichinyUvolneniya), "п3ч1с77тк");

    const auto& preferential = persons[0].szvstaZh[0].stazhevyjPeriod[0].lgotnyjStazh;
    ASSERT_EQ(preferential.size(), 2u);
    EXPECT_EQ(preferential[0].tu->osnovanie, types::TipKodTU::RKS);
    EXPECT_EQ(preferential[1].dopSvedeniyaIS, types::TipKodDopSvedeniyaIS::DLOTPUSK);
    EXPECT_EQ(preferential[0].is->vyrabotkaKalendarnaya->vseMesyacy, 6);
}

TEST(Binder, DecimalsKeepTheirScale) {
    std::vector<kdl::EDKDL::EFS1::SZV::ZL> persons;
    forEachBlock<kdl::EDKDL::EFS1::SZV::ZL>(fixture("valid-report.xml"), path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ЗЛ"}),
                                            [&](auto& p) { persons.push_back(std::move(p)); });
    const auto& pay = persons[1].szpGos[0].uZiZP[0].kvalifikaciya->svedOZarabotPlate;
    ASSERT_EQ(pay.size(), 2u);
    struct Case {
        std::size_t item;
        const char* text;
        std::int32_t scale;
    };
    for (const Case& c : {Case{0, "22500.00", 2}, Case{1, "1500", 0}}) {
        ASSERT_TRUE(pay[c.item].summa);
        EXPECT_EQ(pay[c.item].summa->toString(), c.text);
        EXPECT_EQ(pay[c.item].summa->scale(), c.scale);
    }
    EXPECT_EQ(pay[1].summa->compareTo(mirt::values::Decimal::parse("1500.00")), 0);
}

TEST(Binder, EarlyPensionContentKeepsOrderAndScope) {
    std::vector<types::TipOsnovanieDNP> bases;
    forEachBlock<types::TipOsnovanieDNP>(fixture("valid-report.xml"),
                                         path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ДНП", "ОснованиеДНП"}),
                                         [&](auto& b) { bases.push_back(std::move(b)); });
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[1].kolichestvoShtat->toString(), "1.5");
    ASSERT_EQ(bases[1].out.size(), 2u);
    const auto& content = bases[1].out[1].content;
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0].decl->localName, "КодОснованиеВЛ");
    EXPECT_EQ(content[0].decl->scope, &types::TipOsnovanieDNP::OUT::kClass);
    EXPECT_EQ(std::any_cast<std::string>(content[0].value), "27-СМ");
    EXPECT_EQ(content[1].decl, &types::ObjectFactory::_TipOsnovanieDNPOUTKodOUT_QNAME);
    EXPECT_EQ(std::any_cast<std::string>(content[1].value), "27-ПЖ");
}

TEST(Binder, TextTreatments) {
    const std::string doc = "<УТ:ФИО xmlns:УТ=\"" + kUt + "\"><УТ:Фамилия> a\tb\nc </УТ:Фамилия></УТ:ФИО>";
    std::optional<ut::TipFIO> fio;
    forEachBlock<ut::TipFIO>(doc, {"ФИО"}, [&](auto& f) { fio = f; });
    ASSERT_TRUE(fio);
    EXPECT_EQ(fio->familiya, " a b c ");  // normalised: line breaks and tabs become blanks, ends kept

    struct Case {
        const char* name;
        const char* element;
        std::string text;
        std::string expected;
    };
    // the insurer's registration number is plain text, its name normalised text
    const Case cases[] = {
        {"raw text kept", "РегНомер", "087\t001", "087\t001"},
        {"normalised text", "Наименование", "ООО\n\"Ромашка\"", "ООО \"Ромашка\""},
    };
    for (const Case& c : cases) {
        std::string xml =
            "<ВС:Стр xmlns:ВС=\"" + kTypes + "\"><ВС:" + c.element + ">" + c.text + "</ВС:" + c.element + "></ВС:Стр>";
        std::optional<types::TipStraxovatel> s;
        forEachBlock<types::TipStraxovatel>(xml, {"Стр"}, [&](auto& r) { s = r; });
        ASSERT_TRUE(s) << c.name;
        const auto& got = std::string(c.element) == "РегНомер" ? s->regNomer : s->naimenovanie;
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(Binder, OptionalCountsAbsentOrZero) {
    std::string xml = fixture("valid-report.xml");
    struct Case {
        const char* name;
        std::string xml;
        std::optional<std::int32_t> rabInv;
    };
    const Case cases[] = {
        {"as written", xml, 1},
        {"zero", replaced(xml, "<РабИнв>1</РабИнв>", "<РабИнв>0</РабИнв>"), 0},
        {"absent", replaced(xml, "<РабИнв>1</РабИнв>", ""), std::nullopt},
    };
    for (const Case& c : cases) {
        auto root = mirt::xml::bindDocument<kdl::EDKDL>(c.xml, kRootOnly);
        EXPECT_EQ(root.efs1->oss->chislennost->rabInv, c.rabInv) << c.name;
    }
    // a schema default is never applied: "ОтметкаОПрекращении" is absent here
    auto root = mirt::xml::bindDocument<kdl::EDKDL>(xml, kRootOnly);
    EXPECT_FALSE(root.efs1->oss->otmetkaOPrekrashhenii);
}

TEST(Binder, ElementInWrongNamespaceFillsNothing) {
    std::vector<kdl::EDKDL::EFS1::SZV::ZL> persons;
    forEachBlock<kdl::EDKDL::EFS1::SZV::ZL>(fixture("invalid-wrong-namespace.xml"),
                                            path({"ЭДКДЛ", "ЕФС-1", "СЗВ", "ЗЛ"}),
                                            [&](auto& p) { persons.push_back(std::move(p)); });
    ASSERT_FALSE(persons.empty());
    EXPECT_FALSE(persons[0].snils);
    EXPECT_TRUE(persons[0].fio);
}

TEST(Binder, BadInputGivesBindError) {
    std::string xml = fixture("minimal-report.xml");
    struct Case {
        const char* name;
        std::string xml;
    };
    const Case cases[] = {
        {"malformed", xml.substr(0, xml.size() / 2)},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<ЭДКДЛ xmlns=\"" +
             kEfs + "\">&e;</ЭДКДЛ>"},
        {"other root", "<ЭДЗМТ xmlns=\"" + kEfs + "\"/>"},
        {"code outside its list", replaced(fixture("valid-report.xml"), ">РКС<", ">РКЗ<")},
        {"not a date", replaced(xml, "<ДатаЗаполнения>", "<ДатаЗаполнения>x")},
        {"not a number", replaced(xml, "<НомерРеестра>", "<НомерРеестра>x")},
    };
    for (const Case& c : cases)
        EXPECT_THROW(mirt::xml::bindDocument<kdl::EDKDL>(c.xml), mirt::xml::BindError) << c.name;
}

TEST(Binder, DatesGoThroughTheDateAdapter) {
    std::string xml = fixture("minimal-report.xml");
    auto at = xml.find("<ДатаЗаполнения>") + std::string("<ДатаЗаполнения>").size();
    auto end = xml.find("</ДатаЗаполнения>");
    struct Case {
        const char* text;
        mirt::values::LocalDate expected;
    };
    const Case cases[] = {
        {" 2026-03-31 ", mirt::values::makeDate(2026, 3, 31)},
        {"2025-02-30", mirt::values::makeDate(2025, 2, 28)},
        {"2026-03-31Z", mirt::values::makeDate(2026, 3, 31)},
    };
    for (const Case& c : cases) {
        std::string doc = xml.substr(0, at) + c.text + xml.substr(end);
        auto root = mirt::xml::bindDocument<kdl::EDKDL>(doc, kRootOnly);
        EXPECT_EQ(root.efs1->dataZapolneniya, c.expected) << c.text;
    }
}

}  // namespace

namespace {

TEST(Binder, SignatureWithAttributesAndSimpleContent) {
    std::string xml = fixture("signed-report.xml");
    xml = replaced(xml, "<ds:SignatureValue>", "<ds:SignatureValue Id=\"  a  b \">");
    auto root = mirt::xml::bindDocument<kdl::EDKDL>(xml, kRootOnly);
    ASSERT_TRUE(root.signature);
    const auto& sig = *root.signature;
    ASSERT_TRUE(sig.signedInfo);
    EXPECT_EQ(sig.signedInfo->signatureMethod->algorithm,
              "urn:ietf:params:xml:ns:cpxmlsec:algorithms:gostr34102012-gostr34112012-256");
    ASSERT_EQ(sig.signedInfo->reference.size(), 1u);
    EXPECT_EQ(sig.signedInfo->reference[0].uri, "");
    const mirt::xml::Bytes deadbeef = {0xde, 0xad, 0xbe, 0xef};
    EXPECT_EQ(sig.signedInfo->reference[0].digestValue, deadbeef);
    ASSERT_TRUE(sig.signatureValue);
    EXPECT_EQ(sig.signatureValue->value, deadbeef);
    EXPECT_EQ(sig.signatureValue->id, "a b");  // xs:ID is collapsed
}

}  // namespace

#include "xml/TextForm.h"

namespace {

TEST(Binder, MixedContentKeepsTextPiecesInOrder) {
    const std::string ds = "http://www.w3.org/2000/09/xmldsig#";
    const std::string xml =
        "<ds:SignatureMethod xmlns:ds=\"" + ds +
        "\" Algorithm=\"A\">a<ds:HMACOutputLength>160</ds:HMACOutputLength>b<ds:Other/></ds:SignatureMethod>";
    std::optional<xmldsig_::SignatureMethodType> method;
    forEachBlock<xmldsig_::SignatureMethodType>(xml, {"SignatureMethod"}, [&](auto& m) { method = std::move(m); });
    ASSERT_TRUE(method);
    EXPECT_EQ(method->algorithm, "A");
    ASSERT_EQ(method->content.size(), 4u);
    EXPECT_EQ(std::any_cast<std::string>(method->content[0].value), "a");
    EXPECT_EQ(method->content[1].decl, &xmldsig_::ObjectFactory::_SignatureMethodTypeHMACOutputLength_QNAME);
    EXPECT_EQ(std::any_cast<mirt::xml::BigInteger>(method->content[1].value).toString(), "160");
    EXPECT_EQ(std::any_cast<std::string>(method->content[2].value), "b");
    EXPECT_EQ(method->content[3].localName, "Other");  // wildcard: the name is kept, the content not bound
    std::string text = mirt::xml::toString(*method);
    EXPECT_NE(text.find("content={a,<{" + ds + "}HMACOutputLength[160]>,b,<{" + ds + "}Other[<null>]>}, algorithm=A]"),
              std::string::npos)
        << text;
}

}  // namespace

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

// A caller's own SAX2 handler hands the events of each "ФИО" to the event-level binder.
class FioCollector : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    std::vector<ut::TipFIO> names;
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh*,
                      const XERCES_CPP_NAMESPACE::Attributes& attrs) override {
        if (!binder_.active() && mirt::xml::toUtf8(local) == "ФИО") {
            names.emplace_back();
            binder_.begin(ut::TipFIO::kClass, &names.back());
        }
        if (binder_.active()) binder_.startElement(uri, local, attrs);
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (binder_.active()) binder_.characters(chars, length);
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        if (binder_.active()) binder_.endElement();
    }

private:
    mirt::xml::RecordBinder binder_;
};

TEST(Binder, EventLevelBinderInACallersHandler) {
    using namespace XERCES_CPP_NAMESPACE;
    xml_test::ensureXerces();
    {
        std::string xml = fixture("valid-report.xml");
        std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        FioCollector handler;
        reader->setContentHandler(&handler);
        MemBufInputSource src(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"report", false);
        reader->parse(src);
        std::vector<std::string> surnames;
        for (const auto& n : handler.names) surnames.push_back(n.familiya.value_or("-"));
        // two persons, three registry persons, the head of the insurer
        EXPECT_EQ(surnames.size(), 6u);
        EXPECT_EQ(surnames.front(), "Иванов");
        EXPECT_EQ(surnames[1], "Петрова");
    }
}

}  // namespace
