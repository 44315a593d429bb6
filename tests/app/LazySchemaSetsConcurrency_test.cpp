// The schema sets restored at their first use, and Xerces started by the first parse or set, from
// threads at once: each set is restored once, whichever threads ask; the check lists copied by the
// protocol writer, from threads at once, give each protocol its own bytes (ThreadSanitizer runs
// these).
#include "app/MirtEfs1XmlConfiguration.h"
#include "formats/FormatTable.h"
#include "gen-report/ReportGenerator.h"
#include "protocol/XmlBindingConfiguration.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using mirt::formats::DocumentFormat;

std::string report(const char* format) {
    tools::genreport::Options options;
    options.persons = 2;
    options.seed = 5;
    options.nsBase = MIRT_NS_BASE;
    options.format = format;
    return tools::genreport::generate(options);
}

// (Threads check with one set one at a time: Xerces-C builds a character class's table at its
// first match, unguarded, so that two first checks with one set at once could misread a pattern.)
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
