// Files whose names, namespaces or document type would have the parser keep declarations it looks
// through at each start tag (elements of very many names, one name in very many namespaces, names
// chosen to share one slot of the parser's tables, a document type), or that would reach it in
// another encoding than UTF-8: each is refused at once, as a file that cannot be read, with the
// same protocol on one core, where one parse reads it, and on all cores, where two parses of other
// kinds do; one name under very many prefixes, and as many names as the bounds allow, are read.

#include "app/ProtocolReading.h"
#include "log/Windows1251.h"
#include "support/FirstCore.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "values/Utf16.h"

#include <gtest/gtest.h>

#include <xercesc/util/XMLString.hpp>

#include <string>
#include <vector>

namespace {

#ifdef __linux__
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const std::string kRoot = "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\" xmlns:p=\"urn:p\">";
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// `count` pieces `piece(i)`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += piece(i);
    return out;
}

std::string report(const std::string& body) { return kDeclaration + kRoot + body + "</ЭДКДЛ>"; }

// `inner` inside `depth` open elements, in the root.
std::string nestedIn(std::size_t depth, const std::string& inner) {
    return many(depth, [](std::size_t) { return std::string("<e>"); }) + inner +
           many(depth, [](std::size_t) { return std::string("</e>"); });
}

// A report of `count` elements of distinct names `prefix` and "e" and a number, made `units` long
// with 'x', whose hash in a table of `modulus` slots (the parser's own) is that of the first; the
// root's name files elsewhere.
std::string sharingASlot(std::size_t count, const std::string& prefix, std::size_t modulus, std::size_t units = 0) {
    auto hash = [&](const std::string& name) {
        return xercesc::XMLString::hash(mirt::values::utf8ToUtf16(name).c_str(), modulus);
    };
    const XMLSize_t root = hash("ЭДКДЛ");
    std::string body;
    std::optional<XMLSize_t> slot;
    for (std::size_t i = 0, found = 0; found < count; ++i) {
        std::string name = prefix + "e" + std::to_string(i);
        if (name.size() < units) name += std::string(units - name.size(), 'x');
        const XMLSize_t h = hash(name);
        if (h == root || (slot && h != *slot)) continue;
        slot = h;
        body += "<" + name + "/>";
        ++found;
    }
    return report(body);
}

// The run of the checker on `file` in `dir`, on the first core this process may run on where
// `oneCore`.
mirt::testing::ProcessResult checkOn(const std::filesystem::path& dir, const std::string& file, bool oneCore) {
    const mirt::testing::OnFirstCore core(oneCore);
    // killed past a minute: a cost growing with the square of these files' names takes hours
    return mirt::testing::runChecker(dir, {"-i", file, "-o", "out/"}, {}, "", 60);
}

TEST(WhatTheParserKeeps, IsRefusedAtOnceAndAlikeOnOneCoreAndAll) {
    const std::string names = "Превышено допустимое число различных имён элементов: 1024";
    const std::string inASlot =
        "Превышено допустимое число различных имён элементов в одной ячейке таблицы имён парсера: 64";
    const std::string unitsInASlot =
        "Превышена допустимая длина различных имён элементов в одной ячейке таблицы имён парсера: 2048 знаков";
    const std::string unreadable = "АФ.КСФ.1.1", schemaErrors = "АФ.СХ.1.1";
    auto distinct = [](std::size_t count) {  // the root's name and more
        return report(many(count - 1, [](std::size_t i) { return "<e" + std::to_string(i) + "/>"; }));
    };
    const struct {
        const char* name;
        std::string document;
        std::string check;   // the one failed check of its protocol
        std::string reason;  // of the refusal, in the log
    } cases[] = {
        {"elements of 100,000 distinct names", distinct(100000), unreadable, names},
        {"elements of 1,025 distinct names", distinct(1025), unreadable, names},
        {"elements of 1,024 distinct names", distinct(1024), schemaErrors, ""},
        {"elements open 256 deep", report(nestedIn(254, "<e a=\"1\"/>")), schemaErrors, ""},
        {"elements open 257 deep, the deepest with attributes", report(nestedIn(255, "<e a=\"1\" b=\"2\"/>")),
         unreadable, "Превышена допустимая глубина вложенности элементов: 256"},
        {"one element name in 99,998 namespaces",
         report(many(99998, [](std::size_t i) { return "<e xmlns=\"urn:" + std::to_string(i) + "\"/>"; })), unreadable,
         inASlot},
        {"one element name under 2,000 prefixes of one namespace",
         report(many(2000,
                     [](std::size_t i) {
                         const std::string prefix = "q" + std::to_string(i);
                         return "<" + prefix + ":e xmlns:" + prefix + "=\"urn:a\"/>";
                     })),
         schemaErrors, ""},
        {"16 local names under 63 prefixes each, declared on the root",
         [&] {
             std::string root = kRoot;
             root.insert(root.size() - 1, many(63, [](std::size_t i) {
                             return " xmlns:q" + std::to_string(i) + "=\"urn:q" + std::to_string(i % 7) + "\"";
                         }));
             return kDeclaration + root +
                    many(16 * 63, [](std::size_t i) {
                        return "<q" + std::to_string(i % 63) + ":e" + std::to_string(i / 63) + "/>";
                    }) +
                    "</ЭДКДЛ>";
         }(),
         schemaErrors, ""},
        {"one prefix of 8,000 characters on 2,000 elements",
         report("<a xmlns:" + std::string(8000, 'p') + "=\"urn:a\">" +
                many(2000, [](std::size_t) { return "<" + std::string(8000, 'p') + ":e/>"; }) + "</a>"),
         schemaErrors, ""},
        {"1,000 prefixes of 1,100 characters, the last on 2,000 elements",
         report(many(1000,
                     [](std::size_t i) {
                         const std::string prefix = "P" + std::to_string(1000 + i) + std::string(1100, 'x');
                         return "<" + prefix + ":e xmlns:" + prefix + "=\"urn:a\"/>";
                     }) +
                many(2000,
                     [](std::size_t) {
                         const std::string prefix = "P1999" + std::string(1100, 'x');
                         return "<" + prefix + ":e xmlns:" + prefix + "=\"urn:a\"/>";
                     })),
         unreadable, unitsInASlot},
        {"65 local names in one slot", sharingASlot(65, "", 29), unreadable, inASlot},
        {"64 local names in one slot", sharingASlot(64, "", 29), schemaErrors, ""},
        {"two local names of 1,100 units in one slot", sharingASlot(2, "", 29, 1100), unreadable, unitsInASlot},
        {"two local names of 1,000 units in one slot", sharingASlot(2, "", 29, 1000), schemaErrors, ""},
        {"65 names as written in one slot of a table that grows", sharingASlot(65, "p:", 109), unreadable, inASlot},
        {"64 names as written in one slot of a table that grows", sharingASlot(64, "p:", 109), schemaErrors, ""},
        {"a document type of 1,000,000 element declarations",
         kDeclaration + "<!DOCTYPE ЭДКДЛ [" +
             many(1000000, [](std::size_t i) { return "<!ELEMENT e" + std::to_string(i) + " ANY>"; }) + "]>" + kRoot +
             "</ЭДКДЛ>",
         unreadable, "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает"},
        {"a report in UTF-16 without a byte order mark",
         [] {
             std::string wide;
             for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>")) wide.append({c, '\0'});
             return wide;
         }(),
         unreadable, "по первым байтам документ в кодировке UTF-16, а программа читает отчёты только в UTF-8"},
        {"a report in UTF-8 that declares UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kRoot + "</ЭДКДЛ>",
         unreadable, "в объявлении XML указана кодировка UTF-16, а программа читает отчёты только в UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("keeps");
        writeFile(dir / "f.xml", c.document);
        // a report of one name as long, beside it
        writeFile(dir / "plain.xml",
                  report(many(c.document.size() / 4, [](std::size_t) { return std::string("<e/>"); })));
        std::string protocols[2];
        for (const bool oneCore : {true, false}) {
            SCOPED_TRACE(oneCore ? "one core" : "all cores");
            const double plain = mirt::testing::secondsOf([&] { checkOn(dir.path(), "plain.xml", oneCore); });
            mirt::testing::ProcessResult r;
            EXPECT_LT(mirt::testing::secondsOf([&] { r = checkOn(dir.path(), "f.xml", oneCore); }),
                      mirt::testing::linearBound(plain));
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            const std::string protocol = slurp(dir / "out" / "УПП_f.xml");
            EXPECT_EQ(mirt::testing::failedChecksOf(protocol),
                      (std::vector<mirt::testing::ProtocolCheck>{{c.check, "50"}}));
            if (!c.reason.empty()) {
                EXPECT_NE(slurp(dir / "logs" / "mirt-checker.log").find(mirt::log::utf8ToWindows1251(c.reason)),
                          std::string::npos);
            }
            protocols[oneCore ? 0 : 1] = e2e::withoutIdsAndTimes(protocol);
            std::filesystem::remove_all(dir / "logs");
        }
        EXPECT_EQ(protocols[0], protocols[1]);
    }
}
#endif

}  // namespace
