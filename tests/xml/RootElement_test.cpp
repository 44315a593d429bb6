/*
 * Checks what is read of a file's root element, its local name and namespace, by writing chosen
 * bytes to a temporary file and comparing the answer with a table. Two entry points are driven:
 * readRootElement takes a path and answers a root or nothing, while lookForRoot takes an open file
 * and also says whether the root may stand past the bytes looked at and whether a document type
 * was passed over. They differ on purpose over document types: the first answers nothing for a
 * file that has one, the second finds the root behind it. Every test calls ensureXerces before it
 * reads anything.
 */
#include "xml/RootElement.h"

#include "platform/File.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mirt::xml {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in RootElement's own
// namespace; moved into the unnamed one below, failed comparisons would no longer use it. A root
// without a namespace prints as "{r, }".
void PrintTo(const RootElement& root, std::ostream* os) {
    *os << "{" << root.localName << ", " << root.namespaceUri << "}";
}
}  // namespace mirt::xml

namespace {

using mirt::xml::readRootElement;
using mirt::xml::RootElement;

// `count` attributes of distinct names.
std::string attributes(std::size_t count) {
    // The result begins with a blank, so it can follow "<r" directly. Values are left empty
    // because the number of attributes alone is under test: 100 are read and 101 are refused.
    std::string out;
    // A count of 2 gives " a0='' a1=''". The index keeps the names distinct; a repeated name would
    // be refused as a duplicate and hide what the bound does.
    for (std::size_t i = 0; i < count; ++i) out += " a" + std::to_string(i) + "=''";
    return out;
}

// `count` declarations of distinct prefixes.
std::string declarations(std::size_t count) {
    // Kept apart from attributes() because namespace declarations are held to the same bound of
    // 100 on their own, even where the element has no ordinary attribute.
    std::string out;
    // A count of 2 gives " xmlns:p0='urn:0' xmlns:p1='urn:1'". The namespace must not be empty: a
    // prefix declared as '' is refused in its own case below, so 100 such declarations would fail
    // for the wrong reason.
    for (std::size_t i = 0; i < count; ++i) out += " xmlns:p" + std::to_string(i) + "='urn:" + std::to_string(i) + "'";
    return out;
}

// Reading stops at the '>' of the root's start tag, so "<r xmlns=\"urn:r\"><unclosed" still has a
// root, while a fault in or before that tag leaves none. The cases go from accepted forms to
// refused ones and end with the bounds, which are tested in pairs on either side: a value or name
// of 65536 bytes is read, one of 65537 is not.
TEST(RootElement, ReadUpToTheRootStartTag) {
    // Comes before the first read, since Xerces-C has to be initialized before it can parse.
    xml_test::ensureXerces();
    mirt::testing::TempDir dir("root");
    // An unnamed struct local to the test: a new case is one more row, and the loop below needs no
    // change.
    const struct {
        const char* name;
        // A std::string and not a C string, since a case may hold zero bytes. "<r/>" in UTF-16 is
        // 8 bytes, every second one zero, and has to be built with its length given; from a plain
        // literal it would end after '<'.
        std::string bytes;
        // Nothing and an empty namespace are different answers: "<r/>" gives {"r", ""}, but
        // "<p:r/>" with p unbound gives nullopt. The namespace expected is the value as parsed,
        // not as written: 'urn:&amp;&lt;&#x41;&#66;&quot;' becomes urn:&<AB", and a tab, CR LF, CR
        // or LF inside a value each become one blank, CR LF counting as one.
        std::optional<RootElement> root;
    } cases[] = {
        {"default namespace, no declaration", "\n<ЭДКДЛ xmlns=\"http://h/УПП/2023-01-10\" xmlns:a=\"http://h/a\">",
         RootElement{"ЭДКДЛ", "http://h/УПП/2023-01-10"}},
        {"prefixed root after a declaration and a comment",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><p:r xmlns:p=\"urn:p\"><x/></p:r>",
         RootElement{"r", "urn:p"}},
        {"no namespace", "<r/>", RootElement{"r", ""}},
        {"what follows the start tag is not read", "<r xmlns=\"urn:r\"><unclosed", RootElement{"r", "urn:r"}},
        {"an unbound prefix", "<p:r/>", std::nullopt},
        {"not XML", "report", std::nullopt},
        {"empty", "", std::nullopt},
        {"an entity declaration before the root", "<!DOCTYPE r [<!ENTITY e \"x\">]><r xmlns=\"urn:r\"/>", std::nullopt},
        {"after a comment past the first read", "<!--" + std::string(100000, 'c') + "--><r xmlns=\"urn:r\">",
         RootElement{"r", "urn:r"}},
        {"past the first megabyte", "<!--" + std::string(mirt::xml::kRootLookBytes, 'c') + "--><r/>", std::nullopt},
        {"UTF8 declared", "<?xml version=\"1.0\" encoding=\"UTF8\"?><r/>", RootElement{"r", ""}},
        {"windows-1251 declared", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><r/>", std::nullopt},
        {"in UTF-16 without a byte order mark", std::string("<\0r\0/\0>\0", 8), std::nullopt},
        {"a root of 101 attributes", "<r" + attributes(101) + ">", std::nullopt},
        {"a root of 100 attributes", "<r" + attributes(100) + ">", RootElement{"r", ""}},
        // roots as reports and protocols write them
        {"a protocol", "\n<ЭДКДЛ xmlns:УТ=\"http://h/УТ/2023-01-10\" xmlns=\"http://h/УПП/2023-01-10\">\n    <УПП>",
         RootElement{"ЭДКДЛ", "http://h/УПП/2023-01-10"}},
        {"a declaration standalone, attributes on lines of their own",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<ЭДЗМТ xmlns=\"urn:d\"\r\n"
         "       xmlns:ВС=\"urn:вс\"\r\n>",
         RootElement{"ЭДЗМТ", "urn:d"}},
        {"a byte order mark, single quotes, blanks about '='",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' ?>\n<!--a-b--><p:r xmlns:p = 'urn:p' a=\"'\" p:b='\"' />",
         RootElement{"r", "urn:p"}},
        {"a prefixed root beside a default namespace", "<p:r xmlns='urn:d' xmlns:p='urn:p' xml:lang='ru'>",
         RootElement{"r", "urn:p"}},
        {"the default namespace undeclared", "<r xmlns=''/>", RootElement{"r", ""}},
        {"a value of '>' and of letters beyond ASCII", "<r a='>' xmlns='urn:ЕФС-1/𝄞'>",
         RootElement{"r", "urn:ЕФС-1/𝄞"}},
        {"blanks about the declaration's '=', an encoding UTF8",
         "<?xml\tversion = '1.0'\nencoding='UTF8'\r\nstandalone='no'?><r xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        {"a comment after a byte order mark, no declaration", "\xEF\xBB\xBF<!-- > --><r xmlns='urn:r'/>",
         RootElement{"r", "urn:r"}},
        {"attributes of prefixes beyond ASCII, one by no prefix",
         "<r xmlns:ВС='urn:в' ВС:a='1' a='2' xmlns='urn:r' b=']]>'>", RootElement{"r", "urn:r"}},
        {"a prefix used before it is declared", "<p:r a='1' xmlns:p='urn:p'>", RootElement{"r", "urn:p"}},
        {"names of dots, dashes and digits", "<_a.b-1 xmlns='urn:x'>", RootElement{"_a.b-1", "urn:x"}},
        {"an instruction before the root", "<?pi data?><r xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        {"XML 1.1", "<?xml version='1.1'?><r xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        {"XML 1.1, NEL as white space", "<?xml version='1.1'?><r\xC2\x85xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        // values the parser reads otherwise than written
        {"references in the namespace", "<r xmlns='urn:&amp;&lt;&#x41;&#66;&quot;'>", RootElement{"r", "urn:&<AB\""}},
        {"white space in the namespace", "<r xmlns='urn:\ta\r\nb\rc\nd'>", RootElement{"r", "urn: a b c d"}},
        {"an undeclared entity in a value", "<r a='&e;' xmlns='urn:r'/>", std::nullopt},
        {"a bare '&' in a value", "<r xmlns='urn:&'/>", std::nullopt},
        {"a '<' in a value", "<r a='<' xmlns='urn:r'/>", std::nullopt},
        {"a control character in a value", "<r xmlns='urn:\x01'/>", std::nullopt},
        {"U+FFFF in a value", "<r xmlns='urn:\xEF\xBF\xBF'/>", std::nullopt},
        {"U+FFFE in a value", "<r xmlns='urn:\xEF\xBF\xBE'/>", std::nullopt},
        {"DEL and C1 controls in a value", "<r xmlns='urn:\x7F\xC2\x80\xC2\x9F'/>",
         RootElement{"r", "urn:\x7F\xC2\x80\xC2\x9F"}},
        {"DEL and C1 controls in a value of XML 1.1", "<?xml version='1.1'?><r xmlns='urn:\x7F\xC2\x80\xC2\x9F'/>",
         std::nullopt},
        {"an unclosed value", "<r xmlns='urn:r>", std::nullopt},
        {"a value without quotes", "<r xmlns=urn:r>", std::nullopt},
        {"an attribute without a value", "<r a xmlns='urn:r'>", std::nullopt},
        {"an attribute without '='", "<r a 'v' xmlns='urn:r'>", std::nullopt},
        {"no white space between attributes", "<r a='1'xmlns='urn:r'>", std::nullopt},
        {"a stray character in the tag", "<r ! xmlns='urn:r'>", std::nullopt},
        {"a stray '/' in the tag", "<r / xmlns='urn:r'>", std::nullopt},
        {"an attribute given twice", "<r a='1' a='2'>", std::nullopt},
        {"the default namespace declared twice", "<r xmlns='urn:a' xmlns='urn:b'>", std::nullopt},
        {"a prefix declared twice", "<p:r xmlns:p='urn:a' xmlns:p='urn:b'>", std::nullopt},
        {"one attribute by two prefixes", "<r xmlns:p='urn:a' xmlns:q='urn:a' p:x='1' q:x='2'>", std::nullopt},
        {"an attribute of an unbound prefix", "<r p:a='1' xmlns='urn:r'>", std::nullopt},
        {"a prefix undeclared", "<r xmlns:p='' xmlns='urn:r'>", std::nullopt},
        {"a prefix declared with no name", "<r xmlns:='urn:p'>", std::nullopt},
        // the reserved prefixes and names
        {"the prefix xml on the root", "<xml:r/>", RootElement{"r", "http://www.w3.org/XML/1998/namespace"}},
        {"the prefix xmlns on the root", "<xmlns:r xmlns:r='urn:r'/>",
         RootElement{"r", "http://www.w3.org/2000/xmlns/"}},
        {"xml declared as it is", "<r xmlns:xml='http://www.w3.org/XML/1998/namespace'/>", RootElement{"r", ""}},
        {"xml declared otherwise", "<r xmlns:xml='urn:x'/>", std::nullopt},
        {"xmlns declared", "<r xmlns:xmlns='urn:x'/>", std::nullopt},
        {"a prefix for the namespace of xml", "<p:r xmlns:p='http://www.w3.org/XML/1998/namespace'/>", std::nullopt},
        {"a prefix for the namespace of xmlns", "<p:r xmlns:p='http://www.w3.org/2000/xmlns/'/>", std::nullopt},
        {"the default namespace that of xmlns", "<r xmlns='http://www.w3.org/2000/xmlns/'/>", std::nullopt},
        {"a prefix that begins with xml", "<xmlp:r xmlns:xmlp='urn:p'/>", RootElement{"r", "urn:p"}},
        // names
        {"two colons in the name", "<a:b:c xmlns:a='urn:a'/>", std::nullopt},
        {"a colon first", "<:r xmlns='urn:r'/>", std::nullopt},
        {"a colon last", "<p: xmlns:p='urn:p'/>", std::nullopt},
        {"a digit first", "<1r xmlns='urn:r'/>", std::nullopt},
        {"a dash first", "<-r xmlns='urn:r'/>", std::nullopt},
        {"a prefix of a digit first", "<1p:r xmlns:1p='urn:p'/>", std::nullopt},
        {"a local name of a digit first", "<p:1r xmlns:p='urn:p'/>", std::nullopt},
        {"a multiplication sign in the name", "<r\xC3\x97 xmlns='urn:r'/>", std::nullopt},
        {"a no-break space after the name", "<r\xC2\xA0xmlns='urn:r'/>", std::nullopt},
        {"NEL after the name in XML 1.0", "<r\xC2\x85xmlns='urn:r'/>", std::nullopt},
        {"a form feed between attributes", "<r\fxmlns='urn:r'/>", std::nullopt},
        {"an instruction whose name begins with xml", "<?xmlfoo x?><r xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        {"a white space after '<'", "< r xmlns='urn:r'/>", std::nullopt},
        {"an attribute name of a digit first", "<r 1a='1' xmlns='urn:r'/>", std::nullopt},
        // what stands before the root
        {"text before the root", "x<r/>", std::nullopt},
        {"a no-break space before the root", "\xC2\xA0<r/>", std::nullopt},
        {"white space before the declaration", " <?xml version='1.0'?><r/>", std::nullopt},
        {"a second declaration", "<?xml version='1.0'?><?xml version='1.0'?><r/>", std::nullopt},
        {"version 2.0", "<?xml version='2.0'?><r/>", std::nullopt},
        {"version 1.5", "<?xml version='1.5'?><r/>", RootElement{"r", ""}},
        {"no version", "<?xml encoding='UTF-8'?><r/>", std::nullopt},
        {"the encoding before the version", "<?xml encoding='UTF-8' version='1.0'?><r/>", std::nullopt},
        {"standalone maybe", "<?xml version='1.0' standalone='maybe'?><r/>", std::nullopt},
        {"a declaration of an unknown name", "<?xml version='1.0' other='x'?><r/>", std::nullopt},
        {"no blank between pseudo-attributes of the declaration", "<?xml version='1.0'encoding='UTF-8'?><r/>", std::nullopt},
        {"mismatched quotes in the declaration", "<?xml version='1.0\"?><r/>", std::nullopt},
        {"'--' in a comment", "<!-- a -- b --><r/>", std::nullopt},
        {"a comment ending in '--->'", "<!-- a ---><r/>", std::nullopt},
        {"a control character in a comment", "<!-- \x02 --><r/>", std::nullopt},
        {"U+FFFF in a comment", "<!-- \xEF\xBF\xBF --><r/>", std::nullopt},
        {"DEL in a comment", "<!-- \x7F --><r/>", RootElement{"r", ""}},
        {"DEL in a comment of XML 1.1", "<?xml version='1.1'?><!-- \x7F --><r/>", std::nullopt},
        {"a C1 control in a comment of XML 1.1", "<?xml version='1.1'?><!-- \xC2\x9F --><r/>", std::nullopt},
        {"line ends and tabs in a comment", "<!--\r\n\t--><r/>", RootElement{"r", ""}},
        {"an unclosed comment", "<!-- <r/>", std::nullopt},
        {"a CDATA section before the root", "<![CDATA[x]]><r/>", std::nullopt},
        {"an end tag before the root", "</x><r/>", std::nullopt},
        {"a document type without entities", "<!DOCTYPE r><r/>", std::nullopt},
        {"an instruction named xml later", "<!--c--><?xml version='1.0'?><r/>", std::nullopt},
        {"a start tag cut short", "<r xmlns='urn:r'", std::nullopt},
        {"a start tag cut short after its name", "<r", std::nullopt},
        {"a '<' in the start tag", "<r xmlns='urn:r' <x/>", std::nullopt},
        // the gate and the bounds
        {"a zero byte in a value", std::string("<r xmlns='urn:\0'/>", 16), std::nullopt},
        {"a byte that is no UTF-8 in a value", "<r xmlns='urn:\xFF'/>", std::nullopt},
        {"an overlong UTF-8 '/' in a value", "<r xmlns='urn:\xC0\xAF'/>", std::nullopt},
        {"a surrogate in UTF-8 in a value", "<r xmlns='urn:\xED\xA0\x80'/>", std::nullopt},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", std::nullopt},
        {"a value of 64 KiB", "<r a='" + std::string(65536, 'v') + "' xmlns='urn:r'/>", RootElement{"r", "urn:r"}},
        {"a value of more than 64 KiB", "<r a='" + std::string(65537, 'v') + "' xmlns='urn:r'/>", std::nullopt},
        {"a name of 64 KiB", "<" + std::string(65536, 'r') + "/>", RootElement{std::string(65536, 'r'), ""}},
        {"a name of more than 64 KiB", "<" + std::string(65537, 'r') + "/>", std::nullopt},
        {"100 namespace declarations", "<r" + declarations(100) + ">", RootElement{"r", ""}},
        {"101 namespace declarations", "<r" + declarations(101) + ">", std::nullopt},
    };
    // Failures inside are EXPECTs, so one wrong case does not keep the later ones from running.
    for (const auto& c : cases) {
        // All cases share one loop and one file name, so this is what tells in a failure message
        // which row it belongs to.
        SCOPED_TRACE(c.name);
        // Each round writes to the same name, so the file has to hold this case's bytes alone by
        // the time it is read.
        mirt::testing::writeFile(dir / "f.xml", c.bytes);
        // Compares optionals, so a root found where none is expected fails as well as a wrong or
        // absent one.
        EXPECT_EQ(readRootElement(dir / "f.xml"), c.root);
    }
    // Outside the table because each row there writes a file first. A file that does not exist
    // answers the same as one without a readable root, and no exception is expected.
    EXPECT_EQ(readRootElement(dir / "missing.xml"), std::nullopt);
}

// A file whose first kRootLookBytes hold no root's start tag may hold one further in where those
// bytes are well-formed as far as they go and the file goes on: the look says so, wherever the
// bound cuts them. Where the bytes hold a fault, are refused as a report's would be or are all the
// file, it does not. A document type declaration is passed over from its bytes, whatever its
// literals, comments and instructions hold, and said: the root past it is found, within the bound.
TEST(RootElement, ALookThatEndsBeforeTheRootSaysWhetherItMayStandFurtherIn) {
    xml_test::ensureXerces();
    mirt::testing::TempDir dir("root-look");
    // The offsets below are counted from this bound and not from a number, so the cases still cut
    // at the intended byte if the constant changes.
    constexpr std::size_t n = mirt::xml::kRootLookBytes;
    // As long as the whole look, so anything opened before it runs past the end: "<!--" and c make
    // n + 4 bytes. Shortened, it places a cut exactly: "<!--" with n - 5 letters fills n - 1
    // bytes, so of the two bytes of the letter after it only the first is within the look.
    const std::string c(n, 'c');
    // `before` and then `after`, white space between them so that `after` begins at `at`
    const auto at = [](std::string before, std::size_t at, const std::string& after) {
        // Needs `before` to be no longer than `at`; otherwise the unsigned subtraction wraps and
        // append throws. With "<!-- a -->" of 10 bytes and n - 1, it adds n - 11 blanks, and the
        // '<' that follows is the last byte looked at.
        return before.append(at - before.size(), ' ') + after;
    };
    // Each is grown past n bytes, so what follows it in a file lies beyond the look. NEL and LINE
    // SEPARATOR count as line ends in XML 1.1, which is why NEL is accepted there in a comment
    // although other C1 controls are refused; in XML 1.0 it is an ordinary character.
    std::string comments, binary, lines11, separators11;
    while (comments.size() <= n) comments += "<!-- c -->\n";
    // Runs through all byte values from 0 on and stops at n + 1 bytes. Being longer than the look
    // matters: the expected "not further in" then comes from what the bytes hold and not from the
    // file ending there.
    for (std::size_t i = 0; binary.size() <= n; ++i) binary += static_cast<char>(i % 256);
    while (lines11.size() <= n) lines11 += "c\xC2\x85";
    while (separators11.size() <= n) separators11 += "c\xE2\x80\xA8";
    // In these rows a root found and a root possibly further in exclude each other, but both may
    // be absent: a comment that ends the file at exactly n bytes (4 + n - 7 + 3) has no root and
    // nothing beyond it.
    const struct {
        const char* name;
        std::string bytes;
        // True only where the bytes looked at hold no fault and the file goes on after them. A
        // fault within the look, such as '--' in a comment, makes it false however long the file
        // is.
        bool beyond;
        // Defaults to no root, so most rows stop at `beyond`. A row that sets documentType without
        // a root has to write std::nullopt here, since the values are given by position.
        std::optional<RootElement> root = std::nullopt;
        // Independent of the other two: it is expected true with a root found, with the root
        // possibly past the look, and with a file that ends inside the declaration.
        bool documentType = false;
    } cases[] = {
        {"a comment that runs past the look", "<!--" + c + "--><r/>", true},
        {"a comment after a byte order mark and a declaration",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--" + c + "-->\n<r/>", true},
        {"comments one after another", comments + "<r/>", true},
        {"white space", std::string(n + 10, ' ') + "<r/>", true},
        {"the look ending within a letter of two bytes", "<!--" + c.substr(0, n - 5) + "Ж--><r/>", true},
        {"the look ending within a character of four bytes", "<!--" + c.substr(0, n - 6) + "𝄞--><r/>", true},
        {"the look ending at '<'", at("<!-- a -->", n - 1, "<r/>"), true},
        {"the look ending at '<!'", at("<!-- a -->", n - 2, "<!-- b --><r/>"), true},
        {"the look ending at '<!-'", at("<!-- a -->", n - 3, "<!-- b --><r/>"), true},
        {"the look ending within a comment's '-->'", "<!--" + c.substr(0, n - 6) + "--><r/>", true},
        {"the look ending within the root's start tag", at("<!-- a -->", n - 10, "<r a='vvvvvvvvvvvvvvvvvvvv'/>"),
         true},
        {"NEL ending lines of XML 1.1", "<?xml version='1.1'?><!--" + lines11 + "--><r/>", true},
        {"LINE SEPARATOR ending lines of XML 1.1", "<?xml version='1.1'?><!--" + separators11 + "--><r/>", true},
        {"NEL in a comment of XML 1.0", "<?xml version='1.0'?><!--" + lines11 + "--><r/>", true},
        {"DEL in a comment", "<!--\x7F" + c + "--><r/>", true},
        {"a root after a long comment within the look", "<!--" + c.substr(0, n / 2) + "--><r/>" + c, false,
         RootElement{"r", ""}},
        {"'--' in the comment within the look", "<!-- -- " + c + "--><r/>", false},
        {"a control character within the look", "<!-- \x02" + c + "--><r/>", false},
        {"DEL in a comment of XML 1.1", "<?xml version='1.1'?><!--\x7F" + c + "--><r/>", false},
        {"text of no XML", std::string(n + 1, 'n'), false},
        {"bytes of no text", binary, false},
        {"an instruction that runs past the look", "<?pi " + c + "?><r/>", true},
        {"a comment that ends the file at the look's end", "<!--" + c.substr(0, n - 7) + "-->", false},
        {"a comment cut short at the look's end", "<!--" + c.substr(0, n - 4), false},
        {"a root after a document type", "<?xml version='1.0'?>\n<!DOCTYPE r>\n<r xmlns='urn:r'/>", false,
         RootElement{"r", "urn:r"}, true},
        {"a root after a document type whose literals, comments and instructions hold '>' and ']'",
         "<!DOCTYPE r PUBLIC '>]' \"a>\" [\n<!ENTITY e \"]>\"><!ATTLIST r a CDATA '>'><!-- ]> ' --><?pi ]> \"?> %p;\n]>"
         "<!-- c --><p:r xmlns:p='urn:p'>",
         false, RootElement{"r", "urn:p"}, true},
        {"a root after a document type whose subset's literals hold '>' before ']', in either quote",
         "<!DOCTYPE r [<!ENTITY e \"x>]>\"><!ENTITY f 'y>]]>'><!ENTITY g \"it's >\"><!ATTLIST r a CDATA 'a \"]>\"'>]>"
         "<r xmlns='urn:r'>",
         false, RootElement{"r", "urn:r"}, true},
        {"a document type's subset that runs past the look", "<!DOCTYPE r [<!--" + c + "-->]><r/>", true, std::nullopt,
         true},
        {"a root past the look after a document type", "<!DOCTYPE r><!--" + c + "--><r/>", true, std::nullopt, true},
        {"a document type that the file ends within", "<!DOCTYPE r [<!ENTITY e 'x'>", false, std::nullopt, true},
        {"a document type before the declaration", "<!DOCTYPE r><?xml version='1.0'?><r/>", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mirt::testing::writeFile(dir / "f.xml", c.bytes);
        // Held by the round, so the file is closed before the next case writes to the same name. A
        // unique_ptr does not call its deleter on null, so a failed open never reaches fclose.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            mirt::platform::openRegularFile(dir / "f.xml", mirt::platform::OpenMode::READ,
                                            mirt::platform::AtLink::FOLLOW),
            std::fclose);
        // ASSERT and not EXPECT: the look below would otherwise be handed a null file. It ends the
        // whole test, not just this case.
        ASSERT_TRUE(file);
        // One look answers all three questions, so they are compared for the same read of the
        // file.
        const auto look = mirt::xml::lookForRoot(file.get());
        EXPECT_EQ(look.root, c.root);
        // Checked even where a root is expected: with a comment of n / 2 letters before "<r/>" and
        // n more bytes after it, the file outruns the look, yet the answer must be false because
        // the root was already found.
        EXPECT_EQ(look.beyondTheLook, c.beyond);
        EXPECT_EQ(look.pastDocumentType, c.documentType);
    }
}

#ifndef _WIN32
// A pipe is no file to read a root from: it is neither waited on (nobody writes it) nor read.
TEST(RootElement, APipeIsNeitherWaitedOnNorRead) {
    xml_test::ensureXerces();
    mirt::testing::TempDir dir("root");
    // The name ends in .xml like an ordinary document's, so only the kind of file sets it apart.
    const auto pipe = dir / "УПП_a.xml";
    // Has to be an ASSERT: were the pipe not made, the path would be missing, readRootElement
    // would answer nothing for that reason, and the test would pass without trying a pipe. Mode
    // 0600 lets the owner read it, so permissions are not what stops the read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe to read normally blocks until someone opens it to write, so the call is made
    // through exitCodeWithin and not directly, where it could hang the test. The answer is carried
    // as a code: 1 if a root was read, 0 if none, and 0 is expected.
    EXPECT_EQ(mirt::testing::exitCodeWithin([&] { return readRootElement(pipe) ? 1 : 0; }), 0);
}
#endif

}  // namespace
