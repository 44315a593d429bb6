#include "xml/ReportInput.h"

#include "values/Utf16.h"
#include "xml/XercesTestRuntime.h"
#include "xml/ReportPasses.h"
#include "xml/XercesText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using mirt::values::validUtf8ToUtf16le;

// The parser's own decoding of UTF-8 text.
std::u16string decodedByXerces(const std::string& utf8) {
    xml_test::ensureXerces();
    xercesc::XMLTransService::Codes code;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(xercesc::XMLRecognizer::UTF_8, code, 64));
    std::u16string out(utf8.size() + 1, u'\0');
    std::vector<unsigned char> sizes(out.size());
    XMLSize_t eaten = 0;
    const XMLSize_t n =
        transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(utf8.data()), utf8.size(),
                                  reinterpret_cast<XMLCh*>(out.data()), out.size(), eaten, sizes.data());
    EXPECT_EQ(eaten, utf8.size());
    out.resize(n);
    return out;
}

// Ours, `room` output bytes a call.
std::u16string decodedHere(const std::string& utf8, std::size_t room) {
    std::u16string out;
    std::string_view rest = utf8;
    std::vector<std::byte> buffer(room);
    while (!rest.empty()) {
        std::size_t consumed = 0;
        const std::size_t written = validUtf8ToUtf16le(rest, buffer.data(), buffer.size(), consumed);
        if (consumed == 0) break;
        for (std::size_t i = 0; i + 1 < written; i += 2)
            out.push_back(static_cast<char16_t>(std::to_integer<unsigned>(buffer[i]) |
                                                (std::to_integer<unsigned>(buffer[i + 1]) << 8)));
        rest.remove_prefix(consumed);
    }
    return out;
}

TEST(ReportInput, DecodesAsTheParserDoesWhateverTheRoom) {
    const std::vector<std::string> texts = {
        "",
        "plain ASCII <a b=\"1\">text</a>\r\n\t",
        "<ЭДКДЛ><ЗЛ><ФИО><Фамилия>Иванов</Фамилия></ФИО></ЗЛ></ЭДКДЛ>",
        "€ ₽ ‰ \xEF\xBF\xBD \xEE\x80\x80 three-byte signs",
        "\xF0\x9F\x98\x80 a smiley and \xF4\x8F\xBF\xBF the last code point",
        "mixed: Ñ ж 中 \xF0\x90\x8D\x88 end",
    };
    for (const auto& text : texts) {
        const std::u16string expected = decodedByXerces(text);
        for (std::size_t room : {4u, 5u, 6u, 64u, 4096u})
            EXPECT_EQ(decodedHere(text, room), expected) << text << " / " << room;
    }
}

// The conversion as plainly as it can be put: whole characters while their units fit the room.
struct Converted {
    std::vector<std::byte> bytes;
    std::size_t consumed = 0;
};

Converted plainConversion(std::string_view utf8, std::size_t room) {
    Converted result;
    room &= ~std::size_t{1};
    while (result.consumed < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[result.consumed]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = code << 6 | (static_cast<unsigned char>(utf8[result.consumed + i]) & 0x3Fu);
        std::vector<char32_t> units = {code};
        if (code >= 0x10000) units = {0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF)};
        if (result.bytes.size() + 2 * units.size() > room) break;
        for (const char32_t unit : units) {
            result.bytes.push_back(static_cast<std::byte>(unit & 0xFF));
            result.bytes.push_back(static_cast<std::byte>(unit >> 8));
        }
        result.consumed += length;
    }
    return result;
}

using Conversion = std::size_t (*)(std::string_view, std::byte*, std::size_t, std::size_t&);

// One call of a conversion way, checked against the plain one, the room fenced by a guard that
// must stay untouched.
void expectAsPlain(Conversion convert, const std::string& text, std::size_t room) {
    constexpr std::size_t kGuard = 64;
    constexpr auto kUntouched = std::byte{0xA5};
    std::vector<std::byte> buffer(room + kGuard, kUntouched);
    const std::vector<char> exact(text.begin(), text.end());  // no byte past the text to read unseen
    std::size_t consumed = 12345;
    const std::size_t written = convert({exact.data(), exact.size()}, buffer.data(), room, consumed);
    const Converted expected = plainConversion(text, room);
    ASSERT_EQ(consumed, expected.consumed) << "room " << room << ": " << text;
    ASSERT_EQ(written, expected.bytes.size()) << "room " << room << ": " << text;
    ASSERT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(), buffer.begin()))
        << "room " << room << ": " << text;
    ASSERT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(room), buffer.end(),
                            [&](std::byte b) { return b == kUntouched; }))
        << "wrote past the room " << room << ": " << text;
}

// The texts the conversion meets, and its edges: ASCII, Cyrillic, a report's mix, wider
// sequences; each behind every count of ASCII bytes from 0 to 33, so that each character
// crosses every offset of a 16-byte block; every length up to 70 of the report's mix; a long
// text of every width.
std::vector<std::string> conversionTexts() {
    const std::vector<std::string> patterns = {
        "plain ASCII <a b=\"1\">text</a>\r\n\t and more ASCII to pass a block or two",
        "ЭДКДЛЗЛФИОФамилияИвановИмяИванОтчествоИвановичСНИЛСзаработокЁёЪъЯяАаПпРр",
        "    <ЗЛ Номер=\"17\">\r\n      <Фамилия>ИВАНОВ</Фамилия>\r\n      <Сумма>12345.67</Сумма>\r\n",
        "Сумма € 100 ₽ ‰ и \xEF\xBF\xBD中文字 \xEE\x80\x80 three-byte signs among Кириллица",
        "\xF0\x9F\x98\x80ж\xF0\x9F\x98\x80"
        "a\xF4\x8F\xBF\xBFжжжжжжжжжжжжжжжж\xF0\x90\x8D\x88 end",
    };
    std::vector<std::string> texts = {""};
    for (const auto& pattern : patterns)
        for (std::size_t ascii = 0; ascii <= 33; ++ascii) texts.push_back(std::string(ascii, 'x') + pattern);
    const std::string mix = patterns[2] + patterns[2] + patterns[3];
    for (std::size_t length = 1; length <= 70; ++length) {
        std::size_t end = length;
        while ((static_cast<unsigned char>(mix[end]) & 0xC0) == 0x80) ++end;  // whole characters only
        texts.push_back(mix.substr(0, end));
    }
    std::mt19937 random(7);
    const std::vector<std::string> characters = {"a", " ", "\n", "ж", "Ё", "ѣ", "€", "中", "\xF0\x9F\x98\x80"};
    std::discrete_distribution<std::size_t> pick({30, 10, 5, 40, 5, 2, 3, 2, 3});
    std::string text;
    while (text.size() < 5000) text += characters[pick(random)];
    texts.push_back(text);
    return texts;
}

TEST(ReportInput, EveryWayConvertsAsThePlainConversionInAnyRoom) {
    std::vector<std::pair<const char*, Conversion>> ways = {{"scalar", mirt::values::detail::validUtf8ToUtf16leScalar}};
    if (mirt::values::detail::hasVectorUtf8ToUtf16le())
        ways.emplace_back("vector", mirt::values::detail::validUtf8ToUtf16leVector);
    else
        std::cout << "[ NOTE     ] no vector conversion on this processor\n";
    ways.emplace_back("chosen", validUtf8ToUtf16le);
    const std::vector<std::string> texts = conversionTexts();
    for (const auto& [name, convert] : ways) {
        SCOPED_TRACE(name);
        for (const auto& text : texts) {
            // every room that cuts the text's first blocks, then more than it needs
            for (std::size_t room = 0; room <= 80; ++room) expectAsPlain(convert, text, room);
            expectAsPlain(convert, text, 2 * text.size() + 2);
        }
        // the long text through a room that ends at every other place
        for (std::size_t room = 1000; room <= 1040; ++room) expectAsPlain(convert, texts.back(), room);
    }
}

// What a non-validating parse reports: the local names in order, or the first fatal error.
class Outline final : public xercesc::DefaultHandler {
public:
    std::string text;
    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        text += '<';  // one piece at a time: "<" + string warns falsely (-Wrestrict) with GCC 12
        text += mirt::xml::toUtf8(local);
        text += '>';
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override { text += mirt::xml::toUtf8(chars, length); }
    void fatalError(const xercesc::SAXParseException& e) override {
        text += " error at " + std::to_string(e.getLineNumber()) + ":" + std::to_string(e.getColumnNumber()) + " " +
                mirt::xml::toUtf8(e.getMessage());
        throw e;
    }
};

std::string outline(const xercesc::InputSource& source) {
    xml_test::ensureXerces();
    xercesc::SAX2XMLReaderImpl reader(xercesc::XMLPlatformUtils::fgMemoryManager);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    Outline handler;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    try {
        reader.parse(source);
    } catch (const xercesc::SAXParseException&) {
    }
    return handler.text;
}

TEST(ReportInput, TheParserSeesWhatItWouldReadFromTheBytes) {
    // characters, line ends, references and errors with their line and column, beside the
    // parser reading the same bytes itself
    xml_test::ensureXerces();
    std::vector<std::string> documents = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ЗЛ>\r\n  <Фамилия>Иванов &amp; сын &#1046;</Фамилия>\r\n</ЗЛ>",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<а>\xF0\x9F\x98\x80<![CDATA[ <б> ]]></а>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>\n  <Фамилия>Иванов</Имя>\n</ЗЛ>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>ж\x01</ЗЛ>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>ж</ЗЛ>\n<ещё/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"maybe\"?><ЗЛ/>",
    };
    // and past the parser's buffers: many lines of two-byte text, CR LF ends, an error at the end
    std::string large = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ЭДКДЛ>\r\n";
    for (int i = 0; i < 5000; ++i) large += "  <ЗЛ Номер=\"" + std::to_string(i) + "\">Фамилия Имя Отчество</ЗЛ>\r\n";
    documents.push_back(large + "  <ЗЛ>\xF0\x9F\x98\x80</ЗЛ\r\n</ЭДКДЛ>");
    documents.push_back(large + "</ЭДКДЛ>");
    for (const auto& document : documents) {
        ASSERT_TRUE(mirt::xml::readingOf(document).reading) << document;
        const mirt::xml::ReportInputSource converted(document, u"report");
        xercesc::MemBufInputSource bytes(reinterpret_cast<const XMLByte*>(document.data()), document.size(), u"report",
                                         false);
        EXPECT_EQ(outline(converted), outline(bytes)) << document.substr(0, 200);
    }
}

// What a non-validating parse reports, with the place its locator tells at each event: the
// elements, text (joined, however the parser cuts it), instructions and the first fatal error.
class PlacedOutline final : public xercesc::DefaultHandler {
public:
    explicit PlacedOutline(bool withText) : withText_(withText) {}
    std::string text;
    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        place();
        text += '<';
        text += mirt::xml::toUtf8(local);
        text += '>';
    }
    void endElement(const XMLCh*, const XMLCh* local, const XMLCh*) override {
        place();
        text += "</";
        text += mirt::xml::toUtf8(local);
        text += '>';
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (withText_) text += mirt::xml::toUtf8(chars, length);
    }
    void processingInstruction(const XMLCh* target, const XMLCh* data) override {
        place();
        text += "<?" + mirt::xml::toUtf8(target) + " " + mirt::xml::toUtf8(data) + "?>";
    }
    void fatalError(const xercesc::SAXParseException& e) override {
        text += " error at " + std::to_string(e.getLineNumber()) + ":" + std::to_string(e.getColumnNumber()) + " " +
                mirt::xml::toUtf8(e.getMessage());
        throw e;
    }

private:
    void place() {
        text += '@' + std::to_string(locator_->getLineNumber()) + ':' + std::to_string(locator_->getColumnNumber());
    }
    bool withText_;
    const xercesc::Locator* locator_ = nullptr;
};

// The outline of a parse of `source`, told through DocumentPositions where the source is edited;
// with the well-formedness scanner where `wellFormedness`, as parseReport reads a report.
std::string placedOutline(const xercesc::InputSource& source, const mirt::xml::InputEdits* edits, bool withText,
                          bool wellFormedness = false) {
    xml_test::ensureXerces();
    xercesc::SAX2XMLReaderImpl reader(xercesc::XMLPlatformUtils::fgMemoryManager);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    if (wellFormedness)
        reader.setProperty(xercesc::XMLUni::fgXercesScannerName, const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
    PlacedOutline handler(withText);
    std::optional<mirt::xml::DocumentPositions> positions;
    xercesc::DefaultHandler& told =
        edits ? static_cast<xercesc::DefaultHandler&>(positions.emplace(*edits, &handler, &handler)) : handler;
    reader.setContentHandler(&told);
    reader.setErrorHandler(&told);
    try {
        reader.parse(source);
    } catch (const xercesc::SAXParseException&) {
    }
    return handler.text;
}

// A comment or a CDATA section of a megabyte or more is read otherwise than the document has it
// (the comment's body passed over, the section in pieces), and the parse tells the same as from
// the bytes: the same text, instructions and errors, and every place, on the line of the long
// text and on the lines after it, whatever line ends the text holds and wherever it ends (its end,
// a character or a "--" the parse fails at, the document's end). What only looks like a comment
// or a section (in an instruction or a value) stays as it is. Of a
// section the parse fails in, the pieces before the failure are handed on, where the bytes hand
// on nothing; the parse fails all the same, at the same place.
TEST(ReportInput, LongCommentsAndSectionsAreReadAsTheBytesTellThem) {
    xml_test::ensureXerces();
    const std::size_t mega = mirt::xml::InputEdits::kLong;
    auto text = [](std::size_t bytes, std::string_view line) {
        std::string t;
        while (t.size() < bytes) t += line;
        return t;
    };
    const std::string wide = text(mega + 5, "Работодатель \xF0\x9F\x98\x80 ");  // two units for the emoji
    const std::string lines = text(2 * mega + 7, "строка\r\nещё\rи ещё\n");
    const std::string ascii = text(3 * mega + 1, "Rabotodatel & <Co> ");
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Case {
        const char* name;
        std::string document;
        bool edited;
        bool failsInSection = false;
    };
    const Case cases[] = {
        {"a comment before elements on its line and the next",
         declared + "<a><!--" + wide + "--><b>x</b><?pi d?>\n<c/></b></a>", true},
        {"a comment of many lines", declared + "<a>\n<!--" + lines + "--><b/>\n  <c>x</c></a>\n<d/>", true},
        {"a comment before the root", declared + "<!--" + lines + "-->\r\n<a><b/>&amp;</a>", true},
        {"two comments on one line", declared + "<a><!--" + wide + "--><b/><!--" + ascii + "--><c/></a><d/>", true},
        {"a comment within a text", declared + "<a>Раб<!--" + wide + "-->отник</a>", true},
        {"a comment failing at a '--'", declared + "<a><!--" + wide + "--x--><b/></a>", true},
        {"a comment failing at a control character", declared + "<a><!--" + wide + "\x01--><b/></a>", true},
        {"a comment failing at U+FFFE", declared + "<a><!--" + wide + "\xEF\xBF\xBE--><b/></a>", true},
        {"a comment failing at U+FFFF", declared + "<a><!--" + wide + "\xEF\xBF\xBF--><b/></a>", true},
        {"a comment of a megabyte exactly", declared + "<a>\n<!--" + std::string(mega, 'x') + "--><b/></a>", true},
        {"a comment without end", declared + "<a><!--" + lines, true},
        {"a section before elements on its line and the next",
         declared + "<a><b><![CDATA[" + ascii + "]]></b><c/>\n<d>" + wide + "</d></a>", true},
        {"a section of many lines", declared + "<a><b><![CDATA[" + lines + "]]>\n</b><c/>\n</a>\n<d/>", true},
        {"sections side by side", declared + "<a><b><![CDATA[" + ascii + "]]>x<![CDATA[" + wide + "]]></b><c/></a>",
         true},
        {"a section failing at a control character",
         declared + "<a><b><![CDATA[" + ascii + "\x02" + ascii + "]]></b></a>", true, true},
        {"a section without end", declared + "<a><b><![CDATA[" + lines, true, true},
        {"a section before the root", declared + "<![CDATA[" + ascii + "]]><a/>", true},
        {"XML 1.1 line ends",
         "<?xml version=\"1.1\"?>\n<a><!--" + text(mega, "x\xC2\x85y\xE2\x80\xA8z\r\xC2\x85") +
             "--><b/>\xC2\x85<![CDATA[" + text(mega + 3, "\r\xC2\x85\xE2\x80\xA8") + "]]><c/>\xE2\x80\xA8<d/></a>",
         true},
        {"XML 1.0 NEL and LINE SEPARATOR on a comment's last line",
         declared + "<a>\n<!--" + text(mega, "x\xC2\x85y\xE2\x80\xA8z\n") +
             "w\xC2\x85v\xE2\x80\xA8u--><b/><c>\xC2\x85</c></a>",
         true},
        {"a section of carriage returns",
         declared + "<a><b><![CDATA[" + std::string(2 * mega + 3, '\r') + "]]></b><c/></a>", true},
        {"a comment after an instruction holding a section's opener",
         declared + "<a><?pi <![CDATA[?><!--]]>" + wide + "--><b/></a>", true},
        {"a section after an instruction holding a comment's opener",
         declared + "<a><?pi <!--?><b><![CDATA[-->" + wide + "]]></b><c/></a>", true},
        {"a short comment and section", declared + "<a><!--" + text(1000, "x") + "--><![CDATA[y]]><b/></a>", false},
        {"a comment in an instruction", declared + "<a><?pi <!--" + wide + "-->?><b/></a>", false},
        {"a section in an instruction", declared + "<a><?pi <![CDATA[" + wide + "]]>?><b/></a>", false},
        {"a comment in a value", declared + "<a b=\"<!--" + wide + "-->\"><c/></a>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mirt::xml::readingOf(c.document).reading);
        const mirt::xml::ReportInputSource converted(c.document, u"report");
        EXPECT_EQ(converted.edits() != nullptr, c.edited);
        xercesc::MemBufInputSource bytes(reinterpret_cast<const XMLByte*>(c.document.data()), c.document.size(),
                                         u"report", false);
        const std::string expected = placedOutline(bytes, nullptr, !c.failsInSection);
        const std::string told = placedOutline(converted, converted.edits(), !c.failsInSection);
        // not EXPECT_EQ: the texts are megabytes long
        EXPECT_TRUE(told == expected) << told.substr(0, 200) << "\nagainst\n" << expected.substr(0, 200);
        // and as a report is parsed, with the scanner it gets
        PlacedOutline reportHandler(!c.failsInSection);
        try {
            mirt::xml::parseReport(c.document, reportHandler);
        } catch (const xercesc::SAXParseException&) {
        }
        EXPECT_TRUE(reportHandler.text == placedOutline(bytes, nullptr, !c.failsInSection, true))
            << reportHandler.text.substr(0, 200);
    }
}

// A long CDATA section is cut a megabyte in, past the character or line end that stands there:
// whatever falls on the boundary, the parse hands on the same text and tells the same places as
// from the bytes, on the line of the cut and after it, up to an error after the section.
TEST(ReportInput, ASectionIsCutWhereItsTextStaysWhole) {
    xml_test::ensureXerces();
    const std::size_t mega = mirt::xml::InputEdits::kLong;
    const struct {
        const char* name;
        std::string around;  // text whose byte at `at` is the section's byte at the boundary
        std::size_t at;
        int lines = 0;  // the line ends of `around`
        bool xml11 = false;
    } cases[] = {
        {"the second byte of a two-byte character", "ж", 1},
        {"the second byte of a three-byte character", "€", 1},
        {"the third byte of a three-byte character", "€", 2},
        {"the second byte of a four-byte character", "\xF0\x9F\x98\x80", 1},
        {"the third byte of a four-byte character", "\xF0\x9F\x98\x80", 2},
        {"the fourth byte of a four-byte character", "\xF0\x9F\x98\x80", 3},
        {"the LF of a CR LF", "\r\n", 1, 1},
        {"the CR of a CR LF", "\r\n", 0, 1},
        {"a CR after a CR", "\r\r\n", 1, 2},
        {"the NEL of a CR NEL in XML 1.1", "\r\xC2\x85", 1, 1, true},
        {"a NEL after a CR in XML 1.0", "\r\xC2\x85", 1, 1},
        {"the second ']' of \"]]\"", "]]", 1},
        {"past \"]]\"", "]]", 2},
        {"the second ']' of \"]]]\"", "]]]", 1},
        {"the third ']' of \"]]]\"", "]]]", 2},
        {"past \"]]]\"", "]]]", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string head = c.xml11 ? "<?xml version=\"1.1\"?>\n" : "<?xml version=\"1.0\"?>\n";
        const std::string document = head + "<a>\n<b>x<![CDATA[" + std::string(mega - c.at, 'y') + c.around +
                                     "z]]><c/>\xC2\x85\xE2\x80\xA8<d/></b><e></a>";
        const mirt::xml::ReportInputSource converted(document, u"report");
        ASSERT_NE(converted.edits(), nullptr);
        xercesc::MemBufInputSource bytes(reinterpret_cast<const XMLByte*>(document.data()), document.size(), u"report",
                                         false);
        const std::string expected = placedOutline(bytes, nullptr, true);
        const std::string told = placedOutline(converted, converted.edits(), true);
        ASSERT_NE(expected.find("<c>@" + std::to_string(3 + c.lines) + ":"), std::string::npos)
            << expected.substr(expected.size() - 200);
        ASSERT_NE(expected.find(" error at "), std::string::npos);
        // not EXPECT_EQ: the texts are a megabyte long
        EXPECT_TRUE(told == expected) << told.substr(told.size() - 200) << "\nagainst\n"
                                      << expected.substr(expected.size() - 200);
    }
}

// The offsets a read progress is told as parses of a document of some megabytes read it: none
// before every parse counted on has begun; then, as they read on, offsets before which all of
// them have read, growing, up to the document's end.
TEST(ReportInput, ReadProgressTellsWhatEveryParseHasReadPast) {
    xml_test::ensureXerces();
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<а>\n";
    while (document.size() < (std::size_t{13} << 20)) document += "  <б>Фамилия Имя Отчество</б>\n";
    document += "</а>\n";
    struct Case {
        const char* name;
        std::size_t parses;  // counted on
        int run;             // parses run, one after the other
        bool told;
    };
    const Case cases[] = {
        {"one of one", 1, 1, true},
        {"one of two", 2, 1, false},
        {"two of two", 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> told;
        {
            const mirt::xml::ReadProgress progress(document, c.parses,
                                                   [&](std::size_t offset) { told.push_back(offset); });
            for (int i = 0; i < c.run; ++i) {
                xercesc::DefaultHandler handler;
                mirt::xml::parseReport(document, handler);
            }
        }
        ASSERT_EQ(!told.empty(), c.told);
        if (told.empty()) continue;
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end());
        EXPECT_GT(told.size(), 2u);
        EXPECT_EQ(told.back(), document.size());
    }
    // a parse of other bytes, or one after the progress has gone, tells it nothing
    std::vector<std::size_t> told;
    {
        const mirt::xml::ReadProgress progress(document.substr(1), 1,
                                               [&](std::size_t offset) { told.push_back(offset); });
        xercesc::DefaultHandler handler;
        mirt::xml::parseReport(document, handler);
    }
    xercesc::DefaultHandler handler;
    mirt::xml::parseReport(document, handler);
    EXPECT_TRUE(told.empty());
}

}  // namespace
