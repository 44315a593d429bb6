/*
 * Checks XmlStreamWriter by the exact bytes it appends to a string: tags, indentation, escaping
 * and the replacement of characters XML can't hold. Each table row is a short sequence of writer
 * calls with its expected output, run by one parameterised test. The last test makes calls in a
 * wrong order and expects exceptions.
 */
#include "protocol/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using mirt::protocol::XmlStreamWriter;

struct WriterCase {
    const char* name;
    std::function<void(XmlStreamWriter&)> write;
    const char* expected;
};

class XmlStreamWriterTest : public testing::TestWithParam<WriterCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

TEST_P(XmlStreamWriterTest, WritesExactBytes) {
    std::string out;
    XmlStreamWriter w(out);
    GetParam().write(w);
    // Closes the elements a row has left open, which is why many rows start an element and never
    // end it.
    w.endDocument();
    EXPECT_EQ(out, GetParam().expected);
}

const WriterCase kWriterCases[] = {
    {"EmptyRootIsSelfClosedAfterLeadingLineFeed", [](XmlStreamWriter& w) { w.startElement("a"); }, "\n<a/>\n"},
    {"EmptyTextGivesStartAndEndTag",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         // Even empty text completes the start tag, so the element gets a separate end tag and
         // isn't self-closed.
         w.text("");
     },
     "\n<a></a>\n"},
    {"ChildrenIndentedByFourSpacesPerLevel",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         w.startElement("b");
         // An element with text stays on one line, while "b", which holds only elements, gets its
         // end tag on a line of its own at its own depth.
         w.startElement("c");
         w.text("x");
         w.endElement();
         w.startElement("d");
         w.attribute("k", "v");
         w.endElement();
         w.endElement();
     },
     "\n<a>\n    <b>\n        <c>x</c>\n        <d k=\"v\"/>\n    </b>\n</a>\n"},
    {"NamespaceDeclarationsBeforeAttributes",
     [](XmlStreamWriter& w) {
         w.startElement("р");
         w.namespaceDeclaration("УТ", "http://h/УТ");
         w.namespaceDeclaration("", "http://h/d");
         w.attribute("ID", "1");
     },
     "\n<р xmlns:УТ=\"http://h/УТ\" xmlns=\"http://h/d\" ID=\"1\"/>\n"},
    {"TextEscapesMarkupAndCarriageReturnKeepsLineFeedQuoteApostrophe",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         // A parser turns a bare CR LF into LF, so the carriage return survives only as a
         // reference. The line feed needs none in text, nor do quotes.
         w.text("a&b<c>d\"e'f\r\ng");
     },
     "\n<a>a&amp;b&lt;c&gt;d\"e'f&#13;\ng</a>\n"},
    {"AttributeEscapesQuoteCarriageReturnAndLineFeed",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         // In an attribute a literal line feed would be normalised to a space by the reader, so
         // here it becomes a reference too, and the double quote is escaped because it delimits
         // the value.
         w.attribute("v", "a&b<c>d\"e'f\r\ng");
     },
     "\n<a v=\"a&amp;b&lt;c&gt;d&quot;e'f&#13;&#10;g\"/>\n"},
    {"AttributeKeepsTabLineFeedAndCarriageReturnAsReferences",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         w.attribute("v", "a\tb\nc\rd");
         w.text("a\tb");
     },
     "\n<a v=\"a&#9;b&#10;c&#13;d\">a\tb</a>\n"},
    {"CharactersXmlForbidsBecomeReplacementCharacters",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         // The NUL is appended as a string of its own, because a conversion from a C string would
         // stop at it.
         w.attribute("v", std::string("x\x01y\x1Fz", 5) + std::string(1, '\0'));
         // U+000B, U+000C, U+FFFE and U+FFFF are replaced. U+FFFD and U+0085 are allowed and pass
         // unchanged, so the fifth replacement character in the output is the one from the input.
         w.text("\x0B\x0C\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD\xC2\x85");
     },
     "\n<a v=\"x\uFFFDy\uFFFDz\uFFFD\">\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\xC2\x85</a>\n"},
    {"BytesThatAreNoUtf8BecomeReplacementCharacters",
     [](XmlStreamWriter& w) {
         w.startElement("a");
         w.attribute("v", "\xCE\xF2.xml");                           // Windows-1251
         // Each byte of a bad sequence is replaced by itself: three for the overlong form, three
         // for the surrogate, four for the value above U+10FFFF and one for the cut lead byte.
         w.text("\xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xD0");  // overlong "/", surrogate, too large, cut
     },
     "\n<a v=\"\uFFFD\uFFFD.xml\">\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD \uFFFD</a>\n"},
    {"CyrillicWrittenAsUtf8Bytes",
     [](XmlStreamWriter& w) {
         w.startElement("УПП:Проверка");
         w.text("Документ");
     },
     "\n<УПП:Проверка>Документ</УПП:Проверка>\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlStreamWriterTest, testing::ValuesIn(kWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An attribute needs an open start tag: it's refused before the first element and after text. A
// child element after text is refused as well, so text and elements don't mix in one parent.
TEST(XmlStreamWriter, RefusesMisuseInsteadOfWritingBadMarkup) {
    std::string out;
    XmlStreamWriter w(out);
    EXPECT_THROW(w.attribute("a", "b"), std::logic_error);
    w.startElement("a");
    w.text("t");
    EXPECT_THROW(w.startElement("b"), std::logic_error);
    EXPECT_THROW(w.attribute("a", "b"), std::logic_error);
}

}  // namespace
