/*
 * Checks the schema sets that validate EFS-1 documents: which resources each format's set has,
 * when a set is restored, how a set that cannot be made fails, and whether fixture documents pass
 * or fail as listed. The format table drives the tests, so a format's available flag decides
 * whether a set or a warning is expected for it. One services object is shared by the suite; tests
 * about the moment of restoring make their own. Sets are restored lazily and then kept, so
 * reaching one through the shared object changes its state for later tests.
 */
#include "log/Logger.h"
#include "platform/MemoryDocumentFile.h"
#include "resources/EmbeddedResources.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "formats/FormatTable.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/BuildPaths.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using mirt::formats::DocumentFormat;
namespace fs = std::filesystem;

class SchemaSets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The XML runtime has to be up before any schema set is made.
        xml_test::ensureXerces();
        // The capture ends with this function, so the warnings are copied into a static member for
        // the test that compares them.
        mirt::log::ScopedLogCapture capture;
        services_ = std::make_unique<mirt::app::Efs1ValidationServices>();
        services_->logSkippedFormats();
        services_->logSkippedFormats();  // once
        warnings_ = capture.messages(mirt::log::Level::WARN);
    }
    // Frees the sets when the suite ends, before the destruction of static objects begins.
    static void TearDownTestSuite() { services_.reset(); }

    static std::unique_ptr<mirt::app::Efs1ValidationServices> services_;
    static std::vector<std::string> warnings_;
};
std::unique_ptr<mirt::app::Efs1ValidationServices> SchemaSets::services_;
std::vector<std::string> SchemaSets::warnings_;

// Every available format's set compiles without an error or a warning; the others are skipped, each
// with its own WARN line.
TEST_F(SchemaSets, AvailableFormatsCompileAndTheOthersAreSkipped) {
    // Filled in table order, so the comparison at the end also checks the order of the warnings
    // and that the second logging call added none.
    std::vector<std::string> expectedWarnings;
    for (const auto& row : mirt::formats::kFormatTable) {
        SCOPED_TRACE(std::string(row.name));
        if (row.available) {
            const auto* set = services_->find(row.format);
            ASSERT_NE(set, nullptr);
            // Asking for the compiled set forces it to be restored, so a schema that does not
            // compile shows up here.
            EXPECT_NO_THROW(set->compiled());
        } else {
            EXPECT_EQ(services_->find(row.format), nullptr);
            expectedWarnings.push_back("Схемы набора " + std::string(row.schemaSet) +
                                       " встроены не полностью: проверка по схеме для формата " +
                                       std::string(row.code) + " недоступна");
        }
    }
    EXPECT_EQ(warnings_, expectedWarnings);
}

TEST_F(SchemaSets, EachFormatHasItsOwnSetOfOrderedResources) {
    using mirt::formats::formatRow;
    EXPECT_EQ(formatRow(DocumentFormat::FORMAT_2024_01_01_AF_2).schemaSet, "FORMAT_2024_AF2");
    EXPECT_EQ(formatRow(DocumentFormat::FORMAT_2024_01_01_AF_VGN).schemaSet, "FORMAT_2024");
    for (DocumentFormat format : mirt::formats::kDocumentFormats) {
        const auto resources = mirt::app::schemaResources(format);
        // At least seven entries are needed before the one next to last is read. The order is
        // fixed at both ends: the signature schema first, the version's types next to last, and
        // its main schema last.
        ASSERT_GE(resources.size(), 7u);
        EXPECT_EQ(resources.front(), "schema/xsd/common/xmldsig_core_schema.xsd");
        EXPECT_TRUE(resources.back().starts_with("schema/xsd/efs1/EFS-1_"));
        EXPECT_TRUE(resources[resources.size() - 2].starts_with("schema/xsd/efs1/types/TipyiEFS_"));
    }
    EXPECT_EQ(mirt::app::schemaResources(DocumentFormat::FORMAT_2022_09_22).size(), 8u);
    EXPECT_EQ(mirt::app::schemaResources(DocumentFormat::FORMAT_2026_01_01).back(),
              "schema/xsd/efs1/EFS-1_2026-01-01.xsd");
}

// The second resource alone does not exist, yet the message lists both, in the order given.
TEST_F(SchemaSets, StartFailureNamesTheWholeList) {
    const std::vector<std::string_view> list = {"schema/xsd/common/xmldsig_core_schema.xsd", "schema/xsd/none.xsd"};
    try {
        mirt::app::createValidationService(list);
        FAIL() << "built";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Не удалось получить доступ к xsd схеме [schema/xsd/common/xmldsig_core_schema.xsd, "
                     "schema/xsd/none.xsd]");
        // rethrow_if_nested does nothing when no cause is attached, so this check also fails if
        // the cause was lost.
        EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error);
    }
}

// The start restores no set: each is restored at its first use (made ready, or a check), once,
// and the others stay as they were; a set asked for by several threads at once is restored once too.
TEST_F(SchemaSets, EachSetIsRestoredAtItsFirstUse) {
    // A new object is needed, since other tests may already have restored sets in the shared one.
    const mirt::app::Efs1ValidationServices services;
    for (const auto& row : mirt::formats::kFormatTable) {
        if (!row.available) continue;
        const auto* set = services.find(row.format);
        ASSERT_NE(set, nullptr) << row.name;
        EXPECT_FALSE(set->isCompiled()) << row.name;
    }
    const auto* used = services.find(DocumentFormat::FORMAT_2026_01_01);
    ASSERT_NE(used, nullptr);
    used->ready();
    // The address identifies the restored set: a second ready() must leave the same object in
    // place and not build another.
    const auto* restored = &used->compiled();
    used->ready();
    EXPECT_EQ(&used->compiled(), restored);
    for (const auto& row : mirt::formats::kFormatTable) {
        if (const auto* set = services.find(row.format)) {
            EXPECT_EQ(set->isCompiled(), row.format == DocumentFormat::FORMAT_2026_01_01) << row.name;
        }
    }
    services.restoreAll();
    for (const auto& row : mirt::formats::kFormatTable) {
        if (const auto* set = services.find(row.format)) {
            EXPECT_TRUE(set->isCompiled()) << row.name;
        }
    }
    // a set never used is never restored, and ends cleanly
    { const mirt::app::Efs1ValidationServices unused; }
    // A set made directly for one format, without the services object, is lazy in the same way,
    // and nothing has used this one before the threads start.
    const mirt::app::Efs1ValidationServices::SchemaSet fresh(DocumentFormat::FORMAT_2026_01_01);
    EXPECT_FALSE(fresh.isCompiled());
    std::vector<const mirt::app::ResourceAccessXmlValidationService*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes to its own element of seen, which is sized beforehand and not resized, so
    // the writes do not collide. The pointers are read after the joins, and equal addresses mean
    // that all eight got one object.
    for (auto& out : seen) threads.emplace_back([&fresh, &out] { out = &fresh.compiled(); });
    for (auto& t : threads) t.join();
    for (const auto* compiled : seen) EXPECT_EQ(compiled, seen.front());
    EXPECT_TRUE(fresh.isCompiled());
}

// A set that cannot be made fails each use with the start failure's message, the cause attached.
TEST_F(SchemaSets, ASetThatCannotBeMadeFailsEachUse) {
    // Static storage keeps the list readable for as long as the set may refer to it.
    static constexpr std::string_view kList[] = {"schema/xsd/common/xmldsig_core_schema.xsd", "schema/xsd/none.xsd"};
    // Making the set does not touch the resources, so nothing is thrown yet; the failure comes at
    // the first use.
    const mirt::app::Efs1ValidationServices::SchemaSet broken(kList);
    const std::string message =
        "Не удалось получить доступ к xsd схеме [schema/xsd/common/xmldsig_core_schema.xsd, schema/xsd/none.xsd]";
    // The first round goes through ready(), the other two through validate(). The later rounds
    // show that an earlier failure does not leave the set looking restored.
    for (int use = 0; use < 3; ++use) {
        try {
            if (use == 0)
                broken.ready();
            else
                broken.validate("<a/>");
            FAIL() << "validated";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
            EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error);
        }
    }
    EXPECT_FALSE(broken.isCompiled());
}

// The fixtures of the 2026-01-01 schema, listed with their expected outcome in cases.tsv.
TEST_F(SchemaSets, Fixtures2026AreCheckedAsListed) {
    const fs::path dir = mirt::testing::fixturesDir() / "efs1-2026";
    std::ifstream table(dir / "cases.tsv");
    if (!table) GTEST_SKIP() << "no fixtures of the 2026-01-01 schema";
    const auto* service = services_->find(DocumentFormat::FORMAT_2026_01_01);
    if (service == nullptr) GTEST_SKIP() << "the 2026-01-01 schema set is not embedded";
    // The namespace base is fixed when the tests are built. The fixtures are written with the
    // default one, so under another base they would not match the schemas.
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    std::string line;
    int rows = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string file, expect, what;
        std::getline(fields, file, '\t');
        std::getline(fields, expect, '\t');
        // The third column takes the rest of the line, tabs included, and is used for the trace
        // alone.
        std::getline(fields, what);
        // Any row whose second column is neither word is passed over, so a new row must spell its
        // outcome exactly to be run.
        if (expect != "valid" && expect != "invalid") continue;  // header
        SCOPED_TRACE(file + ": " + what);
        ++rows;
        // Opened as binary so that the checker gets the bytes as stored, with no line-end
        // conversion.
        std::ifstream in(dir / file, std::ios::binary);
        ASSERT_TRUE(in) << "missing fixture";
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The format is recognised for the invalid fixtures too, so they have to fail on their
        // content and not on an unknown version.
        EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(bytes), DocumentFormat::FORMAT_2026_01_01);
        if (expect == "valid") {
            try {
                service->validate(bytes);
            } catch (const mirt::xml::XmlDocumentValidationException& e) {
                ADD_FAILURE() << e.errors().front().message.value_or("") << " at line "
                              << e.errors().front().lineNumber.value_or(0);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        } else {
            EXPECT_THROW(service->validate(bytes), mirt::xml::XmlDocumentValidationException);
        }
    }
    // Guards against a pass without work, when the table opens but has no row to run.
    EXPECT_GT(rows, 0);
}

}  // namespace
