// An element whose declaration carries a fixed value ("ОтметкаОПрекращении" fixed 1, "НетЗваний" fixed 0,
// "ДоверенноеЛицо" fixed 2) is schema-valid when written empty: the schema check takes the fixed value.
// The records read it the same way (also for blank content, which these types collapse to empty);
// an absent element stays absent.

#include "xml/Binder.h"

#include "gen-report/ReportGenerator.h"
#include "support/Files.h"
#include "support/InProcessCheck.h"

#include "xsdgen/common/ut/_2025_01_01.h"
#include "xsdgen/efs1/kdl/_2023_04_03.h"
#include "xsdgen/efs1/kdl/_2024_01_01.h"
#include "xsdgen/efs1/kdl/_2026_01_01.h"
#include "xsdgen/efs1/kdl/_2026_06_01.h"
#include "xsdgen/efs1/zmt/_2022_09_22.h"
#include "xsdgen/efs1/zmt/_2024_01_01.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

// Must stay above kDeclarations: both are filled at start-up in the order they are written here,
// and the table joins its namespaces from this string.
const std::string kNsBase = MIRT_NS_BASE;

// The overload follows the field's type: a flag read from 1 shows as "true", a number 2 as "2", so
// the table can hold its expected values as plain text.
std::string shown(bool v) { return v ? "true" : "false"; }
std::string shown(std::int32_t v) { return std::to_string(v); }

// Reads the property of one record bound from `xml` and shows it ("absent" when unset).
using Reader = std::function<std::string(const std::string& xml)>;

// T and V come from the member pointer, so a table row only names the field. The returned function
// binds the whole text as a T, which is why the holder element is the root of the document it
// gets.
template <class T, class V>
Reader reader(std::optional<V> T::*member) {
    return [member](const std::string& xml) {
        const T record = mirt::xml::bindDocument<T>(xml);
        const auto& value = record.*member;
        return value ? shown(*value) : std::string("absent");
    };
}

struct Declaration {
    const char* name;
    std::string ns;
    const char* holder;   // the element of the record
    const char* element;  // the element with a fixed value
    Reader read;
    // In the form shown() gives, not as the schema writes it: fixed 1 on a flag is "true" here,
    // fixed 0 is "false".
    const char* fixed;
};

// Each row must pair a namespace with a record type that belongs to it. The namespace alone does
// not settle the type: Termination2024 and Termination2024AF2 share /ЕФС-1/2024-01-01 but read a
// kdl and a zmt record, so both have a row.
const Declaration kDeclarations[] = {
    {"Termination2026", kNsBase + "/ЕФС-1/2026-01-01", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::kdl::_2026_01_01::EDKDL::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"Termination2026June", kNsBase + "/ЕФС-1/2026-06-01", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::kdl::_2026_06_01::EDKDL::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"Termination2024", kNsBase + "/ЕФС-1/2024-01-01", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::kdl::_2024_01_01::EDKDL::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"Termination2023", kNsBase + "/ЕФС-1/2023-04-03", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::kdl::_2023_04_03::EDKDL::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"Termination2024AF2", kNsBase + "/ЕФС-1/2024-01-01", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::zmt::_2024_01_01::EDZMT::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"Termination2022", kNsBase + "/ЕФС-1/2022-09-22", "ОСС", "ОтметкаОПрекращении",
     reader(&efs1::zmt::_2022_09_22::EDZMT::EFS1::OSS::otmetkaOPrekrashhenii), "true"},
    {"NoTitles2026", kNsBase + "/ЕФС-1/2026-01-01", "Звание", "НетЗваний",
     reader(&efs1::kdl::_2026_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"NoTitles2026June", kNsBase + "/ЕФС-1/2026-06-01", "Звание", "НетЗваний",
     reader(&efs1::kdl::_2026_06_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"NoTitles2024", kNsBase + "/ЕФС-1/2024-01-01", "Звание", "НетЗваний",
     reader(&efs1::kdl::_2024_01_01::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"NoTitles2023", kNsBase + "/ЕФС-1/2023-04-03", "Звание", "НетЗваний",
     reader(&efs1::kdl::_2023_04_03::EDKDL::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"NoTitles2024AF2", kNsBase + "/ЕФС-1/2024-01-01", "Звание", "НетЗваний",
     reader(&efs1::zmt::_2024_01_01::EDZMT::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"NoTitles2022", kNsBase + "/ЕФС-1/2022-09-22", "Звание", "НетЗваний",
     reader(&efs1::zmt::_2022_09_22::EDZMT::EFS1::SZV::ZL::SZPGos::UZiZP::Zvanie::netZvanij), "false"},
    {"AttorneyUnifiedTypes2025", kNsBase + "/УТ/2025-01-01", "ТипПредставителя", "ДоверенноеЛицо",
     reader(&common::ut::_2025_01_01::TipTipPredstavitelya::doverennoeLico), "2"},
};

TEST(EmptyFixedElements, RecordsReadTheDeclaredValueOfAnEmptyElementAndNothingForAnAbsentOne) {
    for (const Declaration& d : kDeclarations) {
        SCOPED_TRACE(d.name);
        // The opening tag is left without its closing bracket, so that the same text can end in
        // the short empty form or go on with content and an end tag.
        const std::string open = "<" + std::string(d.element), close = "</" + std::string(d.element) + ">";
        // The default namespace on the holder also covers the element inside it, so neither needs
        // a prefix.
        const auto inHolder = [&](const std::string& content) {
            return "<" + std::string(d.holder) + " xmlns=\"" + d.ns + "\">" + content + "</" + d.holder + ">";
        };
        EXPECT_EQ(d.read(inHolder("")), "absent");
        EXPECT_EQ(d.read(inHolder(open + "/>")), d.fixed);
        EXPECT_EQ(d.read(inHolder(open + ">" + close)), d.fixed);
        // An XML comment is not character content, so the element still counts as empty.
        EXPECT_EQ(d.read(inHolder(open + "><!-- nothing -->" + close)), d.fixed);
        // the types collapse white space: the schema check takes blank content as empty
        EXPECT_EQ(d.read(inHolder(open + ">\n  " + close)), d.fixed);
    }
}

namespace gr = tools::genreport;

using mirt::testing::replaceAll;

// A generated report of the format; 2026-06-01 is 2026-01-01 under its own namespaces and position codes.
std::string report(const std::string& format) {
    gr::Options o;
    o.persons = 3;
    o.seed = 1;
    o.nsBase = MIRT_NS_BASE;
    // For the June format the generator is asked for 2026-01-01, and the replacements below turn
    // that text into a June report.
    o.format = format == "2026-06-01" ? "2026-01-01" : format;
    std::string xml = gr::generate(o);
    if (format != "2026-06-01") return xml;
    // Both namespace families have to change along with the position codes. The code is matched
    // with the brackets around it, so an element changes only where its whole content is В0101.
    xml = replaceAll(xml, "/ЕФС-1/2026-01-01", "/ЕФС-1/2026-06-01");
    xml = replaceAll(xml, "/ВС/ЕФС/2026-01-01", "/ВС/ЕФС/2026-06-01");
    return replaceAll(xml, "КодДолжности>В0101<", "КодДолжности>123456-1234-12<");
}

// The report with `text` put in after the first `after` that follows `anchor`.
std::string withInserted(const std::string& xml, const std::string& anchor, const std::string& after,
                         const std::string& text) {
    const auto a = xml.find(anchor);
    // The second search starts at the anchor, so earlier matches are passed over. If the anchor is
    // missing, this position becomes npos too, and the one check below covers both cases.
    const auto at = a == std::string::npos ? a : xml.find(after, a);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << after << " after " << anchor;
        return xml;
    }
    std::string out = xml;
    out.insert(at + after.size(), text);
    return out;
}

// The report with the first `from` replaced by `to`.
std::string withReplaced(const std::string& xml, const std::string& from, const std::string& to) {
    std::string out = xml;
    const auto at = out.find(from);
    if (at == std::string::npos)
        ADD_FAILURE() << "no " << from;
    else
        out.replace(at, from.size(), to);
    return out;
}

// Puts one element into a report in two spellings, empty and with its value written out. Both go
// through the same place function, so the two reports differ in that element alone.
struct Placement {
    const char* name;
    // the report with the element written as `element` (its full text)
    std::function<std::string(const std::string& report, const std::string& element)> place;
    const char* element;
    const char* written;  // the element with its fixed value written out
};

// The generated report has to contain the markers used here. The termination mark goes after the
// first Период end tag that follows ОСС; НетЗваний takes the place of the first УченаяСтепень with
// the value КН.
const Placement kPlacements[] = {
    {"TerminationMark",
     [](const std::string& r, const std::string& e) { return withInserted(r, "<ОСС>", "</Период>", e); },
     "<ОтметкаОПрекращении/>", "<ОтметкаОПрекращении>1</ОтметкаОПрекращении>"},
    {"NoTitles",
     [](const std::string& r, const std::string& e) { return withReplaced(r, "<УченаяСтепень>КН</УченаяСтепень>", e); },
     "<НетЗваний/>", "<НетЗваний>0</НетЗваний>"},
    {"BlankNoTitles",
     [](const std::string& r, const std::string& e) { return withReplaced(r, "<УченаяСтепень>КН</УченаяСтепень>", e); },
     "<НетЗваний>\n  </НетЗваний>", "<НетЗваний>0</НетЗваний>"},
};

TEST(EmptyFixedElements, WholeCheckWritesTheProtocolOfTheWrittenValue) {
    mirt::testing::TempDir dir("empty-fixed");
    for (const char* format :
         {"2026-01-01", "2026-06-01", "2024-01-01", "2023-04-03", "2024-01-01-AF-2", "2022-09-22"}) {
        // Generated once per format, so both runs below start from the same text.
        const std::string base = report(format);
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(std::string(format) + ", " + p.name);
            // one file name in two folders: the protocols name the file
            const auto run = [&](const char* folder, const std::string& element) {
                const auto at = dir.path() / folder;
                std::filesystem::create_directories(at);
                mirt::testing::writeFile(at / "report.xml", p.place(base, element));
                return e2e::check(at / "report.xml", 2, at);
            };
            const auto emptyRun = run("empty", p.element);
            const auto writtenRun = run("written", p.written);
            // A failed assertion leaves the whole test, so the remaining placements and formats
            // are then not run.
            ASSERT_EQ(emptyRun.exitCode, 0) << emptyRun.log;
            ASSERT_EQ(writtenRun.exitCode, 0) << writtenRun.log;
            // Needed besides the comparison: two protocols that reject the report in the same way
            // would also be equal.
            EXPECT_NE(emptyRun.protocol.find("Документ принят"), std::string::npos) << emptyRun.protocol;
            // Ids and times belong to the single run and would differ even for equal reports.
            EXPECT_EQ(e2e::withoutIdsAndTimes(emptyRun.protocol), e2e::withoutIdsAndTimes(writtenRun.protocol));
        }
    }
}

}  // namespace
