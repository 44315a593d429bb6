// Files whose names, namespaces or document type would have the parser keep declarations it looks
// through at each start tag (elements of very many names, one name in very many namespaces, very
// many declarations, attributes declared for an element, a content model of many names), or
// that would reach it in another encoding than UTF-8: each is refused at once, as a file that
// cannot be read, with the same protocol on one core, where one parse reads it, and on all cores,
// where two parses of other kinds do.

#include "app/ProtocolReading.h"
#include "log/Windows1251.h"
#include "support/FirstCore.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#ifdef __linux__
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const std::string kRoot = "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">";
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// `count` pieces `piece(i)`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += piece(i);
    return out;
}

std::string withDocumentType(const std::string& subset, const std::string& body) {
    return kDeclaration + "<!DOCTYPE ЭДКДЛ [" + subset + "]>" + kRoot + body + "</ЭДКДЛ>";
}

// The run of the checker on `file` in `dir`, on the first core this process may run on where
// `oneCore`.
mirt::testing::ProcessResult checkOn(const std::filesystem::path& dir, const std::string& file, bool oneCore) {
    const mirt::testing::OnFirstCore core(oneCore);
    // killed past a minute: a cost growing with the square of these files' names takes hours
    return mirt::testing::runChecker(dir, {"-i", file, "-o", "out/"}, {}, "", 60);
}

TEST(WhatTheParserKeeps, IsRefusedAtOnceAndAlikeOnOneCoreAndAll) {
    const struct {
        const char* name;
        std::string document;
        std::string reason;  // of the refusal, in the log
    } cases[] = {
        {"elements of 100,000 distinct names",
         kDeclaration + kRoot + many(100000, [](std::size_t i) { return "<e" + std::to_string(i) + "/>"; }) +
             "</ЭДКДЛ>",
         "Превышено допустимое число различных имён элементов: 1024"},
        {"one element name in 99,999 namespaces",
         kDeclaration + kRoot +
             many(99999, [](std::size_t i) { return "<e xmlns=\"urn:" + std::to_string(i) + "\"/>"; }) + "</ЭДКДЛ>",
         "Превышено допустимое число различных имён элементов: 1024"},
        {"one element name under 2,000 prefixes of one namespace",
         kDeclaration + kRoot +
             many(2000,
                  [](std::size_t i) {
                      const std::string prefix = "p" + std::to_string(i);
                      return "<" + prefix + ":e xmlns:" + prefix + "=\"urn:a\"/>";
                  }) +
             "</ЭДКДЛ>",
         "Превышено допустимое число различных имён элементов: 1024"},
        {"40,000 attributes declared for an element and 40,000 of it",
         withDocumentType("<!ATTLIST a " +
                              many(40000, [](std::size_t i) { return "d" + std::to_string(i) + " CDATA #IMPLIED "; }) +
                              ">",
                          many(40000, [](std::size_t) { return std::string("<a/>"); })),
         "Превышена допустимая длина объявления типа документа: 262144 байт"},
        {"17 attributes declared for an element and 1,000,000 of it",
         withDocumentType("<!ATTLIST a " +
                              many(17, [](std::size_t i) { return "d" + std::to_string(i) + " CDATA #IMPLIED "; }) +
                              ">",
                          many(1000000, [](std::size_t) { return std::string("<a/>"); })),
         "Превышено допустимое число объявленных атрибутов элемента a: 16"},
        {"1,000,000 element declarations",
         withDocumentType(many(1000000, [](std::size_t i) { return "<!ELEMENT e" + std::to_string(i) + " ANY>"; }), ""),
         "Превышена допустимая длина объявления типа документа: 262144 байт"},
        {"1,000,000 attribute lists",
         withDocumentType(
             many(1000000, [](std::size_t i) { return "<!ATTLIST e" + std::to_string(i) + " a CDATA #IMPLIED>"; }), ""),
         "Превышена допустимая длина объявления типа документа: 262144 байт"},
        {"a content model of 20,000 names",
         withDocumentType("<!ELEMENT ЭДКДЛ (" +
                              many(20000, [](std::size_t i) { return (i ? "|e" : "e") + std::to_string(i); }) + ")*>",
                          ""),
         "Превышено допустимое число объявлений в объявлении типа документа: 1024"},
        {"1,100 notation declarations",
         withDocumentType(
             many(1100, [](std::size_t i) { return "<!NOTATION n" + std::to_string(i) + " SYSTEM \"x\">"; }), ""),
         "Превышено допустимое число объявлений в объявлении типа документа: 1024"},
        {"a report in UTF-16 without a byte order mark",
         [] {
             std::string wide;
             for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>")) wide.append({c, '\0'});
             return wide;
         }(),
         "по первым байтам документ в кодировке UTF-16, а программа читает отчёты только в UTF-8"},
        {"a report in UTF-8 that declares UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kRoot + "</ЭДКДЛ>",
         "в объявлении XML указана кодировка UTF-16, а программа читает отчёты только в UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("keeps");
        writeFile(dir / "f.xml", c.document);
        std::string protocols[2];
        for (const bool oneCore : {true, false}) {
            SCOPED_TRACE(oneCore ? "one core" : "all cores");
            mirt::testing::ProcessResult r;
            EXPECT_LT(mirt::testing::secondsOf([&] { r = checkOn(dir.path(), "f.xml", oneCore); }),
                      mirt::testing::timeBound(2.0));
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            const std::string protocol = slurp(dir / "out" / "УПП_f.xml");
            EXPECT_EQ(mirt::testing::failedChecksOf(protocol),
                      (std::vector<mirt::testing::ProtocolCheck>{{"АФ.КСФ.1.1", "50"}}));
            EXPECT_NE(slurp(dir / "logs" / "mirt-checker.log").find(mirt::log::utf8ToWindows1251(c.reason)),
                      std::string::npos);
            protocols[oneCore ? 0 : 1] = e2e::withoutIdsAndTimes(protocol);
            std::filesystem::remove_all(dir / "logs");
        }
        EXPECT_EQ(protocols[0], protocols[1]);
    }
}
#endif

}  // namespace
