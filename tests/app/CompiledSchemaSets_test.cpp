// The schema sets compiled at build time: a restored set checks every document exactly as the set
// compiled at start does, and a compiled form that cannot be restored falls back to compiling.

#include "resources/EmbeddedResources.h"
#include "formats/FormatTable.h"
#include "gen-report/ReportGenerator.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XercesTestRuntime.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mirt::app::ResourceAccessXmlValidationService;
using mirt::formats::DocumentFormat;
using mirt::formats::formatRow;
namespace gr = tools::genreport;

// What a check gives, spelled out: no error, the count of errors and the first of them with line,
// column, element path and message in order, or the failure of an unreadable document.
std::string outcome(const ::mirt::xml::XmlValidationService& service, std::string_view document) {
    try {
        service.validate(document);
        return "valid";
    } catch (const mirt::xml::XmlDocumentValidationException& e) {
        std::string out = "invalid, " + std::to_string(e.errorCount()) + ":";
        for (const auto& error : e.errors()) {
            out += "\n" + std::to_string(error.lineNumber.value_or(-1)) + ":" +
                   std::to_string(error.columnNumber.value_or(-1)) + " " + error.elementPath.value_or("-") + ": " +
                   error.message.value_or("-");
        }
        return out;
    } catch (const mirt::xml::XmlDocumentUnmarshalException& e) {
        std::string out = std::string("unreadable: ") + e.what();
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& cause) {
            out += ": " + std::string(cause.what());
        }
        return out;
    }
}

// Where the content of the first element of the name at or after `from` begins and ends.
struct Found {
    std::size_t begin, end;
};
std::optional<Found> content(const std::string& text, std::string_view element, std::size_t from = 0) {
    const std::string open = "<" + std::string(element) + ">";
    const std::string close = "</" + std::string(element) + ">";
    const std::size_t at = text.find(open, from);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t end = text.find(close, at);
    if (end == std::string::npos) return std::nullopt;
    return Found{at + open.size(), end};
}

using Change = std::function<bool(std::string&)>;

Change setFirst(std::string element, std::string value) {
    return [=](std::string& text) {
        const auto found = content(text, element);
        if (!found) return false;
        text.replace(found->begin, found->end - found->begin, value);
        return true;
    };
}

const Change kRenameElement = [](std::string& text) {
    const auto found = content(text, "СтатусЗЛ");
    if (!found) return false;
    text.replace(found->end, std::string_view("</СтатусЗЛ>").size(), "</СтатусЛица>");
    text.replace(found->begin - std::string_view("<СтатусЗЛ>").size(), std::string_view("<СтатусЗЛ>").size(),
                 "<СтатусЛица>");
    return true;
};

const Change kDropCitizenship = [](std::string& text) {
    const auto found = content(text, "Гражданство");
    if (!found) return false;
    const std::size_t begin = found->begin - std::string_view("<Гражданство>").size();
    text.erase(begin, found->end + std::string_view("</Гражданство>").size() - begin);
    return true;
};

// The second payment record takes the registry number and payment order number of the first.
const Change kRepeatPaymentOrder = [](std::string& text) {
    const std::size_t first = text.find("<ДСВ>");
    const std::size_t second = first == std::string::npos ? first : text.find("<ДСВ>", first + 1);
    if (second == std::string::npos) return false;
    for (const char* element : {"НомерРеестра", "Номер"}) {
        const auto original = content(text, element, first);
        const auto copy = content(text, element, second);
        if (!original || !copy || original->begin > second) return false;
        const std::string value = text.substr(original->begin, original->end - original->begin);
        text.replace(copy->begin, copy->end - copy->begin, value);
    }
    return true;
};

const Change kCutShort = [](std::string& text) {
    text.resize(text.size() / 2);
    return true;
};

// The 2026 schemas select the payment records of УникальныйНомерПП with the namespace prefix;
// the earlier ones name them unqualified, which selects nothing, so there a repeat passes.
enum class Expect { VALID, INVALID, INVALID_IN_2026 };

struct DocumentCase {
    const char* name;
    std::vector<Change> changes;  // none: the report as generated
    Expect expect;
};

bool expectValid(const DocumentCase& c, DocumentFormat format) {
    if (c.expect == Expect::INVALID_IN_2026) {
        return format != DocumentFormat::FORMAT_2026_01_01 && format != DocumentFormat::FORMAT_2026_06_01;
    }
    return c.expect == Expect::VALID;
}

const std::vector<DocumentCase>& documentCases() {
    static const std::vector<DocumentCase> cases = {
        {"generated report", {}, Expect::VALID},
        {"unexpected element", {kRenameElement}, Expect::INVALID},
        {"value above its bound", {setFirst("НомерРеестра", "100000")}, Expect::INVALID},
        {"value against its pattern", {setFirst("ВС:ОКПО", "1234567")}, Expect::INVALID},
        {"value outside its enumeration", {setFirst("СтатусЗЛ", "ЖЖЖ")}, Expect::INVALID},
        {"value not of its built-in type", {setFirst("Период", "20x5")}, Expect::INVALID},
        {"payment order repeated against УникальныйНомерПП", {kRepeatPaymentOrder}, Expect::INVALID_IN_2026},
        {"missing required element", {kDropCitizenship}, Expect::INVALID},
        {"several faults at once",
         {kRenameElement, setFirst("ВС:ОКПО", "1"), kRepeatPaymentOrder, kDropCitizenship},
         Expect::INVALID},
        {"document cut short", {kCutShort}, Expect::INVALID},
    };
    return cases;
}

// A report of the format from the generator; 2026-06-01 is the 2026-01-01 report in its namespaces,
// with position codes of its form.
std::string report(DocumentFormat format) {
    gr::Options options;
    options.persons = 40;  // enough for two payment records
    options.seed = 7;
    options.nsBase = MIRT_NS_BASE;
    const auto& row = formatRow(format);
    options.format = std::string(row.formatVersion);
    if (format == DocumentFormat::FORMAT_2024_01_01_AF_2) options.format = "2024-01-01-AF-2";
    if (format == DocumentFormat::FORMAT_2026_06_01) options.format = "2026-01-01";
    std::string text = gr::generate(options);
    if (format == DocumentFormat::FORMAT_2026_06_01) {
        const std::size_t rootEnd = text.find('>', text.find("<ЭДКДЛ"));
        for (std::size_t at = text.find("/2026-01-01\""); at < rootEnd; at = text.find("/2026-01-01\"", at))
            text.replace(at, 11, "/2026-06-01");
        for (auto code = content(text, "ВС:КодДолжности"); code; code = content(text, "ВС:КодДолжности", code->end))
            text.replace(code->begin, code->end - code->begin, "123456-1234-12");
    }
    return text;
}

// The form embedded for the set; a build without them (a cross build) gets one made here.
std::string compiledForm(const mirt::formats::FormatRow& row) {
    if (const auto embedded = mirt::resources::findCompiledGrammar(row.schemaSet)) return std::string(*embedded);
    const auto pool = mirt::xml::compileSchemaSet(row.schemaResources,
                                                  [](std::string_view name) { return mirt::resources::find(name); });
    return mirt::xml::serializeSchemaSet(*pool);
}

// One available format, shown by its constant's name.
struct Format {
    DocumentFormat format;
};

void PrintTo(const Format& f, std::ostream* os) { *os << formatRow(f.format).name; }

class CompiledSchemaSets : public ::testing::TestWithParam<Format> {
protected:
    static void SetUpTestSuite() { xml_test::ensureXerces(); }
};

// Every available set restores from its compiled form, and the restored set gives each document
// the same result as the set compiled from the resources.
TEST_P(CompiledSchemaSets, RestoredSetChecksLikeTheCompiledOne) {
    const auto& row = formatRow(GetParam().format);
    const ResourceAccessXmlValidationService restored(
        ResourceAccessXmlValidationService::restoreSchema(compiledForm(row)));
    const ResourceAccessXmlValidationService compiled(
        ResourceAccessXmlValidationService::createSchema(row.schemaResources));
    const std::string generated = report(row.format);
    for (const DocumentCase& c : documentCases()) {
        SCOPED_TRACE(c.name);
        std::string document = generated;
        for (const Change& change : c.changes) ASSERT_TRUE(change(document)) << "the change found nothing to change";
        const std::string expected = outcome(compiled, document);
        EXPECT_EQ(expected == "valid", expectValid(c, row.format)) << expected;
        EXPECT_EQ(outcome(restored, document), expected);
    }
}

// The form the build embeds for the set was written by this Xerces and restores.
TEST_P(CompiledSchemaSets, EmbeddedFormRestores) {
    const auto& row = formatRow(GetParam().format);
    const auto embedded = mirt::resources::findCompiledGrammar(row.schemaSet);
    if (!embedded) GTEST_SKIP() << "this build embeds no compiled schema sets";
    EXPECT_NO_THROW(ResourceAccessXmlValidationService::restoreSchema(*embedded));
    const mirt::app::Efs1ValidationServices::SchemaSet set(row.format);
    EXPECT_EQ(outcome(set, report(row.format)), "valid");
}

std::vector<Format> availableFormats() {
    std::vector<Format> out;
    for (const auto& row : mirt::formats::kFormatTable) {
        if (row.available) out.push_back({row.format});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(AvailableFormats, CompiledSchemaSets, ::testing::ValuesIn(availableFormats()),
                         [](const ::testing::TestParamInfo<Format>& info) {
                             return std::string(formatRow(info.param.format).name);
                         });

// A compiled form that this Xerces must not read, or whose bytes are damaged, is refused, and the
// set is compiled from its resources instead; with broken resources too the set fails as ever.
TEST(CompiledSchemaSetFallback, UnusableFormIsRefusedAndTheSetCompiled) {
    xml_test::ensureXerces();
    const auto& row = formatRow(DocumentFormat::FORMAT_2026_01_01);
    const std::string good = compiledForm(row);
    const std::size_t versionLength = static_cast<unsigned char>(good[12]);  // little-endian, after magic and level
    const std::size_t payload = 8 + 4 + 4 + versionLength + 8 + 8;
    auto changed = [&](std::size_t at, char value) {
        std::string out = good;
        out[at] = value;
        return out;
    };
    const struct {
        const char* name;
        std::string form;
    } cases[] = {
        {"another magic", changed(0, 'X')},
        {"another serialization level", changed(8, static_cast<char>(good[8] + 1))},
        {"another Xerces version",
         changed(16 + versionLength - 1, static_cast<char>(good[16 + versionLength - 1] ^ 1))},
        {"payload length changed", changed(16 + versionLength, static_cast<char>(good[16 + versionLength] ^ 1))},
        {"checksum changed", changed(payload - 1, static_cast<char>(good[payload - 1] ^ 1))},
        {"payload byte changed",
         changed(payload + good.size() / 3, static_cast<char>(good[payload + good.size() / 3] ^ 0x10))},
        {"payload cut short", good.substr(0, good.size() - 100)},
        {"header cut short", good.substr(0, 10)},
        {"empty", ""},
    };
    const std::string document = report(row.format);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ANY_THROW(ResourceAccessXmlValidationService::restoreSchema(c.form));
        const mirt::app::Efs1ValidationServices::SchemaSet set(row.schemaResources, std::string_view(c.form));
        EXPECT_EQ(outcome(set, document), "valid");
        EXPECT_TRUE(set.isCompiled());
    }
    static constexpr std::string_view kBroken[] = {"schema/xsd/common/xmldsig_core_schema.xsd", "schema/xsd/none.xsd"};
    const mirt::app::Efs1ValidationServices::SchemaSet broken(kBroken, std::string_view(cases[0].form));
    try {
        broken.compiled();
        FAIL() << "compiled";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Не удалось получить доступ к xsd схеме [schema/xsd/common/xmldsig_core_schema.xsd, "
                     "schema/xsd/none.xsd]");
    }
}

}  // namespace
