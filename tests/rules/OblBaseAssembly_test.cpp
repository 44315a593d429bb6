// The rules of the taxable base "ОблБаза" as the report-level assembly adds them to a report read
// from XML: their order over several main-activity and СКЕ lines, the elements they name, and the
// format versions that get them.

#include "log/Logger.h"
#include "reading/ReadingTestSupport.h"
#include "formats/FormatTable.h"
#include "report/Report.h"
#include "support/CatalogueRows.h"
#include "model/Efs1MetadataMapper.h"
#include "rules/Efs1Common.h"
#include "engine/ManageErrorParameters.h"
#include "engine/Efs1DocumentFactory.h"
#include "engine/Efs1Mapper.h"
#include "engine/Efs1ValidationSourcePort.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using mirt::rules::Efs1Common;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::Efs1Document;

const std::set<std::string> kOblBaseCodes = [] {
    std::set<std::string> codes;
    for (int n = 80; n <= 103; ++n) codes.insert("ВС.ЕФС-ОСС.1." + std::to_string(n));
    for (int n : {109, 110, 111, 112, 113, 118, 129, 130}) codes.insert("ВС.ЕФС-ОСС.1." + std::to_string(n));
    return codes;
}();

std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const auto from = text.find(open);
    return text.substr(from, text.find(close, from) + close.size() - from);
}

void replaceFirst(std::string& text, const std::string& what, const std::string& with, std::size_t from = 0) {
    const auto at = text.find(what, from);
    ASSERT_NE(at, std::string::npos) << what;
    text.replace(at, what.size(), with);
}

// The valid report with a second main-activity line and a second СКЕ line (copies of the first):
// the second main-activity line has its own activity code and, in ПервыйМесяц, a disabled part above
// its base; the second СКЕ line's three-month total is one rouble off.
std::string twoByTwoReport(const std::string& type = "1") {
    std::string report = reading_test::fixture("valid-report.xml");
    std::string ved = between(report, "<ОсновнойВЭД>", "</ОсновнойВЭД>");
    replaceFirst(ved, "<ВС:СуммаИнв>3000.00</ВС:СуммаИнв>", "<ВС:СуммаИнв>60000.01</ВС:СуммаИнв>",
                 ved.find("<ВС:ПервыйМесяц>"));
    ved =
        ved.substr(0, ved.find("<УТ:КодПоОКВЭД>")) + "<УТ:КодПоОКВЭД>62.02" + ved.substr(ved.find("</УТ:КодПоОКВЭД>"));
    std::string ske = between(report, "<СКЕ>", "</СКЕ>");
    replaceFirst(ske, "<ВС:ВсегоЗаТриМес>175.20</ВС:ВсегоЗаТриМес>", "<ВС:ВсегоЗаТриМес>176.20</ВС:ВсегоЗаТриМес>");
    report.insert(report.find("</ОсновнойВЭД>") + std::string("</ОсновнойВЭД>").size(), "\n          " + ved);
    report.insert(report.find("</СКЕ>") + std::string("</СКЕ>").size(), "\n          " + ske);
    replaceFirst(report, "<Тип>1</Тип>", "<Тип>" + type + "</Тип>", report.find("<ОблБаза>"));
    return report;
}

struct ReportRead {
    reading_test::Reader reader;
    mirt::engine::Efs1ValidationSourcePort source;
    mirt::engine::Efs1UzzpMapper uzzp;
    mirt::engine::Efs1SzpGosMapper szpGos{uzzp};
    mirt::engine::Efs1PersonMapper persons{szpGos};
    mirt::engine::Efs1OssMapper oss;
    mirt::engine::Efs1Mapper header{persons, oss, nullptr};
    mirt::model::Efs1MetadataMapper metadataMapper;
    mirt::engine::ManageErrorParameters settings;

    // The report's document with its report-level rules, as of the given format version.
    std::unique_ptr<Efs1Document> document(const std::string& xml, std::optional<std::string> formatVersion = {}) {
        reader.run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01, xml, "p", "f.xml");
        auto data = source.load(*reader.read(), std::string("p"));
        if (formatVersion) {
            data.efs1Dto = std::make_shared<mirt::report::records::Efs1Dto>(*data.efs1Dto);
            data.efs1Dto->formatVersion = formatVersion;
        }
        auto catalogue = mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows());
        mirt::engine::Efs1DocumentFactory factory{
            header,   metadataMapper, nullptr,
            settings, nullptr,        std::make_shared<Efs1Common>([catalogue] { return catalogue; })};
        auto doc = factory.createEfs1Validation(data);
        doc->initValidators();
        return doc;
    }
};

// Codes of the taxable-base rules in list order, and whether they stand in one run.
std::pair<std::vector<std::string>, bool> oblBaseRules(const Efs1Document& doc) {
    std::vector<std::string> codes;
    std::vector<std::size_t> at;
    const auto rules = doc.validators();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& code = *dynamic_cast<const BasicValidator&>(*rules[i]).info().verificationCode;
        if (kOblBaseCodes.count(code)) {
            codes.push_back(code);
            at.push_back(i);
        }
    }
    return {codes, at.empty() || at.back() - at.front() + 1 == at.size()};
}

// "code path" of every error of the taxable-base rules, in result order.
std::vector<std::string> oblBaseErrors(Efs1Document& doc) {
    doc.validate({});
    std::vector<std::string> out;
    for (const auto& r : doc.validationResults())
        if (kOblBaseCodes.count(*r->info.verificationCode))
            for (const auto& e : *r->errors)
                out.push_back(*r->info.verificationCode + " " + e.validationObject.meta->getPath());
    return out;
}

std::vector<std::string> withPrefix(const std::string& prefix, std::vector<std::string> codes) {
    for (auto& c : codes) c = prefix + c;
    return codes;
}

TEST(OblBaseAssembly, BlockThenMainLinesThenTotalThenSkeLines) {
    ReportRead read;
    mirt::log::ScopedLogCapture capture;
    const auto doc = read.document(twoByTwoReport());
    EXPECT_EQ(capture.messages(mirt::log::Level::WARN), std::vector<std::string>{});  // every row found
    const auto mainLine = withPrefix("ВС.ЕФС-ОСС.1.", {"130", "85", "86", "109", "109", "109", "109", "109", "88", "90",
                                                       "89", "91", "92", "93", "94", "87"});
    const auto total = withPrefix(
        "ВС.ЕФС-ОСС.1.", {"110", "112", "113", "111", "81", "84", "82", "83", "109", "109", "109", "109", "109"});
    const auto skeLine = withPrefix("ВС.ЕФС-ОСС.1.", {"95", "96", "97", "98", "100", "99", "101", "102", "103"});
    std::vector<std::string> expected = withPrefix("ВС.ЕФС-ОСС.1.", {"80", "118", "129"});
    for (const auto* part : {&mainLine, &mainLine, &total, &skeLine, &skeLine})
        expected.insert(expected.end(), part->begin(), part->end());
    const auto [codes, oneRun] = oblBaseRules(*doc);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(codes.size(), 16u + 16u * 2 + 9u * 2);
    EXPECT_TRUE(oneRun);
}

TEST(OblBaseAssembly, ErrorsNameTheElementsOfTheirOwnLine) {
    ReportRead read;
    auto doc = read.document(twoByTwoReport());
    const std::string base = "/ЭДКДЛ/ЕФС-1/ОСС/РССВ/ОблБаза";
    // the copies make the totals fall short of the lines; the disabled part above the base also
    // moves the month's formula; the three-month total misses both its months and ВсегоСНачала
    EXPECT_EQ(oblBaseErrors(*doc), (std::vector<std::string>{
                                       "ВС.ЕФС-ОСС.1.80 " + base,
                                       "ВС.ЕФС-ОСС.1.118 " + base,
                                       "ВС.ЕФС-ОСС.1.109 " + base + "/ОсновнойВЭД[2]/База/ПервыйМесяц/СуммаИнв",
                                       "ВС.ЕФС-ОСС.1.92 " + base + "/ОсновнойВЭД[2]/Исчислено/ПервыйМесяц",
                                       "ВС.ЕФС-ОСС.1.98 " + base + "/СКЕ[2]/Исчислено/ВсегоСНачала",
                                       "ВС.ЕФС-ОСС.1.99 " + base + "/СКЕ[2]/Исчислено/ВсегоЗаТриМес",
                                   }));
}

TEST(OblBaseAssembly, ActivityCodesOfTypeTwoAgainstTheEmployerThatCounts) {
    const std::string base = "/ЭДКДЛ/ЕФС-1/ОСС/РССВ/ОблБаза";
    auto codeErrors = [](Efs1Document& doc) {
        std::vector<std::string> out;
        for (const auto& e : oblBaseErrors(doc))
            if (e.rfind("ВС.ЕФС-ОСС.1.130 ", 0) == 0 || e.rfind("ВС.ЕФС-ОСС.1.129 ", 0) == 0) out.push_back(e);
        return out;
    };
    {
        // the employer for whom the report is filed has no activity code: the employer's 62.01 does not stand in
        ReportRead read;
        auto doc = read.document(twoByTwoReport("2"));
        EXPECT_EQ(codeErrors(*doc),
                  (std::vector<std::string>{"ВС.ЕФС-ОСС.1.129 " + base, "ВС.ЕФС-ОСС.1.130 " + base + "/ОсновнойВЭД[1]",
                                            "ВС.ЕФС-ОСС.1.130 " + base + "/ОсновнойВЭД[2]"}));
    }
    {
        std::string report = twoByTwoReport("2");
        report.erase(report.find("<СтраховательЗаКоторого>"),
                     between(report, "<СтраховательЗаКоторого>", "</СтраховательЗаКоторого>").size());
        ReportRead read;
        auto doc = read.document(report);
        EXPECT_EQ(codeErrors(*doc), (std::vector<std::string>{"ВС.ЕФС-ОСС.1.129 " + base,
                                                              "ВС.ЕФС-ОСС.1.130 " + base + "/ОсновнойВЭД[2]"}));
    }
}

TEST(OblBaseAssembly, OnlyTheFormatVersionsOf2024And2026GetTheRules) {
    for (const auto& row : mirt::formats::kFormatTable) {
        SCOPED_TRACE(std::string(row.name));
        ReportRead read;
        const auto doc = read.document(twoByTwoReport(), std::string(row.formatVersion));
        const bool expected =
            row.formatVersion == "2024-01-01" || row.formatVersion == "2026-01-01" || row.formatVersion == "2026-06-01";
        EXPECT_EQ(oblBaseRules(*doc).first.size(), expected ? 66u : 0u);
    }
}

TEST(OblBaseAssembly, NoRulesWithoutTheBlock) {
    std::string report = reading_test::fixture("valid-report.xml");
    report.erase(report.find("<ОблБаза>"), between(report, "<ОблБаза>", "</ОблБаза>").size());
    ReportRead read;
    EXPECT_TRUE(oblBaseRules(*read.document(report)).first.empty());
}

}  // namespace
