#include "xml/parse/ReportInput.h"

#include "xml/XercesTestRuntime.h"
#include "xml/parse/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using xml::parse::readsAsValidUtf8;
using xml::parse::utf8ToUtf16le;

// The parser's own decoding of UTF-8 text.
std::u16string decodedByXerces(const std::string& utf8) {
    xml_test::ensureXerces();
    xercesc::XMLTransService::Codes code;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        xercesc::XMLRecognizer::UTF_8, code, 64));
    std::u16string out(utf8.size() + 1, u'\0');
    std::vector<unsigned char> sizes(out.size());
    XMLSize_t eaten = 0;
    const XMLSize_t n = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(utf8.data()), utf8.size(),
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
        const std::size_t written = utf8ToUtf16le(rest, buffer.data(), buffer.size(), consumed);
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
        for (std::size_t room : {4u, 5u, 6u, 64u, 4096u}) EXPECT_EQ(decodedHere(text, room), expected) << text << " / " << room;
    }
}

TEST(ReportInput, TakesTheFastRoadOnlyForValidUtf8ThatSaysSo) {
    struct Case {
        const char* name;
        std::string document;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ж</a>", true},
        {"declared in lower case", "<?xml version='1.0' encoding='utf-8'?><a/>", true},
        {"declaration without encoding", "<?xml version=\"1.0\"?><a/>", true},
        {"declaration with standalone", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a/>", true},
        {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true},
        {"no declaration", "<a>ж</a>", true},
        {"declared windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a/>", false},
        {"declared UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", false},
        {"unclosed declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"", false},
        {"unquoted declaration", "<?xml version=1.0?><a/>", false},
        {"invalid byte", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xFF</a>", false},
        {"cut sequence", "<?xml version=\"1.0\"?><a>\xD0</a>", false},
        {"zero bytes of UTF-16", std::string("<\0?\0x\0m\0l\0", 10), false},
        {"too short to tell", "<a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(readsAsValidUtf8(c.document), c.utf8) << c.name;
}

// What a non-validating parse reports: the local names in order, or the first fatal error.
class Outline final : public xercesc::DefaultHandler {
public:
    std::string text;
    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        text += "<" + xml::parse::toUtf8(local) + ">";
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        text += xml::parse::toUtf8(chars, length);
    }
    void fatalError(const xercesc::SAXParseException& e) override {
        text += " error at " + std::to_string(e.getLineNumber()) + ":" + std::to_string(e.getColumnNumber()) + " " +
                xml::parse::toUtf8(e.getMessage());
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
    const std::vector<std::string> documents = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ЗЛ>\r\n  <Фамилия>Иванов &amp; сын &#1046;</Фамилия>\r\n</ЗЛ>",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<а>\xF0\x9F\x98\x80<![CDATA[ <б> ]]></а>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>\n  <Фамилия>Иванов</Имя>\n</ЗЛ>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>ж\x01</ЗЛ>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЗЛ>ж</ЗЛ>\n<ещё/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"maybe\"?><ЗЛ/>",
    };
    for (const auto& document : documents) {
        ASSERT_TRUE(readsAsValidUtf8(document)) << document;
        const xml::parse::ReportInputSource converted(document, u"report");
        xercesc::MemBufInputSource bytes(reinterpret_cast<const XMLByte*>(document.data()), document.size(), u"report",
                                         false);
        EXPECT_EQ(outline(converted), outline(bytes)) << document;
    }
}

}  // namespace
