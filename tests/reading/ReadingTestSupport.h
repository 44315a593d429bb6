/*
 * Gives the reading tests one set-up for running AbstractProcessEfs1 on a document and looking at
 * the result. settings() and pathTable() are made once per test program and shared, while a Reader
 * owns the ids, the report and the run that fills it. A test calls through reader.run, which
 * passes the reader's own report on, then takes the report with read() or turns it into text with
 * dump(). The fixed clock keeps the time given to the run the same from one test run to the next.
 */
#pragma once

#include "reading/AbstractProcessEfs1.h"
#include "app/Environment.h"
#include "app/MirtSettings.h"
#include "report/ReportIds.h"
#include "report/ElementPathTable.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "xml/XercesTestRuntime.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace reading_test {

inline std::string fixture(const std::string& name) {
    return mirt::testing::slurp(mirt::testing::fixturesDir() / "efs1-2026" / name);
}

// The lookup answers nullopt to any name, so the settings do not depend on the environment of the
// test run.
inline const mirt::app::MirtSettings& settings() {
    static const mirt::app::MirtSettings s =
        mirt::app::loadEmbeddedSettings([](std::string_view) { return std::optional<std::string>{}; });
    return s;
}

inline const mirt::report::ElementPathTable& pathTable() {
    static const mirt::report::ElementPathTable table(settings().xml.getXmlAggregateMapping(),
                                                      settings().xml.getCollections());
    return table;
}

// Midnight on 2 March 2026 with an offset of 3 * 3600 = 10800 seconds, that is +03:00.
inline mirt::values::OffsetDateTime fixedNow() { return {{mirt::values::makeDate(2026, 3, 2), {}}, 3 * 3600}; }

// A reading run and the report it reads into.
struct Reader {
    using Run = mirt::reading::AbstractProcessEfs1;
    using StartedCheck = mirt::reading::StartedCheck;

    // The run's calls, each into the reader's report.
    struct IntoReport {
        Run process;
        mirt::report::Report& report;

        template <class Format>
        std::int64_t read(const Format& format, std::string_view document, const std::string& processId,
                          const std::string& fileName) {
            return process.read(format, document, processId, fileName, report);
        }
        std::int64_t processEfs1File(const mirt::xml::XmlValidationService& validationService,
                                     mirt::formats::DocumentFormat format, std::string_view document,
                                     const std::string& processId, const std::string& fileName,
                                     std::unique_ptr<StartedCheck> started = nullptr) {
            // Ownership of started moves on with the call, so a caller's pointer is null
            // afterwards; the default null stands for no check begun beforehand.
            return process.processEfs1File(validationService, format, document, processId, fileName, report,
                                           std::move(started));
        }
        std::unique_ptr<StartedCheck> startEfs1File(const mirt::xml::XmlValidationService& validationService,
                                                    mirt::formats::DocumentFormat format, std::string_view document,
                                                    std::optional<bool> oneParse = std::nullopt) {
            return process.startEfs1File(validationService, format, document, oneParse);
        }
    };

    explicit Reader(mirt::reading::ReadingLimits limits = {}) : run{Run(pathTable(), limits, ids, fixedNow), report} {
        xml_test::ensureXerces();
    }
    // ids and report are declared before run, as members are constructed in this order and run's
    // initializer uses both.
    mirt::report::ReportIds ids;
    mirt::report::Report report;
    IntoReport run;

    // The report once reading has made its header, else null.
    mirt::report::Report* read() { return report.efs1Dto ? &report : nullptr; }
    const mirt::report::Report* read() const { return report.efs1Dto ? &report : nullptr; }
};

template <class List>
void dumpList(std::string& out, const char* title, const List& list) {
    out += title;
    out += ":\n";
    for (const auto& e : list) {
        out += "  ";
        e.appendTo(out);
        out += '\n';
    }
}

// A null list gives just the title line. Being no template, this overload wins over the one above
// for ElementPositions, whose records are written by index.
inline void dumpList(std::string& out, const char* title, const std::shared_ptr<mirt::report::ElementPositions>& list) {
    out += title;
    out += ":\n";
    for (std::uint32_t i = 0; list && i < list->size(); ++i) {
        out += "  ";
        list->appendRecordTo(i, out);
        out += '\n';
    }
}

// Every record of the report, one per line, in reading order.
inline std::string dump(const mirt::report::Report& read) {
    const mirt::report::Report* report = read.efs1Dto ? &read : nullptr;
    std::string out;
    if (!report) return "no report\n";
    // An absent id is written as -1, which cannot be taken for an id the report builder gives, as
    // those start at 1.
    out += "efs1Id=" + std::to_string(report->efs1Id.value_or(-1)) +
           " dnpId=" + std::to_string(report->dnpId.value_or(-1)) + "\nheader:\n  ";
    if (report->efs1Dto) report->efs1Dto->appendTo(out);
    out += '\n';
    dumpList(out, "persons", report->persons);
    dumpList(out, "oss", report->ossList);
    dumpList(out, "dsv", report->dsvList);
    dumpList(out, "dnpBasis", report->dnpBasisList);
    dumpList(out, "metadata", report->metaDataList);
    return out;
}

}  // namespace reading_test
