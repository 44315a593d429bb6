// The peak memory of a whole check grows with the report by at most three times the bytes it
// grows by: many persons, or one very long text (the employer's name, which also goes into the
// protocol; the same name as a CDATA section, also one of line ends or after an instruction that
// holds a comment's opener), a very long comment (also before the root, after
// an instruction that holds a section's opener, in a report cut short or of no known format, all
// of which the recognition of the format reads too) or attribute value, and what is refused from
// the bytes before any parse holds it (a very long name of an element, an attribute, a namespace
// prefix or an entity in a reference, a processing instruction's long target or text, a document
// type declaration, very many distinct namespace names or prefixes), also where the report spells
// UTF-8 otherwise, has a long declaration, is in UTF-16 or in XML 1.1 with NEL for white space,
// behind two byte order marks too; what the parser would keep of names (elements of very many
// names, every person declaring prefixes of its own); a signature's open content (millions of
// elements in its object, millions of objects with IDs, a list type named by xsi:type in its object
// or its key's information, references to IDs declared after them or never), a long signature
// value and a long number, named by xsi:type in an object or a person's amount, and a long text
// within an identity constraint's scope. Two
// runs of the checker each, a small report and the larger one, so that what every run needs
// whatever the report (the program, its schemas and dictionaries) drops out; on one core, where
// one parse reads the report, and on all, where two do.

#include "gen-report/ReportGenerator.h"
#include "values/Utf16.h"
#include "xml/CompactIdContext.h"
#include "support/Cores.h"
#include "support/FreshPrefixes.h"
#include "support/ProcessOfItsOwn.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)  // where the test runs
namespace gr = tools::genreport;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// Where the long text of a report goes.
enum class LongText {
    None,
    Name,
    NameInCdata,
    Comment,
    AttributeValue,
    // a comment and a CDATA section after an instruction that holds the opener of the other kind
    CommentAfterInstruction,
    NameInCdataAfterInstruction,
    CommentBeforeRoot,
    CommentInRootCutOff,  // the report ends before the root's end tag
    CommentInUnknownFormat,
    ElementName,
    AttributeName,
    Prefix,
    Reference,
    InstructionTarget,
    InstructionText,
    DocumentTypeLiteral,
    NamespaceNames,
    NamespacePrefixes,
    // the shapes before it, declared or read otherwise
    AttributeValueInUtf8Spelt,  // encoding="UTF8"
    PrefixInUtf8Spelt,
    CommentInUtf8Spelt,
    NameInCdataInUtf8Spelt,
    AttributeValueAfterALongDeclaration,  // one of more than 4,096 bytes
    AttributeValueInUtf16,                // the whole report, with no byte order mark
    NamespacePrefixesInUtf16,
    AttributeValueAfterNel,                // XML 1.1, NEL between '=' and the value
    NamespacePrefixesAfterNel,             // XML 1.1, NEL between the name and the declaration
    AttributeValueAfterNelBehindTwoMarks,  // and two byte order marks before the declaration
    NamespacePrefixesAfterNelBehindTwoMarks,
    // what the parser keeps of names
    ElementNames,   // elements of distinct names side by side
    FreshPrefixes,  // every person declaring prefixes of its own
    // a signature, whose objects' content is any element
    ElementsInASignatureObject,  // short elements side by side in one object
    SignatureObjects,            // objects with IDs side by side
    // texts a validator took whole: a list type named by xsi:type in an object and in the key's
    // information, references to IDs declared after them and to none, a long signature value
    ListInASignatureObject,
    ListInASignatureKeyInfo,
    ReferencesBeforeTheirIds,
    ReferencesToNoId,
    LongSignatureValue,
    // a text of a type Xerces-C takes apart: a number named by xsi:type in an object, a person's
    // amount
    NumberInASignatureObject,
    Amount,
    // a text within an identity constraint's scope (a person's citizenship)
    Citizenship,
};

// A generated report with a text of at least `bytes` made of `word` put where `shape` says.
std::string report(std::size_t persons, LongText shape = LongText::None, std::size_t bytes = 0,
                   std::string_view word = "") {
    gr::Options options;
    options.persons = persons;
    options.nsBase = MIRT_NS_BASE;
    std::string text = gr::generate(options);
    if (shape == LongText::None) return text;
    const std::string open = "<ВС:Наименование>", close = "</ВС:Наименование>";
    const auto at = text.find(open), from = at + open.size(), to = text.find(close, from);
    const auto prolog = text.find("?>") + 2;  // past the XML declaration
    std::string name;
    while (!word.empty() && name.size() < bytes) name += word;
    // elements side by side, each declaring a namespace name or a prefix of its own (some 400
    // bytes of the word long)
    auto declaring = [&](const char* before, const char* after) {
        std::string elements;
        for (std::size_t i = 0; elements.size() < bytes; ++i)
            elements += "<b xmlns:p" + std::string(before) + name.substr(0, 400) + std::to_string(i) + after + "/>";
        return elements;
    };
    switch (shape) {
        case LongText::Name:
            text.replace(from, to - from, name);
            break;
        case LongText::NameInCdata:
            text.replace(from, to - from, "<![CDATA[" + name + "]]>");
            break;
        case LongText::Comment:
            text.insert(to, "<!--" + name + "-->");
            break;
        case LongText::AttributeValue:
            text.insert(from - 1, " длинный=\"" + name + "\"");
            break;
        case LongText::CommentAfterInstruction:
            text.insert(to, "<?x <![CDATA[?><!--]]>" + name + "-->");
            break;
        case LongText::NameInCdataAfterInstruction:
            text.replace(from, to - from, "<?x <!--?><![CDATA[-->" + name + "]]>");
            break;
        case LongText::CommentBeforeRoot:
            text.insert(text.find("?>") + 2, "\n<!--" + name + "-->");
            break;
        case LongText::CommentInRootCutOff:
            text.insert(to, "<!--" + name + "-->");
            text.resize(text.rfind("</"));
            break;
        case LongText::CommentInUnknownFormat: {
            text.insert(to, "<!--" + name + "-->");
            const std::string known = "/ЕФС-1/2026-01-01\"";
            text.replace(text.find(known), known.size(), "/ЕФС-1/2025-01-01\"");
            break;
        }
        case LongText::ElementName:
            text.insert(from, "<" + name + "/>");
            break;
        case LongText::AttributeName:
            text.insert(from - 1, " " + name + "=\"x\"");
            break;
        case LongText::Prefix:
            text.insert(from - 1, " xmlns:" + name + "=\"urn:x\"");
            break;
        case LongText::Reference:
            text.insert(from, "&" + name + ";");
            break;
        case LongText::InstructionTarget:
            text.insert(prolog, "<?" + name + " x?>");
            break;
        case LongText::InstructionText:
            text.insert(prolog, "<?x " + name + "?>");
            break;
        case LongText::DocumentTypeLiteral:
            text.insert(prolog, "<!DOCTYPE ЭДКДЛ SYSTEM \"" + name + "\">");
            break;
        case LongText::NamespaceNames:
            text.insert(from, declaring("=\"urn:", "\""));
            break;
        case LongText::NamespacePrefixes:
            text.insert(from, declaring("", "=\"urn:x\""));
            break;
        case LongText::AttributeValueInUtf8Spelt:
        case LongText::PrefixInUtf8Spelt:
        case LongText::CommentInUtf8Spelt:
        case LongText::NameInCdataInUtf8Spelt: {
            const LongText as[] = {LongText::AttributeValue, LongText::Prefix, LongText::Comment,
                                   LongText::NameInCdata};
            text = report(persons, as[static_cast<int>(shape) - static_cast<int>(LongText::AttributeValueInUtf8Spelt)],
                          bytes, word);
            text.replace(text.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF8\"");
            break;
        }
        case LongText::AttributeValueAfterALongDeclaration:
            text = report(persons, LongText::AttributeValue, bytes, word);
            text.insert(text.find(" encoding="), std::string(8192, ' '));
            break;
        case LongText::AttributeValueInUtf16:
        case LongText::NamespacePrefixesInUtf16: {
            text = report(
                persons,
                shape == LongText::AttributeValueInUtf16 ? LongText::AttributeValue : LongText::NamespacePrefixes,
                bytes, word);
            text.replace(text.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF-16\"");
            std::string wide;
            for (const char16_t unit : mirt::values::utf8ToUtf16(text))
                wide.append({static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)});
            text = std::move(wide);
            break;
        }
        case LongText::AttributeValueAfterNel:
            text.replace(text.find("version=\"1.0\""), 13, "version=\"1.1\"");
            text.insert(from - 1, " длинный=\xC2\x85\"" + name + "\"");
            break;
        case LongText::NamespacePrefixesAfterNel: {
            text.replace(text.find("version=\"1.0\""), 13, "version=\"1.1\"");
            std::string elements;
            for (std::size_t i = 0; elements.size() < bytes; ++i)
                elements += "<b\xC2\x85xmlns:p" + std::to_string(i) + "=\"urn:x\"/>";
            text.insert(from, elements);
            break;
        }
        case LongText::AttributeValueAfterNelBehindTwoMarks:
        case LongText::NamespacePrefixesAfterNelBehindTwoMarks:
            text = "\xEF\xBB\xBF\xEF\xBB\xBF" +
                   report(persons,
                          shape == LongText::AttributeValueAfterNelBehindTwoMarks ? LongText::AttributeValueAfterNel
                                                                                  : LongText::NamespacePrefixesAfterNel,
                          bytes, word);
            break;
        case LongText::ElementNames: {
            std::string elements;
            for (std::size_t i = 0; elements.size() < bytes; ++i) elements += "<e" + std::to_string(i) + "/>";
            text.insert(from, elements);
            break;
        }
        case LongText::FreshPrefixes:
            text = mirt::testing::withFreshPrefixes(text);
            break;
        case LongText::Citizenship: {
            const std::string citizenship = "<Гражданство>";
            const auto at = text.find(citizenship) + citizenship.size();
            text.replace(at, text.find('<', at) - at, name);
            break;
        }
        case LongText::Amount: {
            const std::string amount = "<Сумма>";
            const auto digits = text.find(amount) + amount.size();
            text.insert(digits, std::string(bytes, '1'));
            break;
        }
        case LongText::ElementsInASignatureObject:
        case LongText::SignatureObjects:
        case LongText::ListInASignatureObject:
        case LongText::ListInASignatureKeyInfo:
        case LongText::ReferencesBeforeTheirIds:
        case LongText::ReferencesToNoId:
        case LongText::LongSignatureValue:
        case LongText::NumberInASignatureObject: {
            const std::string typed = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                      " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xsi:type=";
            std::string value = "3q2+7w==", keyInfo, objects, list;
            switch (shape) {
                case LongText::ElementsInASignatureObject:
                    objects = "<ds:Object>";
                    while (objects.size() < bytes) objects += "<a/>";
                    objects += "</ds:Object>";
                    break;
                case LongText::SignatureObjects:
                    for (std::size_t i = 0; objects.size() < bytes; ++i)
                        objects += "<ds:Object Id=\"i" + std::to_string(i) + "\"/>";
                    break;
                case LongText::ListInASignatureObject:
                case LongText::ListInASignatureKeyInfo:
                    while (list.size() < bytes) list += "a ";
                    if (shape == LongText::ListInASignatureObject)
                        objects = "<ds:Object><a" + typed + "\"xs:NMTOKENS\">" + list + "</a></ds:Object>";
                    else
                        keyInfo = "<ds:KeyInfo><x:a xmlns:x=\"urn:x\"" + typed + "\"xs:NMTOKENS\">" + list +
                                  "</x:a></ds:KeyInfo>";
                    break;
                case LongText::ReferencesBeforeTheirIds:
                case LongText::ReferencesToNoId: {
                    std::size_t count = 0;
                    for (; list.size() < bytes; ++count) list += "n" + std::to_string(count) + " ";
                    objects = "<ds:Object><a" + typed + "\"xs:IDREFS\">" + list + "</a></ds:Object>";
                    for (std::size_t i = 0; shape == LongText::ReferencesBeforeTheirIds && i < count; ++i)
                        objects += "<ds:Object Id=\"n" + std::to_string(i) + "\"/>";
                    break;
                }
                case LongText::NumberInASignatureObject:
                    objects =
                        "<ds:Object><a" + typed + "\"xs:decimal\">" + std::string(bytes, '1') + "</a></ds:Object>";
                    break;
                default:
                    value.clear();
                    while (value.size() < bytes) value += "AAAA";
                    break;
            }
            text.insert(text.rfind("</"),
                        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
                        "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
                        "<ds:SignatureMethod Algorithm=\"urn:x\"/><ds:Reference URI=\"\">"
                        "<ds:DigestMethod Algorithm=\"urn:x\"/><ds:DigestValue>3q2+7w==</ds:DigestValue>"
                        "</ds:Reference></ds:SignedInfo><ds:SignatureValue>" +
                            value + "</ds:SignatureValue>" + keyInfo + objects + "</ds:Signature>");
            break;
        }
        case LongText::None:
            break;
    }
    return text;
}

// Writes the report into `path` from a child process. A child spawned from this process starts
// its peak from this one's (it runs in this one's memory until it becomes the checker): this
// one never holds a large report, so that its peak stays small, and the tests that read peaks run
// in a process of their own, whose peak no earlier test raised.
void writeReportApart(const std::filesystem::path& path, std::size_t persons, LongText shape = LongText::None,
                      std::size_t bytes = 0, std::string_view word = "") {
    const pid_t pid = fork();
    if (pid == 0) {
        writeFile(path, report(persons, shape, bytes, word));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The checker's peak resident memory, in bytes, run with `arguments` (its logs in `dir`), on the
// first core this thread may run on where `oneCore`; -1 unless it exits with `exitCode`.
long long peakOf(const std::vector<std::string>& arguments, const std::filesystem::path& dir, bool oneCore,
                 int exitCode = 0) {
    std::vector<std::string> args = {MIRT_CHECKER_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = {"MIRT_LOG_DIR=" + (dir / "logs").string()};
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // the child runs where the thread that spawns it may
    pid_t pid = 0;
    const int spawned = [&] {
        const mirt::testing::OnOneCore core(oneCore);
        return posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    }();
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != exitCode) return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

// The same checking `input` (its output in `dir`).
long long peakOf(const std::filesystem::path& input, const std::filesystem::path& dir, bool oneCore) {
    return peakOf({"-i", input.string(), "-o", (dir / "p.xml").string()}, dir, oneCore);
}

// The checks of the cases below, on the first core this thread may run on where `oneCore`.
void peakGrowsAtMostThreeTimesWhatTheReportGrows(bool oneCore) {
    struct Case {
        const char* name;
        std::size_t persons;
        LongText shape;
        std::size_t bytes;
        std::string_view word;
        double times = 3;     // the peak's bound, in the bytes the report grows by
        long long slack = 0;  // and bytes beyond them
    };
    // a buffer that doubles as it grows holds the most just past a power of two
    constexpr std::size_t long32 = std::size_t{32} << 20, long33 = std::size_t{33} << 20;
    constexpr std::size_t long8 = std::size_t{8} << 20, long12 = std::size_t{12} << 20;
    constexpr std::size_t long4 = std::size_t{4} << 20, long16 = std::size_t{16} << 20;
    // ASCII, which the parser holds as UTF-16, in twice its bytes
    constexpr std::string_view cyrillic = "ООО Работодатель ", ascii = "OOO Rabotodatel ", word = "Rabotodatel";
    const Case cases[] = {
        {"many persons", 10'000, LongText::None, 0, ""},
        {"a long employer name", 20, LongText::Name, long32, cyrillic},
        {"a long employer name in a CDATA section", 20, LongText::NameInCdata, long32, cyrillic},
        {"a long comment", 20, LongText::Comment, long32, ascii},
        {"a long attribute value", 20, LongText::AttributeValue, long32, ascii},
        // a comment is not held at all: its report peaks at not much more than its bytes (before, at
        // 2.6 to 4.1 times)
        {"a long comment after an instruction holding a section's opener", 20, LongText::CommentAfterInstruction,
         long32, ascii, 1.5},
        {"a long employer name in a CDATA section after an instruction holding a comment's opener", 20,
         LongText::NameInCdataAfterInstruction, long32, cyrillic},
        // ASCII, which the schema check holds as UTF-16: within the bound's own 100 MB
        {"an employer name in a CDATA section of carriage returns", 20, LongText::NameInCdata, 2 * long32, "\r", 3,
         100'000'000},
        {"a long comment before the root", 20, LongText::CommentBeforeRoot, long32, ascii, 1.5},
        {"a long comment in a root whose end tag is cut off", 20, LongText::CommentInRootCutOff, long32, ascii, 1.5},
        {"a long comment in a report of no known format", 20, LongText::CommentInUnknownFormat, long32, ascii, 1.5},
        {"a long element name", 20, LongText::ElementName, long32, word},
        {"a long attribute name", 20, LongText::AttributeName, long32, word},
        {"a long namespace prefix", 20, LongText::Prefix, long32, word},
        {"a long entity name in a reference", 20, LongText::Reference, long33, word},
        {"a long processing instruction target", 20, LongText::InstructionTarget, long33, word},
        {"a long processing instruction text", 20, LongText::InstructionText, long33, ascii},
        {"a document type with a long literal", 20, LongText::DocumentTypeLiteral, long32, ascii},
        {"many distinct namespace names", 20, LongText::NamespaceNames, long32, ""},
        {"many distinct namespace prefixes", 20, LongText::NamespacePrefixes, long32, ""},
        {"fewer longer distinct namespace prefixes", 20, LongText::NamespacePrefixes, long32, word},
        {"a long attribute value, UTF8 declared", 20, LongText::AttributeValueInUtf8Spelt, long32, ascii},
        {"a long namespace prefix, UTF8 declared", 20, LongText::PrefixInUtf8Spelt, long32, word},
        {"a long comment, UTF8 declared", 20, LongText::CommentInUtf8Spelt, long32, ascii},
        {"a long employer name in a CDATA section, UTF8 declared", 20, LongText::NameInCdataInUtf8Spelt, long32,
         cyrillic},
        {"a long attribute value after a long declaration", 20, LongText::AttributeValueAfterALongDeclaration, long32,
         ascii},
        {"a long attribute value in UTF-16", 20, LongText::AttributeValueInUtf16, long32, ascii},
        {"many distinct namespace prefixes in UTF-16", 20, LongText::NamespacePrefixesInUtf16, long32, ""},
        {"a long attribute value after NEL in XML 1.1", 20, LongText::AttributeValueAfterNel, long32, ascii},
        {"many distinct namespace prefixes after NEL in XML 1.1", 20, LongText::NamespacePrefixesAfterNel, long32, ""},
        {"elements of many distinct names", 20, LongText::ElementNames, long32, ""},
        {"a long attribute value after NEL behind two byte order marks", 20,
         LongText::AttributeValueAfterNelBehindTwoMarks, long32, ascii},
        {"many distinct namespace prefixes after NEL behind two byte order marks", 20,
         LongText::NamespacePrefixesAfterNelBehindTwoMarks, long32, ""},
        {"many persons, each declaring prefixes of its own", 10'000, LongText::FreshPrefixes, 0, ""},
        // Neither is kept element by element (before, some 140 bytes each). The schema check holds a
        // pointer to each child of an element till the element ends, in a list it copies as it grows
        // and whose old copies the allocator gives back a little later: up to 24 bytes for each
        // element of 4.
        {"millions of short elements in a signature's object", 20, LongText::ElementsInASignatureObject, long8, "", 3,
         24 * static_cast<long long>(long8 / 4)},
        {"many signature objects with IDs", 20, LongText::SignatureObjects, long12, ""},
        // Xerces-C split a list into a vector of copies of its items, some 28 bytes for "a ", took a
        // reference to an ID not declared yet into a table of its own at some 180 bytes, and a
        // base64 value's decoded data and two more copies beside its text
        {"a list type in a signature's object", 20, LongText::ListInASignatureObject, long16, ""},
        {"a list type in a signature's key information", 20, LongText::ListInASignatureKeyInfo, long16, ""},
        {"references to IDs declared after them", 20, LongText::ReferencesBeforeTheirIds, long4, ""},
        // filed, up to a bound, at some 38 bytes for 8 of the file
        {"references to IDs never declared", 20, LongText::ReferencesToNoId, long8, "", 3,
         static_cast<long long>(3 * mirt::xml::kReferencesAheadSlack / 2)},
        {"a long signature value", 20, LongText::LongSignatureValue, long32, ""},
        // copied twice or three times over before its check (and a number's digits taken apart in
        // time growing with their square): refused at 4096 characters
        {"a long number in a signature's object", 20, LongText::NumberInASignatureObject, long32, ""},
        {"a long amount", 20, LongText::Amount, long32, ""},
        // Xerces-C collected every text within an identity constraint's scope (a report's payment
        // registries and its persons) beside the validator's own copy, in a buffer it doubles as it
        // grows, some 6.4 bytes for each of ASCII text in all; now only where a field may take it:
        // the validator's copy in UTF-16, the document's byte and the reading's, some 4.4
        {"a long citizenship", 20, LongText::Citizenship, long32, ascii, 5},
    };
    TempDir dir("memory");
    writeReportApart(dir / "small.xml", 20);
    const auto smallSize = static_cast<long long>(std::filesystem::file_size(dir / "small.xml"));
    const long long smallPeak = peakOf(dir / "small.xml", dir.path(), oneCore);
    ASSERT_GT(smallPeak, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeReportApart(dir / "large.xml", c.persons, c.shape, c.bytes, c.word);
        const long long peak = peakOf(dir / "large.xml", dir.path(), oneCore);
        ASSERT_GT(peak, 0);
        const auto grown = static_cast<long long>(std::filesystem::file_size(dir / "large.xml")) - smallSize;
        EXPECT_LE(peak - smallPeak, static_cast<long long>(c.times * static_cast<double>(grown)) + c.slack)
            << "peak " << peak << " against " << smallPeak << " for " << grown << " more bytes";
    }
}
#endif

TEST(MemoryAtScale, PeakOnOneCoreGrowsAtMostThreeTimesWhatTheReportGrows) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    peakGrowsAtMostThreeTimesWhatTheReportGrows(true);
#endif
}

TEST(MemoryAtScale, PeakOnAllCoresGrowsAtMostThreeTimesWhatTheReportGrows) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    peakGrowsAtMostThreeTimesWhatTheReportGrows(false);
#endif
}

// A file at the path of a protocol that is an input of the same run (an earlier run's protocol, or a
// file planted there) is looked at for its root before its protocol may replace it, through the
// input every parse reads and in its first megabyte only (a protocol's root stands at its start):
// a long comment before its root costs nothing there, and the file, whose root the look does not
// reach, is kept. The run reads the file ahead as the next report and checks it as every report.
TEST(MemoryAtScale, TheRootOfAFileAtAProtocolsPathIsReadWithinTheBound) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    TempDir dir("memory-root");
    const auto folder = dir / "reports";
    std::filesystem::create_directories(folder);
    writeReportApart(folder / "a.xml", 20);
    // an earlier run's protocol beside the report
    ASSERT_GT(peakOf({"--indir", folder.string()}, dir.path(), false), 0);
    const std::string protocol = mirt::testing::slurp(folder / "УПП_a.xml");
    ASSERT_NE(protocol.find('<'), std::string::npos);
    std::filesystem::remove(folder / "УПП_УПП_a.xml");
    // the protocol with a comment of 64 MiB before its root, made from a child (writeReportApart)
    const auto writeCommented = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            std::string commented = "<!--";
            while (commented.size() < (std::size_t{64} << 20)) commented += "OOO Rabotodatel ";
            commented += "-->\n";
            commented.insert(0, protocol.substr(0, protocol.find('<')));
            commented += protocol.substr(protocol.find('<'));
            writeFile(folder / "УПП_a.xml", commented);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    for (const bool oneCore : {true, false}) {
        SCOPED_TRACE(oneCore ? "one core" : "all cores");
        writeFile(folder / "УПП_a.xml", protocol);
        const long long plainPeak = peakOf({"--indir", folder.string()}, dir.path(), oneCore);
        ASSERT_GT(plainPeak, 0);
        writeCommented();
        const auto commented = std::filesystem::file_size(folder / "УПП_a.xml");
        const auto comment = static_cast<double>(commented - protocol.size());
        // the report's protocol is not written over the file kept
        const long long peak = peakOf({"--indir", folder.string()}, dir.path(), oneCore, 2);
        ASSERT_GT(peak, 0);
        EXPECT_LE(peak - plainPeak, static_cast<long long>(1.5 * comment))
            << "peak " << peak << " against " << plainPeak << " for " << comment << " more bytes";
        EXPECT_EQ(std::filesystem::file_size(folder / "УПП_a.xml"), commented);
    }
#endif
}

}  // namespace
