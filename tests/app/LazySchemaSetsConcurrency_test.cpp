// The schema sets restored at their first use, and Xerces started by the first parse or set, from
// threads at once: each set is restored once, whichever threads ask; a set just restored checks
// faulty reports of every format on threads at once as it does on one; the check lists copied by
// the protocol writer, from threads at once, give each protocol its own bytes (ThreadSanitizer runs
// these).
#include "app/MirtEfs1XmlConfiguration.h"
#include "formats/FormatTable.h"
#include "gen-report/ReportGenerator.h"
#include "protocol/XmlBindingConfiguration.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "support/Files.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using mirt::formats::DocumentFormat;
using mirt::testing::replaceAll;

std::string report(const char* format) {
    tools::genreport::Options options;
    options.persons = 2;
    options.seed = 5;
    options.nsBase = MIRT_NS_BASE;
    options.format = format;
    return tools::genreport::generate(options);
}

TEST(LazySchemaSetsConcurrency, ThreadsAtOnceRestoreEachSetOnce) {
    const mirt::app::Efs1ValidationServices services;
    const DocumentFormat formats[] = {DocumentFormat::FORMAT_2026_01_01, DocumentFormat::FORMAT_2023_04_03};
    std::vector<const mirt::app::ResourceAccessXmlValidationService*> restored(16);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < restored.size(); ++i) {
        threads.emplace_back([&, i] {
            const auto* set = services.find(formats[i % 2]);
            if (!set) return;
            set->ready();
            restored[i] = &set->compiled();
        });
    }
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < restored.size(); ++i) {
        ASSERT_NE(restored[i], nullptr);
        EXPECT_EQ(restored[i], restored[i % 2]) << i;
    }
    EXPECT_NE(restored[0], restored[1]);
    EXPECT_NO_THROW(services.find(formats[0])->validate(report("2026-01-01")));
    EXPECT_NO_THROW(services.find(formats[1])->validate(report("2023-04-03")));
}

// A report of every format with faults of its schema: elements its content models do not allow
// (whose messages spell a model out, first made by the first of them), a registry number of no
// number, a date of no date; 2026-06-01's is 2026-01-01's in its namespaces.
std::vector<std::string> faultyReports() {
    std::vector<std::string> reports;
    for (const std::string_view format : tools::genreport::formats()) {
        std::string text = report(std::string(format).c_str());
        // first in the root, and after the first element that ends in it
        const std::size_t root = text.find('>', text.find('<', text.find("?>") + 2)) + 1;
        text.insert(root, "<Лишний/>");
        text.insert(text.find('>', text.find("</", root)) + 1, "<Чужой/>");
        text = replaceAll(text, "<НомерРеестра>1<", "<НомерРеестра>1O<");
        const std::size_t date = text.find(">20", text.find("Дата"));
        if (date != std::string::npos) text.replace(date + 1, 4, "20x5");
        reports.push_back(text);
        if (format == "2026-01-01")
            reports.push_back(replaceAll(replaceAll(text, "/ЕФС-1/2026-01-01", "/ЕФС-1/2026-06-01"),
                                         "/ВС/ЕФС/2026-01-01", "/ВС/ЕФС/2026-06-01"));
    }
    return reports;
}

// What a check of the report finds: each error's line, column and message.
std::string problemsOf(const mirt::app::Efs1ValidationServices& services, const std::string& text) {
    std::string problems;
    try {
        services.find(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(text))->validate(text);
    } catch (const mirt::xml::XmlDocumentValidationException& e) {
        for (const auto& error : e.errors())
            problems += std::to_string(error.lineNumber.value_or(0)) + ":" +
                        std::to_string(error.columnNumber.value_or(0)) + " " + error.message.value_or("") + "\n";
    } catch (const std::exception& e) {
        problems += std::string("failed: ") + e.what() + "\n";
    }
    return problems;
}

// Eight threads check the faulty reports of the six formats with one set of each, from the set's
// first check on, and each finds what one thread alone finds.
TEST(LazySchemaSetsConcurrency, ThreadsAtOnceCheckFaultyReportsOfEveryFormatWithOneSet) {
    const std::vector<std::string> reports = faultyReports();
    ASSERT_EQ(reports.size(), mirt::formats::kDocumentFormats.size());
    std::vector<std::string> alone;
    {
        const mirt::app::Efs1ValidationServices services;
        for (const std::string& text : reports) {
            alone.push_back(problemsOf(services, text));
            EXPECT_NE(alone.back().find("is not allowed for content model"), std::string::npos) << alone.back();
            EXPECT_EQ(alone.back().find("failed"), std::string::npos) << alone.back();
        }
    }
    constexpr int kThreads = 8;
    for (int round = 0; round < 3; ++round) {
        const mirt::app::Efs1ValidationServices services;
        std::atomic<int> ready{0};
        std::vector<std::string> apart(kThreads);
        std::vector<std::thread> threads;
        for (int k = 0; k < kThreads; ++k)
            threads.emplace_back([&, k] {
                ++ready;
                while (ready < kThreads) std::this_thread::yield();
                for (std::size_t i = 0; i < reports.size(); ++i) {
                    const std::size_t r = (i + k) % reports.size();
                    const std::string found = problemsOf(services, reports[r]);
                    if (found != alone[r]) {
                        apart[k] = "report " + std::to_string(r) + ":\n" + found;
                        return;
                    }
                }
            });
        for (auto& t : threads) t.join();
        for (int k = 0; k < kThreads; ++k) EXPECT_EQ(apart[k], "") << "round " << round << ", thread " << k;
    }
}

TEST(CheckListBytesConcurrency, ProtocolsWrittenAtOnceGetTheirOwnBytes) {
    namespace records = mirt::protocol::records;
    const mirt::protocol::XmlBindingConfiguration shared("http://h");
    auto document = [](int variant) {
        records::EdKdlUppXml d;
        d.uppXml.emplace();
        records::upp::ResultXml result;
        auto& blocks = result.blockValidationXmlList.emplace();
        blocks.push_back({.name = "Блок " + std::to_string(variant),
                          .validationResultXmlList = std::vector<records::upp::ValidationResultXml>{
                              {.validationCode = "К", .description = "<описание>", .resultCode = "0"}}});
        d.uppXml->validationDocument.emplace();
        d.uppXml->validationDocument->fileXml = records::upp::FileXml{.fileName = "f.xml", .resultXml = result};
        return d;
    };
    std::string expected[2];
    for (int v = 0; v < 2; ++v)
        mirt::protocol::XmlBindingConfiguration("http://h").marshallerForUpp().marshal(document(v), expected[v]);
    std::atomic<int> same{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                std::string out;
                shared.marshallerForUpp().marshal(document((i + round) % 2), out);
                if (out == expected[(i + round) % 2]) ++same;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(same, 8 * 20);
}

}  // namespace
