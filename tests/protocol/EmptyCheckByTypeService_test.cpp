/*
 * Checks how the service completes a list of given check blocks from a fake catalogue. Small
 * builders make the given blocks, the service merges them with the catalogue rows for a document
 * type and format version, and the resulting blocks are flattened to one line each for comparison.
 * In those lines a fresh check shows result code 0 and a given one shows 30, so the number tells
 * where a check came from. The later tests look at what the flattened lines leave out:
 * descriptions, ids, error lists and exceptions.
 */
#include "protocol/ProtocolTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace upp::test;
using mirt::values::DocumentType;

// The single default-built error is what makes this a check with errors; its content does not
// matter here. The id 5 differs from the protocol id 1 that the tests pass, so a kept id can be
// told from a replaced one.
mirt::engine::results::ValidationResultDto failed(const char* code, const char* description = "своё") {
    mirt::engine::results::ValidationResultDto r;
    r.uppId = 5;
    r.validationCode = code;
    r.description = description;
    r.resultCode = 30;
    r.validationErrors = std::vector<mirt::engine::results::ValidationErrorDto>(1);
    return r;
}

// The results are taken by value and moved in, so a caller can pass a braced list directly.
mirt::engine::results::ValidationGroupDto block(const char* name,
                                                std::vector<mirt::engine::results::ValidationResultDto> results) {
    mirt::engine::results::ValidationGroupDto g;
    g.uppId = 5;
    g.name = name;
    g.validationResults = std::move(results);
    return g;
}

// "block: code(result code), ..." per block, for compact expectations.
std::vector<std::string> layout(const std::vector<mirt::engine::results::ValidationGroupDto>& blocks) {
    std::vector<std::string> out;
    for (const auto& b : blocks) {
        std::string line = b.name.value_or("null") + ":";
        // Absent values print as "null" and -1, which keeps an absent result code apart from the 0
        // of a fresh check.
        for (const auto& r : *b.validationResults)
            line += " " + r.validationCode.value_or("null") + "(" + std::to_string(r.resultCode.value_or(-1)) + ")";
        out.push_back(line);
    }
    return out;
}

// Used both as the name of given blocks and in the expected lines. It is a plain character
// pointer, hence the std::string around it wherever text is appended.
const char* const kTitle = "Блок проверок информации на титульном листе ЕФС-1";

// One run of the service: the format version and blocks passed in, and the flattened blocks
// expected back. The name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
struct CompletionCase {
    const char* name;
    std::optional<std::string> formatVersion;
    std::vector<mirt::engine::results::ValidationGroupDto> given;
    std::vector<std::string> expected;
};

// These lines are copied into the table below while it is initialised, so they must stay defined
// above it in this file.
const std::string kWf = "Проверка файла на well-formed: АФ.КСФ.1.1(0)";
const std::string kXsd = "Проверка файла на соответствие xsd-схеме: АФ.СХ.1.1(0)";
const std::string kEnsi = "Блок проверок по БД ЕНСИ: ВС.Б-ЕНСИ.1.1(0)";
const std::string kDnp = "Блок проверок ДНП документа ЕФС-1: ВС.ЕФС-ДНП.1.1(0)";

const CompletionCase kCases[] = {
    {"BlankKeepsEveryRow",
     "   ",
     {},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.11(0) ВС.ЕФС-1.1.2(0)", kDnp}},
    {"Format2026DropsOldRows",
     "2026-06-01",
     {},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(0)", kDnp}},
    {"OlderFormatDrops2026Rows",
     "2024-01-01",
     {},
     {kWf, kXsd, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.11(0) ВС.ЕФС-1.1.2(0)", kDnp}},
    {"TrailingSpaceIsAnOlderFormat",
     "2026-01-01 ",
     {},
     {kWf, kXsd, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.11(0) ВС.ЕФС-1.1.2(0)", kDnp}},
    {"GivenCheckTakesItsPlace",
     "2026-01-01",
     {block(kTitle, {failed("ВС.ЕФС-1.1.2")})},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(30)", kDnp}},
    // a check that found errors is never dropped: filtered out, under a foreign block, or uncatalogued
    {"FilteredCheckWithErrorsKeptAtBlockEnd",
     "2026-01-01",
     {block(kTitle, {failed("ВС.ЕФС-1.1.11")})},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(0) ВС.ЕФС-1.1.11(30)", kDnp}},
    {"CheckUnderForeignBlockKeptInNewBlock",
     "2026-01-01",
     {block("Чужой блок", {failed("АФ.КСФ.1.1")})},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(0)", kDnp, "Чужой блок: АФ.КСФ.1.1(30)"}},
    {"PassedUncataloguedCheckDropped",
     "2026-01-01",
     {block(kTitle, {[] {
                // Only the error list is emptied while the result code stays 30. The check is
                // still dropped, so it is the errors and not the code that keep an uncatalogued
                // check.
                auto r = failed("ВС.ЕФС-1.1.99");
                r.validationErrors->clear();
                return r;
            }()})},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(0)", kDnp}},
    {"SecondCheckOfOneCodeKeptAfterFirst",
     "2026-01-01",
     {block(kTitle, {failed("ВС.ЕФС-1.1.2", "первая"), failed("ВС.ЕФС-1.1.2", "вторая")})},
     {kWf, kXsd, kEnsi, std::string(kTitle) + ": ВС.ЕФС-1.1.1(0) ВС.ЕФС-1.1.2(30) ВС.ЕФС-1.1.2(30)", kDnp}},
};

class EmptyCheckByTypeServiceTest : public testing::TestWithParam<CompletionCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

TEST_P(EmptyCheckByTypeServiceTest, CompletesInCatalogueOrder) {
    FakeCatalogue catalogue;
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    const auto blocks =
        service.getAllGroupsByDocumentType(DocumentType::EFS1, GetParam().given, 1, GetParam().formatVersion);
    EXPECT_EQ(layout(blocks), GetParam().expected);
    // The given blocks carry id 5, yet each block returned must have the protocol id from the
    // call.
    for (const auto& b : blocks) EXPECT_EQ(b.uppId, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyCheckByTypeServiceTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyCheckByTypeService, KeptCheckHasItsOwnCleanedDescriptionAndFreshOnesTheCatalogueText) {
    FakeCatalogue catalogue;
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    const auto blocks = service.getAllGroupsByDocumentType(
        DocumentType::EFS1, {block(kTitle, {failed("ВС.ЕФС-1.1.2", " a<b>c\u00a0 ")})}, std::nullopt, std::nullopt);
    // Without a format version no row is filtered out, so the title block is fourth, after
    // well-formed, xsd and ЕНСИ, and holds 1.1.1, 1.1.11 and 1.1.2 in that order.
    const auto& title = *blocks[3].validationResults;
    EXPECT_EQ(title[0].description, "Поле ‹РегНомер› заполнено");
    EXPECT_EQ(title[1].description, "Старое правило");
    // The given text " a<b>c", no-break space, blank has its brackets replaced and both ends
    // trimmed; the catalogue's own wording is not put in its place.
    EXPECT_EQ(title[2].description, "a‹b›c");
    EXPECT_EQ(title[2].uppId, 5) << "the given check itself, ids kept";
    EXPECT_FALSE(title[0].validationErrors) << "fresh checks have no error list";
    EXPECT_FALSE(blocks[3].uppId) << "absent protocol id stays absent";
    EXPECT_EQ((*blocks[2].validationResults)[0].description, "КодПоОКВЭД должен быть в справочнике ОКВЭД");
}

TEST(EmptyCheckByTypeService, OtherDocumentKindsAndFailures) {
    FakeCatalogue catalogue;
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    EXPECT_EQ(layout(service.getAllGroupsByDocumentType(DocumentType::SZVM, {}, 1, "2026-01-01")),
              (std::vector<std::string>{kWf, "Проверки по БД сведений о ЗЛ: ВСЗЛ.Б-СЗВ-М.1.1(0)"}));
    // A kind may also complete to no blocks at all, which is an empty result and not an error.
    EXPECT_TRUE(service.getAllGroupsByDocumentType(DocumentType::SZVK, {}, 1, std::nullopt).empty());
    // Caught by hand because the message is compared too; FAIL reports the case where nothing is
    // thrown.
    try {
        service.getAllGroupsByDocumentType(DocumentType::UPP, {}, 1, std::nullopt);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown documentType: UPP");
    }
    EXPECT_THROW(service.getAllGroupsByDocumentType(DocumentType::RASCH_OPS, {}, 1, std::nullopt), std::runtime_error);
    // Two given blocks of the same name are refused, even when both are empty.
    EXPECT_THROW(
        service.getAllGroupsByDocumentType(DocumentType::EFS1, {block("Б", {}), block("Б", {})}, 1, std::nullopt),
        std::logic_error);
}

}  // namespace
