/*
 * Runs the whole generation for six reports and compares the result byte for byte with stored
 * files. Each case supplies a header and check groups, which go through generateUpp on a fresh
 * ProtocolStack. Exact comparison needs output that does not change between runs, so an intended
 * change of format means writing the stored files again.
 */
#include "protocol/ProtocolTestKit.h"
#include "support/BuildPaths.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace upp::test;

mirt::engine::results::ValidationErrorDto readingError(const char* objectValue, const char* expected) {
    mirt::engine::results::ValidationErrorDto e;
    e.lineNumber = 1;
    e.path = "/";
    e.expectedValue = expected;
    e.objectName = "Файл";
    e.objectValue = objectValue;
    e.position = 1;
    return e;
}

// The expected value contains angle brackets, so the stored files also cover escaping.
mirt::engine::results::ValidationGroupDto oneError() {
    mirt::engine::results::ValidationErrorDto e;
    e.lineNumber = 12;
    e.path = "/ЭДКДЛ/ЕФС-1/Страхователь/ИНН";
    e.expectedValue = "ИНН из 10 цифр <ЮЛ>";
    e.objectName = "ИНН";
    e.objectValue = "77-01";
    mirt::engine::results::ValidationResultDto r;
    r.uppId = 1;
    r.validationCode = "ВС.ЕФС-1.1.2";
    r.description = "из проверки";
    r.resultCode = 30;
    r.validationErrors = std::vector<mirt::engine::results::ValidationErrorDto>{e};
    mirt::engine::results::ValidationGroupDto g;
    g.uppId = 1;
    g.name = "Блок проверок информации на титульном листе ЕФС-1";
    g.validationResults = std::vector<mirt::engine::results::ValidationResultDto>{r};
    return g;
}

struct GoldenCase {
    const char* name;
    const char* file;
    // Header and groups are functions, so each test builds them when it runs. A shared header
    // would carry changes over, since generateUpp takes it by reference and writes the person
    // count into it.
    std::function<TestHeader()> header;
    std::function<std::optional<std::vector<mirt::engine::results::ValidationGroupDto>>()> groups;
};

// With isAf2Format false the ЭДКДЛ root is chosen whatever the marshaller setting is.
TestHeader unreadableHeader() {
    // The minimal header of a report that could not be read.
    TestHeader h;
    h.processId = "mirt-1767225600000";
    h.currentDocumentUuid = "mirt-1767225600000";
    h.isAf2Format = false;
    return h;
}

const GoldenCase kGolden[] = {
    {"NotWellFormed", "not-well-formed.xml", unreadableHeader,
     [] {
         return std::vector{mirt::protocol::XmlXsdErrorCreator().createValidationGroup(
             readingError("XML", "XML document structures must start and end within the same entity."))};
     }},
    {"UnknownFormat", "unknown-format.xml", unreadableHeader,
     [] {
         return std::vector{mirt::protocol::XmlXsdErrorCreator().createValidationGroup(
             readingError("XML", "Неизвестный формат документа: {http://efs1.invalid/ЕФС-1/2019-01-01}ЭДКДЛ"))};
     }},
    {"SchemaFailure", "schema-failure.xml", unreadableHeader,
     [] {
         return std::vector{mirt::protocol::XmlXsdErrorCreator().createValidationGroup(
             readingError("XSD", "cvc-complex-type.2.4.a: Invalid content \"Страхователь\" & <more>\r\nline 2"))};
     }},
    {"ValidNoErrors", "valid-2026-01-01.xml", sampleHeader, [] { return std::nullopt; }},
    {"ValidOneError", "valid-2026-01-01-one-error.xml", sampleHeader, [] { return std::vector{oneError()}; }},
    {"Af2Variant", "af2-2024-01-01.xml",
     [] {
         auto h = sampleHeader();
         h.formatVersion = "2024-01-01";
         h.isAf2Format = true;
         h.employerKpp.reset();
         return h;
     },
     [] { return std::vector{oneError()}; }},
};

class ProtocolGoldenTest : public testing::TestWithParam<GoldenCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ProtocolGoldenTest, MatchesGoldenBytes) {
    FakeCatalogue catalogue;
    ProtocolStack stack(catalogue);
    auto header = GetParam().header();
    const std::string bytes = stack.service.generateUpp(header, 3, GetParam().groups(), "ЕФС-1_отчёт.xml");
    const auto path = mirt::testing::fixturesDir() / "upp" / GetParam().file;
    // Setting the variable rewrites the stored file before the comparison, so such a run checks
    // little. The temporary stream is closed at the end of this statement, which lets slurp read
    // the full content. Binary mode stops line breaks from being translated on Windows.
    if (std::getenv("MIRT_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, mirt::testing::slurp(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Protocols, ProtocolGoldenTest, testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
