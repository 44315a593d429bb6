#include "app/CheckHarness.h"
#include "app/ReportKeptAtTheProtocolPath.h"
#include "formats/FormatTable.h"
#include "gen-report/ReportGenerator.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mirt::app::pathText;
using mirt::formats::FormatRow;
using mirt::testing::CheckHarness;
using mirt::testing::refusedForAReportAt;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
namespace gr = tools::genreport;

std::string generated(std::string_view format) {
    gr::Options options;
    options.persons = 1;
    options.nsBase = MIRT_NS_BASE;
    options.format = std::string(format);
    return gr::generate(options);
}

// A report of the row's format: the generator's, where it writes the format; else the report of
// its first format with the row's root element and namespace in place of its own.
std::string reportOf(const FormatRow& row) {
    const std::string root = std::string(row.rootElement);
    const std::string rootTag = "<" + root + " xmlns=\"" MIRT_NS_BASE + std::string(row.namespacePath) + "\"";
    for (const std::string_view format : gr::formats()) {
        const std::string report = generated(format);
        if (report.find(rootTag) == report.find('<', report.find("?>"))) return report;
    }
    std::string report = generated(gr::formats().front());
    const std::size_t start = report.find('<', report.find("?>")) + 1;
    report.replace(start, report.find(' ', start) - start, root);
    const std::size_t uri = report.find("xmlns=\"", start) + 7;
    report.replace(uri, report.find('"', uri) - uri, MIRT_NS_BASE + std::string(row.namespacePath));
    const std::size_t end = report.rfind("</") + 2;
    return report.replace(end, report.find('>', end) - end, root);
}

// A single check whose protocol file holds a report of any format of the table fails and leaves
// the report as it was.
TEST(CheckCommandSingle, AReportOfEveryFormatAtTheProtocolPathIsKept) {
    for (const FormatRow& row : mirt::formats::kFormatTable) {
        SCOPED_TRACE(std::string(row.name));
        TempDir dir("report-of-every-format");
        writeFile(dir / "x.xml", "<x/>");
        const std::string report = reportOf(row);
        writeFile(dir / "other.xml", report);
        CheckHarness h;
        const auto r = h.run({"--in", pathText(dir / "x.xml"), "--out", pathText(dir / "other.xml")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(slurp(dir / "other.xml"), report);
        EXPECT_TRUE(h.script.calls.empty()) << "a refused check reads nothing";
        EXPECT_TRUE(refusedForAReportAt(r, dir / "x.xml", dir / "other.xml"));
    }
}

}  // namespace
