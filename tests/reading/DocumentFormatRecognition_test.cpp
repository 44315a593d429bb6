/*
 * Checks how a report's format is recognised from its root element, the date in its namespace and
 * an F4FORM instruction, and how recognition fails. The same documents go through several entry
 * points: the service call that yields a DocumentFormat or throws, the utility that yields a
 * textual code, a pass fed by a shared parse, and the reader of the first start tag alone. Small
 * builders assemble the reports, so a case differs from a valid one in a single respect. Xerces
 * has to be initialised before the tests run, which the fixture does once for the suite. Several
 * expectations are exact message texts with line and column, so changing a builder's output shifts
 * them.
 */
#include "xml/IpuReportFormatDefinitionUtil.h"
#include "values/XmlDocumentException.h"
#include "log/Logger.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"
#include "xml/ReportPasses.h"
#include "xml/XmlInputSafety.h"

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using mirt::formats::DocumentFormat;
using mirt::log::Level;
using mirt::values::XmlDocumentException;
namespace fs = std::filesystem;

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The exception's text is this prefix alone, while the logged error line has the rejected code
// appended to it.
constexpr const char* kUnknown = "Данный формат неизвестен или не поддерживается: ";
constexpr const char* kDocumentType =
    "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает";

// The path goes in unchanged, which lets a case add a trailing slash to the date.
std::string ns(const std::string& path) { return "http://efs1.invalid/ЕФС-1/" + path; }

// Declares the namespace as the default one, so the root and the elements of the body need no
// prefix.
std::string report(const std::string& root, const std::string& date, const std::string& body = "<ЕФС-1/>") {
    return "<" + root + " xmlns=\"" + ns(date) + "\">" + body + "</" + root + ">";
}

struct Case {
    const char* name;
    std::string document;
    std::optional<DocumentFormat> format;    // absent: XmlDocumentException
    // Empty unless a case gives it, and empty means that no ERROR line may be logged. A line is
    // expected where a code was found but is not supported; a broken document or one without a
    // code logs none.
    std::vector<std::string> errorLog = {};  // ERROR lines of the selection
};

class DocumentFormatRecognition : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xml_test::ensureXerces(); }
};

// a file of `text` in the test's folder
std::string localFileWith(const mirt::testing::TempDir& dir, const std::string& text) {
    const fs::path path = dir / "entity.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned.
    std::ofstream(path) << text;
    return path.string();
}

TEST_F(DocumentFormatRecognition, GivesTheFormatOrTheFailure) {
    // A one-character prefix is not recognised as a prefix, so the default declaration decides:
    // without one there is no format, with one its date counts. Where an F4FORM instruction names
    // both 0.94 and 0.93, the code is 0.93. The cut at 90 bytes falls right before the root's end
    // tag: 60 bytes of start tag, 10 of the opening "ЕФС-1", 9 of "СЗВ" and 11 of the closing tag,
    // with each Cyrillic letter taking two. The last case shows that an instruction after the root
    // stops the reading, so the broken tag behind it goes unnoticed.
    const Case cases[] = {
        {"2022-09-22", kDeclaration + report("ЭДЗМТ", "2022-09-22"), DocumentFormat::FORMAT_2022_09_22},
        {"2023-04-03", kDeclaration + report("ЭДКДЛ", "2023-04-03"), DocumentFormat::FORMAT_2023_04_03},
        {"2024-01-01 AF-VGN", kDeclaration + report("ЭДКДЛ", "2024-01-01"), DocumentFormat::FORMAT_2024_01_01_AF_VGN},
        {"2024-01-01 AF-2", kDeclaration + report("ЭДЗМТ", "2024-01-01"), DocumentFormat::FORMAT_2024_01_01_AF_2},
        {"2026-01-01", kDeclaration + report("ЭДКДЛ", "2026-01-01"), DocumentFormat::FORMAT_2026_01_01},
        {"2026-06-01", kDeclaration + report("ЭДКДЛ", "2026-06-01"), DocumentFormat::FORMAT_2026_06_01},
        {"prefix of two characters, declared",
         "<ns2:ЭДКДЛ xmlns:ns2=\"" + ns("2026-01-01") + "\"><ns2:ЕФС-1/></ns2:ЭДКДЛ>",
         DocumentFormat::FORMAT_2026_01_01},
        {"prefixed root with only a default declaration",
         "<ns2:ЭДКДЛ xmlns=\"" + ns("2026-01-01") + "\" xmlns:ns2=\"urn:other\"/>", std::nullopt},
        {"prefix of one character finds no prefix", "<a:ЭДКДЛ xmlns:a=\"" + ns("2026-01-01") + "\"/>", std::nullopt},
        {"prefix of one character with a default declaration too",
         "<a:ЭДКДЛ xmlns:a=\"urn:a\" xmlns=\"" + ns("2026-01-01") + "\"/>", DocumentFormat::FORMAT_2026_01_01},
        {"date followed by a slash", report("ЭДКДЛ", "2026-01-01/"), std::nullopt},
        {"namespace without a date", "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1\"/>", std::nullopt},
        {"unknown date", report("ЭДКДЛ", "2025-01-01"), std::nullopt, {std::string(kUnknown) + "ЭДКДЛ/2025-01-01"}},
        {"unknown root and date pair",
         report("ЭДЗМТ", "2026-01-01"),
         std::nullopt,
         {std::string(kUnknown) + "ЭДЗМТ/2026-01-01"}},
        {"missing namespace", "<ЭДКДЛ><ЕФС-1/></ЭДКДЛ>", std::nullopt},
        {"no root of a report", "<Отчет xmlns=\"" + ns("2026-01-01") + "\"/>", std::nullopt},
        {"broken end tag deep inside",
         report("ЭДКДЛ", "2026-01-01", "<ЕФС-1><СЗВ><ЗЛ><СНИЛС>1</СНИЛ></ЗЛ></СЗВ></ЕФС-1>"), std::nullopt},
        {"text after the root", report("ЭДКДЛ", "2026-01-01") + "tail", std::nullopt},
        {"second root after the first", report("ЭДКДЛ", "2026-01-01") + "<ЭДКДЛ/>", std::nullopt},
        {"cut off inside", report("ЭДКДЛ", "2026-01-01", "<ЕФС-1><СЗВ/></ЕФС-1>").substr(0, 90), std::nullopt},
        {"empty file", "", std::nullopt},
        {"byte order mark", "\xEF\xBB\xBF" + std::string(kDeclaration) + report("ЭДКДЛ", "2026-01-01"),
         DocumentFormat::FORMAT_2026_01_01},
        {"invalid UTF-8", report("ЭДКДЛ", "2026-01-01", "<ЕФС-1>\xFF\xFE</ЕФС-1>"), std::nullopt},
        {"a document type without entities",
         "<!DOCTYPE ЭДКДЛ [<!ELEMENT ЭДКДЛ ANY>]>" + report("ЭДКДЛ", "2026-01-01"), std::nullopt},
        {"own xsi:schemaLocation",
         "<ЭДКДЛ xmlns=\"" + ns("2026-01-01") +
             "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns("2026-01-01") +
             " http://example.invalid/EFS-1.xsd\"><ЕФС-1/></ЭДКДЛ>",
         DocumentFormat::FORMAT_2026_01_01},
        {"F4FORM 0.94 before the root",
         "<?F4FORM 0.94?>" + report("ЭДКДЛ", "2026-01-01"),
         std::nullopt,
         {std::string(kUnknown) + "0.94"}},
        {"f4form with both versions",
         "<?f4form 0.94 0.93?>" + report("ЭДКДЛ", "2026-01-01"),
         std::nullopt,
         {std::string(kUnknown) + "0.93"}},
        {"F4FORM without a version before the root", "<?F4FORM 1.0?>" + report("ЭДКДЛ", "2026-01-01"),
         DocumentFormat::FORMAT_2026_01_01},
        {"F4FORM after the root ends the pass early",
         "<ЭДКДЛ xmlns=\"" + ns("2026-01-01") + "\"><?F4FORM x?><ЕФС-1></broken>", DocumentFormat::FORMAT_2026_01_01},
    };
    // Counts the documents that the shared parse read without a failure, for the lower bound after
    // the loop.
    int readWhole = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so lines logged by an earlier case cannot satisfy or spoil this
        // one.
        mirt::log::ScopedLogCapture capture;
        if (c.format) {
            try {
                EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(c.document), *c.format);
            } catch (const XmlDocumentException& e) {
                ADD_FAILURE() << "not recognised";
            }
        } else {
            try {
                mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(c.document);
                ADD_FAILURE() << "recognised";
            } catch (const XmlDocumentException& e) {
                // The text is the same for each failure, so what told them apart has to be sought
                // in the log or in the nested exception.
                EXPECT_STREQ(e.what(), kUnknown);
            }
        }
        EXPECT_EQ(capture.messages(Level::ERROR), c.errorLog);

        // fed by a shared namespace-aware parse, the pass answers the same code wherever it reads to the end
        using mirt::xml::IpuReportFormatDefinitionUtil;
        const auto pass = IpuReportFormatDefinitionUtil::recognitionPass();
        // The array holds a plain pointer, while the owner above keeps the pass alive until its
        // code is read below.
        mirt::xml::ReportPass* const passes[] = {pass.get()};
        // The parse returns one entry for each pass handed in, and an empty entry means that this
        // pass met no failure.
        if (!mirt::xml::parseReport(c.document, passes).front()) {
            ++readWhole;
            std::optional<std::string> whole;
            // Once the shared parse has succeeded, the utility's own parse must not throw either,
            // and both codes must agree, including when both are absent.
            EXPECT_NO_THROW(whole = IpuReportFormatDefinitionUtil::getDocumentFormat(c.document, true));
            EXPECT_EQ(IpuReportFormatDefinitionUtil::codeOf(*pass), whole);
        }
    }
    // The comparison in the loop is skipped for documents that fail to parse. Without this bound
    // it could stop checking anything and the test would still pass.
    EXPECT_GE(readWhole, 14) << "the well-formed cases";
}

// The recognition pass fails for the unsafe inputs before it opens or expands anything: a report
// has no document type.
TEST_F(DocumentFormatRecognition, UnsafeInputsFailForTheirOwnReason) {
    const mirt::testing::TempDir dir("recognition");
    // The file holds a well-formed element, so an expanded entity would not break the document by
    // itself and the failure has to come from the document type.
    const std::string secret = localFileWith(dir, "<ЕФС-1/>");
    std::string bomb = "<!DOCTYPE ЭДКДЛ [<!ENTITY a \"aaaaaaaaaa\">";
    std::string previous = "a";
    // Each entity refers ten times to the one before it. The first stands for 10 characters, b for
    // 100, and j, nine steps later, for 10 to the power of 10, from a document of well under a
    // kilobyte of declarations.
    for (char name = 'b'; name <= 'j'; ++name) {
        bomb += std::string("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; ++i) bomb += "&" + previous + ";";
        bomb += "\">";
        previous = std::string(1, name);
    }
    bomb += "]>" + report("ЭДКДЛ", "2026-01-01", "<ЕФС-1>&j;</ЕФС-1>");
    const struct {
        const char* name;
        std::string document;
        const char* reason;
    } cases[] = {
        {"external DTD", "<!DOCTYPE ЭДКДЛ SYSTEM \"http://example.invalid/efs.dtd\">" + report("ЭДКДЛ", "2026-01-01"),
         kDocumentType},
        {"external entity on the local disk",
         "<!DOCTYPE ЭДКДЛ [<!ENTITY secret SYSTEM \"" + secret + "\">]>" +
             report("ЭДКДЛ", "2026-01-01", "<ЕФС-1>&secret;</ЕФС-1>"),
         kDocumentType},
        {"entity bomb", bomb, kDocumentType},
    };
    // Xerces fetches URLs through this accessor, so with none installed the external DTD of the
    // first case cannot be requested over the network.
    EXPECT_EQ(xercesc::XMLPlatformUtils::fgNetAccessor, nullptr);  // no parser can open a URL
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mirt::xml::IpuReportFormatDefinitionUtil::getDocumentFormat(c.document, true);
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& e) {
            // Looks for the reason inside the message, so the text around it may vary. Catching
            // the exception alone would not do, since any parse error would then pass for a
            // refusal of the document type.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Predefined entities and character references are not expansions of the bound: a report full of
// them is recognised however many it holds.
TEST_F(DocumentFormatRecognition, ReferencesOfALargeReportDoNotCountAgainstTheBound) {
    std::string body = "<ЕФС-1>";
    // The loop runs once more than the limit and each element holds three references, one in an
    // attribute and two in its text, so even a single counted kind would exceed the bound.
    for (std::size_t i = 0; i <= mirt::xml::kEntityExpansionLimit; ++i) body += "<Н а=\"&quot;\">&amp;&#1060;</Н>";
    body += "</ЕФС-1>";
    EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(report("ЭДКДЛ", "2026-01-01", body)),
              DocumentFormat::FORMAT_2026_01_01);
}

// A report in UTF-8 whose declaration names another encoding, however spelt, is not read: the
// reason says which encoding it declares (where its name is spelt as XML allows) and that reports
// are read in UTF-8. With UTF-8 declared, in either spelling, or no encoding declared the report is
// read as UTF-8 and the reason is the parser's alone.
TEST_F(DocumentFormatRecognition, ReasonNamesADeclaredEncodingOtherThanUtf8) {
    auto declared = [](const std::string& pseudoAttributes) {
        return "<?xml version=\"1.0\"" + pseudoAttributes + "?>\n";
    };
    // Builds the complete reason, which is compared for equality below, so a change in the
    // program's wording has to be made here as well.
    auto refused = [](const std::string& encoding) {
        return "Ошибка разбора документа: в объявлении XML указана кодировка " + encoding +
               ", а программа читает отчёты только в UTF-8; если отчёт сохранён в UTF-8, укажите encoding=\"UTF-8\"";
    };
    const std::string valid = report("ЭДКДЛ", "2026-01-01");
    const std::string broken = report("ЭДКДЛ", "2026-01-01", "<ЕФС-1></ЕФС>");
    // Columns count characters, not bytes. The root's start tag takes 52, the opening "ЕФС-1"
    // takes 7 and "</" two more, so the mismatched name begins at column 62.
    const std::string unclosed = "Ошибка разбора документа в строке 2, столбце 62: expected end of tag 'ЕФС-1'";
    const struct {
        const char* name;
        std::string document;
        std::string reason;
    } cases[] = {
        {"windows-1251 declared over UTF-8 bytes", declared(" encoding=\"windows-1251\"") + valid,
         refused("windows-1251")},
        {"KOI8-R declared, standalone too", declared(" encoding='KOI8-R' standalone='yes'") + valid, refused("KOI8-R")},
        {"windows-1251 declared after a UTF-8 byte order mark",
         "\xEF\xBB\xBF" + declared(" encoding=\"windows-1251\"") + valid, refused("windows-1251")},
        {"UTF-16 declared over UTF-8 bytes", declared(" encoding=\"UTF-16\"") + valid, refused("UTF-16")},
        {"US-ASCII declared", declared(" encoding=\"US-ASCII\"") + valid, refused("US-ASCII")},
        {"an encoding the parser does not know", declared(" encoding=\"x-unknown\"") + valid, refused("x-unknown")},
        {"an encoding's name XML does not allow", declared(" encoding=\"windows 1251\"") + valid, refused("не UTF-8")},
        {"windows-1251 declared over a broken report", declared(" encoding=\"windows-1251\"") + broken,
         refused("windows-1251")},
        {"UTF-8 declared", declared(" encoding=\"UTF-8\"") + broken, unclosed},
        {"utf8 declared", declared(" encoding=\"utf8\"") + broken, unclosed},
        {"UTF8 declared after white space of many lines",
         declared(std::string(5000, '\n') + " encoding = 'UTF8'") + broken,
         "Ошибка разбора документа в строке 5002, столбце 62: expected end of tag 'ЕФС-1'"},
        {"no encoding declared", declared("") + broken, unclosed},
        {"no declaration", broken, "Ошибка разбора документа в строке 1, столбце 62: expected end of tag 'ЕФС-1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(c.document);
            ADD_FAILURE() << "recognised";
        } catch (const XmlDocumentException& e) {
            EXPECT_STREQ(e.what(), kUnknown);
            try {
                // The outer exception carries the general text and the parser's reason is nested
                // in it. This call throws that inner exception into the handler below; it returns
                // only if nothing is nested, and then the next line reports the failure.
                std::rethrow_if_nested(e);
                ADD_FAILURE() << "no reason";
            } catch (const std::runtime_error& reason) {
                EXPECT_EQ(reason.what(), c.reason);
            }
        }
    }
}

// With the root check off the code is the bare date, without the root's name and slash. With it
// on, a well-formed document with a foreign root gives no code, while one that is not well-formed
// throws.
TEST_F(DocumentFormatRecognition, DateAloneWhenTheRootIsNotChecked) {
    using mirt::xml::IpuReportFormatDefinitionUtil;
    EXPECT_EQ(IpuReportFormatDefinitionUtil::getDocumentFormat(report("ЭДЗМТ", "2024-01-01"), false), "2024-01-01");
    EXPECT_EQ(IpuReportFormatDefinitionUtil::getDocumentFormat("<Отчет/>", true), std::nullopt);
    EXPECT_THROW(IpuReportFormatDefinitionUtil::getDocumentFormat("<ЭДКДЛ>", true), std::runtime_error);
}

// The code of the first start tag alone: the whole pass's code for a well-formed report, known
// also where the pass later fails, absent where the start tag gives none.
TEST_F(DocumentFormatRecognition, RootStartTagAloneGivesTheCode) {
    using mirt::xml::IpuReportFormatDefinitionUtil;
    struct RootCase {
        const char* name;
        std::string document;
        // Absent where the start tag gives no code. The call is expected to return this even for
        // an empty file, not to throw.
        std::optional<std::string> code;
    };
    // The report with the broken end tag has a code here, although the full recognition rejects
    // the same document. The comment of 3 MiB of '>' and the '>' inside an attribute value show
    // that the end of the start tag is not found by searching for the first '>'. A document type
    // before the root leaves the code absent, in keeping with its refusal elsewhere.
    const RootCase cases[] = {
        {"report", kDeclaration + report("ЭДКДЛ", "2026-01-01"), "ЭДКДЛ/2026-01-01"},
        {"AF-2 report", report("ЭДЗМТ", "2024-01-01"), "ЭДЗМТ/2024-01-01"},
        {"prefixed root", "<ns2:ЭДКДЛ xmlns:ns2=\"" + ns("2026-06-01") + "\"/>", "ЭДКДЛ/2026-06-01"},
        {"broken end tag deep inside",
         report("ЭДКДЛ", "2026-01-01", "<ЕФС-1><СЗВ><ЗЛ><СНИЛС>1</СНИЛ></ЗЛ></СЗВ></ЕФС-1>"), "ЭДКДЛ/2026-01-01"},
        {"F4FORM 0.94 before the root", "<?F4FORM 0.94?>" + report("ЭДКДЛ", "2026-01-01"), "0.94"},
        {"after a long comment and an instruction holding '>'",
         kDeclaration + ("<!--" + std::string(std::size_t{3} << 20, '>') + "-->") + "<?pi a>b?>" +
             report("ЭДКДЛ", "2026-01-01"),
         "ЭДКДЛ/2026-01-01"},
        {"after a document type", "<!DOCTYPE ЭДКДЛ>" + report("ЭДКДЛ", "2026-01-01"), std::nullopt},
        {"a '>' in a value of the root", "<ЭДКДЛ a=\">\" xmlns=\"" + ns("2026-06-01") + "\"/>", "ЭДКДЛ/2026-06-01"},
        {"missing namespace", "<ЭДКДЛ><ЕФС-1/></ЭДКДЛ>", std::nullopt},
        {"no root of a report first", "<Отчет><ЭДКДЛ xmlns=\"" + ns("2026-01-01") + "\"/></Отчет>", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IpuReportFormatDefinitionUtil::getRootFormat(c.document), c.code);
    }
}

}  // namespace

// The recognition reads a long comment or CDATA section as every parse of a report does (passed
// over, in pieces) and tells a failure after it at the document's line and column: those of the
// same report with a short text of the same lines.
TEST_F(DocumentFormatRecognition, AFailureAfterALongTextIsToldAtItsPlace) {
    using mirt::xml::IpuReportFormatDefinitionUtil;
    // The start tag alone, left open so that each case can place its long text before the root,
    // inside it or inside a child.
    const std::string open = "<ЭДКДЛ xmlns=\"" + ns("2026-01-01") + "\">";
    const struct {
        const char* name;
        std::string before, after;  // around the text
    } cases[] = {
        {"a comment before the root", std::string(kDeclaration) + "<!--", "-->" + open + "<ЕФС-1></broken>"},
        {"a comment in the root", kDeclaration + open + "<!--", "--><ЕФС-1></broken>"},
        {"a section in the root", kDeclaration + open + "<ЕФС-1><![CDATA[", "]]></broken>"},
        {"a root cut off after a comment", kDeclaration + open + "\n<!--", "-->\n<ЕФС-1>"},
    };
    // Turns both outcomes into text, so that two documents can be compared whether or not they
    // fail.
    auto failure = [](const std::string& document) {
        try {
            IpuReportFormatDefinitionUtil::getDocumentFormat(document, true);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("recognised");
    };
    // A single line of 3 MiB, long enough for the reader to take the text in pieces.
    const std::string longLine(std::size_t{3} << 20, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The long line is followed by a line break and a short last line that the comparison
        // document has as well. The failure therefore lies at the same line and column in both,
        // and a position that drifts over the long text shows up as a difference.
        const std::string told = failure(c.before + longLine + "\r\nстрока" + c.after);
        EXPECT_EQ(told, failure(c.before + "\r\nстрока" + c.after));
        // Without this check the comparison above would also hold if both documents were
        // recognised.
        EXPECT_NE(told.find("Ошибка разбора документа в строке"), std::string::npos) << told;
    }
}

#ifndef _WIN32
// A report cut off before its first start tag ends gives no code, at once, wherever it ends.
TEST_F(DocumentFormatRecognition, ARootStartTagCutOffGivesNoCode) {
    // Lacks its closing '>', so the cases built from it end, or go on to another tag, while the
    // root's start tag is still open.
    const std::string start = "<ЭДКДЛ xmlns=\"" + ns("2026-01-01") + "\"";
    const std::string documents[] = {
        start,
        start + " a=\"x",
        "<",
        kDeclaration + std::string("<!--x"),
        "<?x",
        "<!DOCTYPE ЭДКДЛ [",
        start + " <ЕФС-1/>",
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        // The call runs under a time bound, so a reader that waits for more input fails the test
        // instead of hanging it. The lambda gives 1 when a code was found, so 0 means that the
        // call returned in time and found none.
        EXPECT_EQ(mirt::testing::exitCodeWithin(
                      [&] { return mirt::xml::IpuReportFormatDefinitionUtil::getRootFormat(document) ? 1 : 0; }),
                  0);
    }
}
#endif
