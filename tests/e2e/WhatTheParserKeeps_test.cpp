// Files whose names, namespaces or document type would have the parser keep declarations it looks
// through at each start tag (elements of very many names, one name in very many namespaces, a
// document type), or that would reach it in another encoding than UTF-8: each is refused at once,
// as a file that cannot be read, with the same protocol on one core, where one parse reads it, and
// on all cores, where two parses of other kinds do; one name under very many prefixes, and as many
// names as the bounds allow, are read. So are strings that the parser's tables would once have
// filed in one slot, at the cost of distinct ones.

#include "app/ProtocolReading.h"
#include "log/Windows1251.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/SmallDocuments.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

#ifdef __linux__
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

using mirt::testing::kDeclaration;
using mirt::testing::kRoot;
using mirt::testing::many;
using mirt::testing::report;
using mirt::testing::sharingTheOldHash;

// `inner` inside `depth` open elements, in the root.
std::string nestedIn(std::size_t depth, const std::string& inner) {
    return many(depth, [](std::size_t) { return std::string("<e>"); }) + inner +
           many(depth, [](std::size_t) { return std::string("</e>"); });
}

// The run of the checker on `file` in `dir`, on the first core this process may run on where
// `oneCore`.
mirt::testing::ProcessResult checkOn(const std::filesystem::path& dir, const std::string& file, bool oneCore) {
    const mirt::testing::OnOneCore core(oneCore);
    // killed as a hang only: how long it may take is measured against its twin's run
    return mirt::testing::runChecker(dir, {"-i", file, "-o", "out/"}, {}, "", mirt::testing::kHangSeconds);
}

TEST(WhatTheParserKeeps, IsRefusedAtOnceAndAlikeOnOneCoreAndAll) {
    const std::string names = "Превышено допустимое число различных имён элементов: 1024";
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
         names},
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
         schemaErrors, ""},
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
            mirt::testing::ProcessResult r;
            const auto timed = mirt::testing::besideItsTwin([&] { checkOn(dir.path(), "plain.xml", oneCore); },
                                                            [&] { r = checkOn(dir.path(), "f.xml", oneCore); });
            EXPECT_TRUE(timed.within) << timed.seconds << " s beside its twin's " << timed.twinSeconds << " s";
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

// The i-th of as many distinct strings as long: the number in letters.
std::string distinctOfTheSameLength(std::size_t i, std::size_t blocks) {
    std::string out(2 * blocks, 'a');
    for (std::size_t at = 0; at < out.size() && i != 0; ++at, i /= 26) out[at] = static_cast<char>('a' + i % 26);
    return out;
}

std::string withBefore(std::string document, const std::string& mark, const std::string& inserted) {
    return document.insert(document.find(mark), inserted);
}

// Every table of the parser that files strings by their hash and grows with the document
// (namespace names, prefixes, names of elements, as written and in their namespaces, IDs, the
// values of a unique constraint) files strings chosen to share the hash it had as it files
// distinct ones: such a file
// is read in a time linear in it, as its twin of distinct strings of the same length is, and gets
// the twin's protocol, on one core and on all. With the unkeyed hash each took the time of the
// square of its strings (32,768 namespace names: half a minute).
TEST(WhatTheParserKeeps, StringsSharingAHashCostWhatDistinctOnesCost) {
    using Strings = std::string (*)(std::size_t, std::size_t);
    const std::string valid = slurp(mirt::testing::fixturesDir() / "efs1-2026" / "valid-report.xml");
    const std::string signedReport =
        slurp(mirt::testing::fixturesDir() / "efs1-2026" / "signed-report.xml");
    const struct {
        const char* name;
        std::size_t count, blocks;
        std::function<std::string(std::size_t count, const std::function<std::string(std::size_t)>& string)> document;
    } cases[] = {
        {"namespace names declared on elements side by side", 32768, 15,
         [](std::size_t count, const auto& string) {
             return report(many(count, [&](std::size_t i) { return "<e xmlns:q=\"urn:" + string(i) + "\"/>"; }));
         }},
        {"prefixes declared on elements side by side", 32768, 15,
         [](std::size_t count, const auto& string) {
             return report(many(count, [&](std::size_t i) { return "<e xmlns:q" + string(i) + "=\"urn:a\"/>"; }));
         }},
        {"1,024 element names under a prefix, each 200 times", 1023, 10,
         [](std::size_t count, const auto& string) {
             return report(many(200 * count, [&](std::size_t i) { return "<p:e" + string(i % count) + "/>"; }));
         }},
        {"IDs of the objects of a signature", 65536, 16,
         [&](std::size_t count, const auto& string) {
             return withBefore(signedReport, "</ds:Signature>",
                               many(count, [&](std::size_t i) { return "<ds:Object Id=\"i" + string(i) + "\"/>"; }));
         }},
        {"numbers of payment orders under their unique constraint", 16384, 14,
         [&](std::size_t count, const auto& string) {
             const std::size_t from = valid.find("<ДСВ>"), to = valid.find("</ДСВ>", from) + 6;
             const std::string registry = valid.substr(from, to - from);
             const std::size_t number = registry.find("<Номер>") + 7;
             const std::string before = registry.substr(0, number);
             const std::string after = registry.substr(registry.find("</Номер>", number));
             return valid.substr(0, from) +
                    many(count, [&](std::size_t i) { return before + "N" + string(i) + after; }) + valid.substr(to);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("hash");
        auto write = [&](const char* file, Strings strings) {
            writeFile(dir / file, c.document(c.count, [&](std::size_t i) { return strings(i, c.blocks); }));
        };
        write("shared.xml", sharingTheOldHash);
        write("distinct.xml", distinctOfTheSameLength);
        std::string protocols[2];
        for (const bool oneCore : {true, false}) {
            SCOPED_TRACE(oneCore ? "one core" : "all cores");
            mirt::testing::ProcessResult twin, r;
            const auto timed =
                mirt::testing::besideItsTwin([&] { twin = checkOn(dir.path(), "distinct.xml", oneCore); },
                                             [&] { r = checkOn(dir.path(), "shared.xml", oneCore); });
            EXPECT_TRUE(timed.within) << timed.seconds << " s beside its twin's " << timed.twinSeconds << " s";
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            ASSERT_EQ(twin.exitCode, 0) << twin.out << twin.err;
            const std::string protocol = slurp(dir / "out" / "УПП_shared.xml");
            EXPECT_EQ(mirt::testing::failedChecksOf(protocol),
                      mirt::testing::failedChecksOf(slurp(dir / "out" / "УПП_distinct.xml")));
            protocols[oneCore ? 0 : 1] = e2e::withoutIdsAndTimes(protocol);
        }
        EXPECT_EQ(protocols[0], protocols[1]);
    }
}
#endif

}  // namespace
