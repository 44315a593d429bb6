/*
 * Holds the table of document formats to a list written out by hand, then drives recognition and
 * reading from the table itself. The first test compares rows, enumeration list and the lookups by
 * format and by code with the expected entries, position by position. The second builds a tiny
 * report from each row and checks which format it is taken for and whether a reading exists for
 * it.
 */
#include "formats/FormatTable.h"

#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/AbstractProcessEfs1.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using mirt::formats::DocumentFormat;
using mirt::formats::kFormatTable;
using mirt::formats::ProtocolVariant;

// One expected row, spelled out apart from kFormatTable so that a changed table entry shows as a
// difference; a new format needs an entry in kListed too.
struct Listed {
    DocumentFormat format;
    const char* name;
    const char* code;
    ProtocolVariant protocolVariant;
    const char* schemaSet;
    bool available;
};

// The formats as the program knows them, in the order of DocumentFormat.
constexpr Listed kListed[] = {
    {DocumentFormat::FORMAT_2022_09_22, "FORMAT_2022_09_22", "ЭДЗМТ/2022-09-22", ProtocolVariant::AF_2, "FORMAT_2022",
     true},
    {DocumentFormat::FORMAT_2023_04_03, "FORMAT_2023_04_03", "ЭДКДЛ/2023-04-03", ProtocolVariant::EDKDL, "FORMAT_2023",
     true},
    {DocumentFormat::FORMAT_2024_01_01_AF_VGN, "FORMAT_2024_01_01_AF_VGN", "ЭДКДЛ/2024-01-01", ProtocolVariant::EDKDL,
     "FORMAT_2024", true},
    {DocumentFormat::FORMAT_2024_01_01_AF_2, "FORMAT_2024_01_01_AF_2", "ЭДЗМТ/2024-01-01", ProtocolVariant::AF_2,
     "FORMAT_2024_AF2", true},
    {DocumentFormat::FORMAT_2026_01_01, "FORMAT_2026_01_01", "ЭДКДЛ/2026-01-01", ProtocolVariant::EDKDL, "FORMAT_2026",
     true},
    {DocumentFormat::FORMAT_2026_06_01, "FORMAT_2026_06_01", "ЭДКДЛ/2026-06-01", ProtocolVariant::EDKDL,
     "FORMAT_2026_06_01", true},
};

TEST(FormatTable, HasOneRowPerDocumentFormatInItsOrder) {
    // Both sizes are asserted before the loop: one index serves three arrays, and a longer table
    // would run past the end of kListed.
    ASSERT_EQ(kFormatTable.size(), std::size(kListed));
    ASSERT_EQ(mirt::formats::kDocumentFormats.size(), std::size(kListed));
    for (std::size_t i = 0; i < kFormatTable.size(); ++i) {
        const auto& row = kFormatTable[i];
        const Listed& listed = kListed[i];
        SCOPED_TRACE(listed.name);
        EXPECT_EQ(mirt::formats::kDocumentFormats[i], listed.format);
        EXPECT_EQ(row.format, listed.format);
        EXPECT_EQ(row.name, listed.name);
        EXPECT_EQ(row.code, listed.code);
        EXPECT_EQ(row.protocolVariant, listed.protocolVariant);
        EXPECT_EQ(row.schemaSet, listed.schemaSet);
        EXPECT_EQ(row.available, listed.available);
        // what the rest of the program derives from the row
        EXPECT_EQ(mirt::formats::format(listed.format), listed.code);
        EXPECT_EQ(mirt::formats::name(listed.format), listed.name);
        // The way back from code to format: if two rows shared a code, one of them would fail
        // here.
        EXPECT_EQ(mirt::formats::documentFormatOf(listed.code), listed.format);
    }
}

// A report is recognised from its row's root element and namespace; an available format reads
// with its row's format text, and only an available one reads at all.
TEST(FormatTable, RecognitionAndReadingFollowTheRows) {
    xml_test::ensureXerces();
    for (const auto& row : kFormatTable) {
        SCOPED_TRACE(std::string(row.name));
        const std::string root(row.rootElement);
        const std::string document =
            "<" + root + " xmlns=\"" MIRT_NS_BASE + std::string(row.namespacePath) + "\"><ЕФС-1/></" + root + ">";
        EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(document), row.format);
        const auto* reading = mirt::reading::formatReadingFor(row.format);
        ASSERT_EQ(reading != nullptr, row.available);
        // A row that is not available passes the assertion with a null reading, hence the test
        // before use.
        if (reading) {
            EXPECT_EQ(reading->formatVersion(), row.formatVersion);
        }
    }
}

}  // namespace
