/*
 * Gives the reading tests their shared parts: fixture text, settings and a path table built once
 * per process, a fixed clock, and a Reader that joins a store, two ports and a reading run. A test
 * reads through Reader::run and then turns the store into text with dump, so whole reports can be
 * compared as strings.
 */
#pragma once

#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "mirt/config/Environment.h"
#include "mirt/config/MirtSettings.h"
#include "mirt/offline/InMemoryEfs1AggregatePort.h"
#include "mirt/offline/InMemoryXmlMetadataPort.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "xml/metadata/ElementPathTable.h"
#include "xml/XercesTestRuntime.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace reading_test {

// A file that cannot be opened gives an empty string and no error, so a wrong fixture name shows
// up only in later checks. Binary mode keeps line ends as they are on disk.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string fixture(const std::string& name) {
    return readFile(std::string(MIRT_TEST_FIXTURES) + "/efs1-2026/" + name);
}

// Loaded on the first call and shared by later ones. The lookup answers nullopt for every name, so
// no value comes in through it.
inline const mirt::config::MirtSettings& settings() {
    static const mirt::config::MirtSettings s =
        mirt::config::loadEmbeddedSettings([](std::string_view) { return std::optional<std::string>{}; });
    return s;
}

// Built once from settings(), which the initialiser itself brings to life first, so callers need
// no set-up order.
inline const xml::metadata::ElementPathTable& pathTable() {
    static const xml::metadata::ElementPathTable table(settings().xml.getXmlAggregateMapping(),
                                                       settings().xml.getCollections());
    return table;
}

// Passed to the run as its clock, so that time-dependent output is the same on each run: 2 March
// 2026 with an offset of 3 * 3600 = 10800.
inline common::time::OffsetDateTime fixedNow() {
    return {{common::time::makeDate(2026, 3, 2), {}}, 3 * 3600};
}

// A store with its two ports and a reading run over them.
struct Reader {
    explicit Reader(efs1::xml::engine::process::parsingByFormat::ReadingLimits limits = {})
        : aggregate(storage), metadata(storage), run(aggregate, metadata, pathTable(), limits, fixedNow) {
        xml_test::ensureXerces();
    }
    // Keep this order of members: the ports are built over the storage and the run over the ports,
    // and destruction goes the other way round.
    mirt::offline::ReportInMemoryStorage storage;
    mirt::offline::InMemoryEfs1AggregatePort aggregate;
    mirt::offline::InMemoryXmlMetadataPort metadata;
    efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1 run;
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

// Chosen over the template for the metadata, which is held behind a shared pointer and printed by
// index. A null list prints its title and no records, the same as an empty one.
inline void dumpList(std::string& out, const char* title,
                     const std::shared_ptr<xml::metadata::ElementPositions>& list) {
    out += title;
    out += ":\n";
    for (std::uint32_t i = 0; list && i < list->size(); ++i) {
        out += "  ";
        list->appendRecordTo(i, out);
        out += '\n';
    }
}

// Every stored record of the report, one per line, in stored order.
inline std::string dump(const mirt::offline::ReportInMemoryStorage& storage) {
    auto report = storage.getCurrentReport();
    std::string out;
    if (!report) return "no report\n";
    // A missing id is printed as -1, so the text has the same shape with or without ids.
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
