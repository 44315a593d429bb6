// A generated report whose generator declares a namespace again on many elements, as some
// serializers do, or declares a fresh prefix for it on every person, is checked as the report
// without them; only more declarations in scope at once than the parsers take are refused.

#include "support/FreshPrefixes.h"
#include "support/InProcessCheck.h"
#include "gen-report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

// The report with `declaration` added to every start tag whose name begins with `name`; `count`
// gets how many.
std::string declaredOn(std::string report, const std::string& name, const std::string& declaration,
                       std::size_t& count) {
    count = 0;
    for (std::size_t at = report.find("<" + name); at != std::string::npos; at = report.find("<" + name, at + 1)) {
        report.insert(report.find_first_of(" />", at), declaration);
        ++count;
    }
    return report;
}

// `count` declarations of prefixes no element uses.
std::string unused(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += " xmlns:n" + std::to_string(i) + "=\"urn:n" + std::to_string(i) + "\"";
    return out;
}

TEST(RepeatedDeclarations, AreCheckedAsTheReportWithoutThem) {
    tools::genreport::Options o;
    o.persons = 2000;
    o.seed = 5;
    o.nsBase = MIRT_NS_BASE;
    const std::string report = tools::genreport::generate(o);
    const std::string efs1 = MIRT_NS_BASE "/ЕФС-1/2026-01-01", ut = MIRT_NS_BASE "/УТ/2025-01-01";
    const std::string root = "<ЭДКДЛ xmlns=\"" + efs1 + "\"";
    ASSERT_NE(report.find(root), std::string::npos);
    const std::size_t ownDeclarations = 5;  // the root's
    ASSERT_NE(report.find(" xmlns:ВСТ="), std::string::npos);
    auto withOnTheRoot = [&](std::string text, std::size_t count) {
        return text.insert(text.find(root) + root.size(), unused(count));
    };
    const std::string tooMany = "Превышено допустимое число объявлений пространств имён: 100";
    struct Case {
        const char* name;
        std::string document;
        std::size_t atLeast;  // declarations added
        std::string refusal;
    };
    std::size_t added[4] = {};
    const Case cases[] = {
        {"the default namespace again on every person", declaredOn(report, "ЗЛ", " xmlns=\"" + efs1 + "\"", added[0]),
         2000, ""},
        {"a prefix again on every element it names", declaredOn(report, "УТ:", " xmlns:УТ=\"" + ut + "\"", added[1]),
         10000, ""},
        {"100 in scope on every person",
         withOnTheRoot(declaredOn(report, "ЗЛ", " xmlns=\"" + efs1 + "\"", added[2]), 99 - ownDeclarations), 2000, ""},
        {"101 in scope on every person",
         withOnTheRoot(declaredOn(report, "ЗЛ", " xmlns=\"" + efs1 + "\"", added[3]), 100 - ownDeclarations), 2000,
         tooMany},
    };
    mirt::testing::TempDir dir("e2e-declarations");
    // each in a folder of its own under one name: the protocol names its file
    auto checked = [&](const std::string& folder, const std::string& document) {
        std::filesystem::create_directories(dir / folder);
        mirt::testing::writeFile(dir / folder / "report.xml", document);
        return e2e::check(dir / folder / "report.xml", 4, dir / folder);
    };
    const e2e::CheckRun plain = checked("plain", report);
    ASSERT_EQ(plain.exitCode, 0) << plain.log;
    ASSERT_EQ(e2e::checksWithErrors(plain.protocol).count("АФ.СХ.1.1"), 0u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_GE(added[i], c.atLeast);
        const std::string folder = "declaring-" + std::to_string(i);
        const e2e::CheckRun run = checked(folder, c.document);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        if (c.refusal.empty()) {
            EXPECT_EQ(e2e::withoutIdsAndTimes(run.protocol), e2e::withoutIdsAndTimes(plain.protocol)) << run.log;
        } else {
            EXPECT_EQ(e2e::checksWithErrors(run.protocol), std::set<std::string>{"АФ.КСФ.1.1"});
            EXPECT_NE(run.log.find(c.refusal), std::string::npos) << run.log;
        }
    }
}

// Every person declaring prefixes of its own: as many names as written as the persons, the same
// local names in the same namespaces. Past the persons a bound on the names as written refused.
TEST(RepeatedDeclarations, FreshPrefixesOnEveryPersonAreCheckedAsThePlainReport) {
    mirt::testing::TempDir dir("e2e-fresh-prefixes");
    for (const std::size_t persons : {40, 2000}) {
        tools::genreport::Options o;
        o.persons = persons;
        o.seed = 7;
        o.nsBase = MIRT_NS_BASE;
        const std::string report = tools::genreport::generate(o);
        const std::string fresh = mirt::testing::withFreshPrefixes(report);
        ASSERT_NE(fresh.find("xmlns:УТ" + std::to_string(persons - 1) + "="), std::string::npos);
        for (const unsigned threads : {1u, 4u}) {
            SCOPED_TRACE(std::to_string(persons) + " persons, " + std::to_string(threads) + " threads");
            std::string protocols[2];
            for (const bool plain : {true, false}) {
                const auto folder = dir / (std::to_string(persons) + (plain ? "-plain-" : "-fresh-") +
                                           std::to_string(threads));
                std::filesystem::create_directories(folder);
                mirt::testing::writeFile(folder / "report.xml", plain ? report : fresh);
                const e2e::CheckRun run = e2e::check(folder / "report.xml", threads, folder);
                ASSERT_EQ(run.exitCode, 0) << run.log;
                EXPECT_EQ(e2e::checksWithErrors(run.protocol).count("АФ.КСФ.1.1"), 0u);
                protocols[plain] = e2e::withoutIdsAndTimes(run.protocol);
            }
            EXPECT_EQ(protocols[0], protocols[1]);
        }
    }
}

}  // namespace
