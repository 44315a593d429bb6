/*
 * Runs one check through scripted stages and pins down what it leaves behind: the protocol's
 * bytes, the log lines, the kind of exception and an emptied store. A test that wants a failure
 * sets it in the harness's script under the input's file name, opens a log capture and only then
 * calls the check; the results are read back from the harness, the capture and the output file.
 * Malformed XML and schema errors still end in a protocol, other failures reach the caller as
 * CheckFailedError, and exhausted memory must come through as std::bad_alloc.
 */
#include "app/CheckHarness.h"
#include "support/PlaceAt.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>

namespace {

using mirt::app::CheckRequest;
using mirt::log::Level;
using mirt::testing::CheckHarness;
using mirt::testing::slurp;
using mirt::testing::StageScript;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
namespace fs = std::filesystem;

// Log lines with the process id and durations blanked ("processId=#", "Ms=#").
std::vector<std::string> normalised(const std::vector<mirt::log::ScopedLogCapture::Event>& events) {
    // Works on a copy, so a caller can still read the real ids and sizes from the events it passed
    // in.
    std::vector<std::string> out;
    for (const auto& e : events) {
        std::string m = std::string(mirt::log::levelName(e.level)) + " " + e.message;
        // Each key is matched as a suffix of the longer field names: "Ms=" covers both the stage
        // duration and the total one, "Байт=" the input size. The uppSizeBytes field matches none
        // of them, so its number stays in the expected lines and is compared exactly.
        for (const std::string key : {"processId=", "Ms=", "Байт="}) {
            // Going on from p + 1 steps past the key just handled, which still stands in the text
            // after the replacement; searching from p again would find it for ever.
            for (std::size_t p = m.find(key); p != std::string::npos; p = m.find(key, p + 1)) {
                // The value runs over letters, digits and hyphens, so "processId=mirt-12,
                // файл=x.xml" becomes "processId=#, файл=x.xml", and a size of -1 is blanked
                // whole. A comma, a space or the end of the line stops it.
                std::size_t end = p + key.size();
                while (end < m.size() && (std::isalnum(static_cast<unsigned char>(m[end])) || m[end] == '-')) ++end;
                m.replace(p + key.size(), end - p - key.size(), "#");
            }
        }
        out.push_back(m);
    }
    return out;
}

// Takes a check down each road it can end on and compares everything that can be seen of it from
// outside. A new road needs only a row in the table, as the body derives its expectations from the
// row's fields.
TEST(MirtCheckUseCase, RoadsOfOneCheck) {
    struct Case {
        const char* name;
        // What scripted reading does with x.xml. XML and XSD lead to an error protocol, while
        // OTHER ends the check.
        StageScript::Failure parse;
        const char* failAt;  // "validate", "generate", "parse-error" or empty
        // True where the caller gets CheckFailedError; such a row also has no protocol, because
        // nothing may be written for a failed check.
        bool throws;
        const char* protocol;  // written bytes, nullptr when none
        // The log after its first line, normalised and with the output path as OUT. An empty list
        // means that the row's log text is not compared; the first line and the process id are
        // still checked.
        std::vector<std::string> lines;
    };
    // Only the beginning of the first line is fixed here. It ends with the output path, which lies
    // in a temporary folder and differs from run to run, so the body checks that end by itself.
    const std::string start = "INFO Начата offline-проверка ЕФС-1: processId=#, входнойФайл=x.xml";
    // The uppSizeBytes values count UTF-8 bytes with the final newline, two for each Cyrillic
    // letter. In the normal row the opening tag takes 8, x.xml 5, the closing tag 9 and the
    // newline 1, which makes 23. Whoever changes a protocol string must change its count in the
    // lines too.
    const Case cases[] = {
        {"normal",
         StageScript::Failure::NONE,
         "",
         false,
         "<УПП>x.xml</УПП>\n",
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "INFO Этап 1/3. Парсинг ЕФС-1 начат: processId=#, файл=x.xml",
          "INFO Этап 1/3. Парсинг ЕФС-1 завершен: processId=#, documentId=7, format=FORMAT_2026_01_01, "
          "длительностьMs=#",
          "INFO Этап 2/3. Начата валидация документа: processId=#, efs1Id=7",
          "INFO Этап 2/3. Валидация завершена: processId=#, completed=true, validationGroupsCount=0, длительностьMs=#",
          "INFO Этап 3/3. УПП сформирован: personsCount=0, ossCount=0, dsvCount=0, dnpBasisCount=0, metadataCount=0, "
          "uppSizeBytes=23, длительностьMs=#",
          "INFO Сохранение УПП: выходнойПуть=OUT",
          "INFO УПП сохранен: выходнойПуть=OUT, длительностьMs=#, общаяДлительностьMs=#",
          "INFO Offline-проверка ЕФС-1 успешно завершена, УПП сформирован: processId=#, общаяДлительностьMs=#",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"not well-formed",
         StageScript::Failure::XML,
         "",
         false,
         "<УПП ошибка=\"АФ.КСФ.1.1\"/>\n",
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "INFO Этап 1/3. Парсинг ЕФС-1 начат: processId=#, файл=x.xml",
          "WARN Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId=#, файл=x.xml, длительностьMs=#",
          "INFO Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId=#, validationGroupsCount=1",
          "INFO Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId=#, uppSizeBytes=41, "
          "длительностьMs=#",
          "INFO Сохранение УПП: выходнойПуть=OUT",
          "INFO УПП сохранен: выходнойПуть=OUT, длительностьMs=#, общаяДлительностьMs=#",
          "INFO Offline-проверка ЕФС-1 завершена с ошибкой парсинга, УПП сформирован: processId=#, "
          "общаяДлительностьMs=#",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"schema error", StageScript::Failure::XSD, "", false, "<УПП ошибка=\"АФ.СХ.1.1\"/>\n", {}},
        {"other reading failure",
         StageScript::Failure::OTHER,
         "",
         true,
         nullptr,
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "INFO Этап 1/3. Парсинг ЕФС-1 начат: processId=#, файл=x.xml",
          "ERROR Ошибка при offline-проверке ЕФС-1: processId=#, файл=x.xml, сообщениеОшибки=чтение сломалось",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"validation failure", StageScript::Failure::NONE, "validate", true, nullptr, {}},
        {"generation failure", StageScript::Failure::NONE, "generate", true, nullptr, {}},
        {"reading-failure protocol fails",
         StageScript::Failure::XML,
         "parse-error",
         true,
         nullptr,
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "INFO Этап 1/3. Парсинг ЕФС-1 начат: processId=#, файл=x.xml",
          "WARN Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId=#, файл=x.xml, длительностьMs=#",
          "INFO Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId=#, validationGroupsCount=1",
          "ERROR Ошибка при offline-проверке ЕФС-1: processId=#, файл=x.xml, сообщениеОшибки=EFS-1 DTO не сформирован",
          "INFO Очистка временного хранилища завершена: processId=#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("usecase");
        writeFile(dir / "x.xml", "<x/>");
        const fs::path out = dir / "p.xml";
        // A fresh harness for each row, so that no scripted failure, recorded report or store
        // content carries over from the row before.
        CheckHarness h;
        h.script.parse["x.xml"] = c.parse;
        // Made a std::string so that the comparisons below look at the text; == on the const char*
        // itself would compare addresses.
        const std::string failAt = c.failAt;
        if (failAt == "validate") h.script.failValidation.insert("x.xml");
        if (failAt == "generate") h.script.failGeneration.insert("x.xml");
        if (failAt == "parse-error") h.script.failParseErrorGeneration.insert("x.xml");
        mirt::log::ScopedLogCapture capture;
        if (c.throws) {
            try {
                // Caught by hand rather than with EXPECT_THROW, because both the message and the
                // attached cause are looked at.
                h.useCase.check(mirt::testing::requestOf(dir / "x.xml", out));
                ADD_FAILURE() << "no failure";
            } catch (const mirt::app::CheckFailedError& e) {
                EXPECT_TRUE(std::string(e.what()).starts_with("Ошибка при offline-проверке ЕФС-1 в MIRT: "));
                // rethrow_if_nested does nothing when the exception carries no cause, so this
                // expectation fails if the check throws without attaching the original error.
                EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error) << "cause attached";
            }
        } else {
            // A report that cannot be parsed is a result of the check and not a failure of it: the
            // caller sees a normal return and finds the error in the protocol.
            EXPECT_NO_THROW(h.useCase.check(mirt::testing::requestOf(dir / "x.xml", out)));
        }
        EXPECT_TRUE(h.storeEmptied());
        // the stages that ran were given the report reading filled
        for (const auto* report : h.script.reports) EXPECT_EQ(report, h.script.reports.front());
        // One entry for each stage that was entered, including the one that failed. Reading,
        // validation and generation make 3, a failing validation stops at 2, a reading failure
        // with its error protocol also gives 2, and any other reading failure leaves reading
        // alone, 1.
        EXPECT_EQ(h.script.reports.size(), c.parse == StageScript::Failure::NONE    ? (failAt == "validate" ? 2u : 3u)
                                           : c.parse == StageScript::Failure::OTHER ? 1u
                                                                                    : 2u);
        if (c.protocol) {
            EXPECT_EQ(slurp(out), c.protocol);
        } else {
            EXPECT_FALSE(fs::exists(out));
        }

        auto lines = normalised(capture.events());
        // ASSERT and not EXPECT, since lines[0] is read next and an empty log would make that
        // undefined behaviour.
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines[0].starts_with(start)) << lines[0];
        EXPECT_TRUE(lines[0].ends_with("выходнойПуть=" + out.string())) << lines[0];
        // Runs after the first line's end was compared with the real path. The inner search starts
        // from the beginning each time and comes to an end because OUT does not contain the path.
        for (auto& l : lines)
            for (std::size_t p; (p = l.find(out.string())) != std::string::npos;)
                l.replace(p, out.string().size(), "OUT");
        if (!c.lines.empty()) {
            EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()), c.lines);
        }

        // one process id in every line that names one
        std::set<std::string> ids;
        // Reads the raw events, as the normalised lines have lost their ids. The id is cut at the
        // next comma; where it ends the message, find_first_of gives npos and substr takes the
        // rest.
        for (const auto& e : capture.events())
            if (auto p = e.message.find("processId=mirt-"); p != std::string::npos)
                ids.insert(e.message.substr(p, e.message.find_first_of(",", p) - p));
        EXPECT_EQ(ids.size(), 1u);
    }
}

TEST(MirtCheckUseCase, MissingInputFileAndMissingRequestInput) {
    TempDir dir("usecase");
    CheckHarness h;
    mirt::log::ScopedLogCapture capture;
    EXPECT_THROW(h.useCase.check(mirt::testing::requestOf(dir / "missing.xml", dir / "p.xml")),
                 mirt::app::CheckFailedError);
    const auto messages = capture.messages();
    // The five lines are the start, the size, the start of reading, the error and the clearing of
    // the store. A missing file is thus noticed by reading, not by the step that reports the size.
    ASSERT_EQ(messages.size(), 5u);
    // The size of a file that is not there is logged as -1 and does not end the check by itself.
    EXPECT_EQ(messages[1], "Подготовка к обработке, размерВходногоФайлаБайт=-1");
    EXPECT_TRUE(messages[2].starts_with("Этап 1/3. Парсинг ЕФС-1 начат: processId=mirt-")) << messages[2];
    EXPECT_NE(messages[3].find("сообщениеОшибки=Failed to read input file: " + (dir / "missing.xml").string()),
              std::string::npos);
    EXPECT_TRUE(messages[4].starts_with("Очистка временного хранилища завершена: processId=mirt-"));
    EXPECT_TRUE(h.storeEmptied());

    // A second capture, so that the five lines of the check above do not count. It must stay
    // empty: a request without input is refused before the start line is logged, and with
    // std::invalid_argument instead of CheckFailedError.
    mirt::log::ScopedLogCapture none;
    try {
        h.useCase.check(mirt::testing::requestOf(std::nullopt, dir / "p.xml"));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Не указан входной XML-файл для проверки ЕФС-1");
    }
    EXPECT_TRUE(none.events().empty());
    EXPECT_TRUE(h.storeEmptied()) << "store untouched";
}

TEST(MirtCheckUseCase, OutOfMemoryPassesUnchangedAfterClearingTheStore) {
    TempDir dir("usecase");
    writeFile(dir / "x.xml", "<x/>");
    CheckHarness h;
    h.script.parse["x.xml"] = StageScript::Failure::OUT_OF_MEMORY;
    mirt::log::ScopedLogCapture capture;
    EXPECT_THROW(h.useCase.check(mirt::testing::requestOf(dir / "x.xml", dir / "p.xml")), std::bad_alloc);
    EXPECT_TRUE(h.storeEmptied());
    // An ordinary failure logs an ERROR line before it is wrapped; running out of memory must skip
    // both steps.
    EXPECT_TRUE(capture.messages(Level::ERROR).empty());
    EXPECT_TRUE(capture.messages().back().starts_with("Очистка временного хранилища завершена"));
}

// Memory that runs out anywhere in a check, whatever wraps the failure on its way (a reading
// failure, the rule engine's failure of a batch run on another thread, the parser's own kind of
// it), passes as std::bad_alloc once the store is cleared: no error line, no protocol, not even
// that of a reading failure.
TEST(MirtCheckUseCase, OutOfMemoryWrappedOnItsWayPassesAsItself) {
    // Each row sets its failure through a function, because the script keeps reading failures in a
    // map by file name and those of the later stages in separate sets.
    const struct {
        const char* name;
        std::function<void(StageScript&)> script;
    } cases[] = {
        {"a reading failure for want of memory",
         [](StageScript& s) { s.parse["x.xml"] = StageScript::Failure::XSD_OUT_OF_MEMORY; }},
        {"the parser's own kind",
         [](StageScript& s) { s.parse["x.xml"] = StageScript::Failure::PARSER_OUT_OF_MEMORY; }},
        {"the rule engine's failure of a batch", [](StageScript& s) { s.validationOutOfMemory.insert("x.xml"); }},
        {"the protocol", [](StageScript& s) { s.generationOutOfMemory.insert("x.xml"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("usecase");
        writeFile(dir / "x.xml", "<x/>");
        CheckHarness h;
        c.script(h.script);
        mirt::log::ScopedLogCapture capture;
        // EXPECT_THROW accepts only the named type or one derived from it, so a wrapper that
        // merely carries the std::bad_alloc as its cause fails here.
        EXPECT_THROW(h.useCase.check(mirt::testing::requestOf(dir / "x.xml", dir / "p.xml")), std::bad_alloc);
        EXPECT_TRUE(h.storeEmptied());
        EXPECT_TRUE(capture.messages(Level::ERROR).empty()) << ::testing::PrintToString(capture.messages());
        EXPECT_TRUE(capture.messages().back().starts_with("Очистка временного хранилища завершена"));
        EXPECT_FALSE(fs::exists(dir / "p.xml"));
    }
}

TEST(MirtCheckUseCase, WithoutOutputTheProtocolGoesToStandardOutputUnchanged) {
    TempDir dir("usecase");
    writeFile(dir / "x.xml", "<x/>");
    CheckHarness h;
    mirt::log::ScopedLogCapture capture;
    h.useCase.check(mirt::testing::requestOf(dir / "x.xml", std::nullopt));
    EXPECT_EQ(h.stdoutBytes, "<УПП>x.xml</УПП>\n");
    const auto lines = normalised(capture.events());
    EXPECT_TRUE(lines[0].ends_with("выходнойПуть=<не указан>")) << lines[0];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "INFO Сохранение УПП не задано, вывод в stdout"), lines.end());
    // The raw messages are needed for this line: normalising blanks the number after "Байт=", and
    // the number is what is compared with the bytes the harness received.
    const auto messages = capture.messages();
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [&](const std::string& m) {
                               return m.starts_with("УПП выведен в stdout: размерБайт=" +
                                                    std::to_string(h.stdoutBytes.size()) + ", общаяДлительностьMs=");
                           }),
              messages.end());
}

TEST(MirtCheckUseCase, TwoChecksGetTwoProcessIds) {
    TempDir dir("usecase");
    writeFile(dir / "x.xml", "<x/>");
    CheckHarness h;
    mirt::log::ScopedLogCapture capture;
    h.useCase.check(mirt::testing::requestOf(dir / "x.xml", dir / "1.xml"));
    // Puts at least two milliseconds between the starts, so that an id which takes in a
    // millisecond clock has two different times to draw on.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h.useCase.check(mirt::testing::requestOf(dir / "x.xml", dir / "2.xml"));
    std::vector<std::string> starts;
    // Keeps the start line only up to its first comma, which is where the process id ends. The
    // whole lines would differ in any case, by 1.xml and 2.xml, and would prove nothing about the
    // ids.
    for (const auto& m : capture.messages())
        if (m.starts_with("Начата")) starts.push_back(m.substr(0, m.find(',')));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_TRUE(h.storeEmptied());
}

// Reading is handed the input path as the request gives it and the check's process id; its two
// reading failures give their protocol, any other ends the check.
TEST(MirtCheckUseCase, ReadingOfTheCheck) {
    struct Case {
        const char* name;
        StageScript::Failure failure;
        // Only the call right after reading is compared; nullptr means that none is expected to be
        // looked at.
        const char* calls;  // after "parse x.xml"
        bool throws;
    };
    const Case cases[] = {
        {"read", StageScript::Failure::NONE, "validate x.xml", false},
        {"not well-formed", StageScript::Failure::XML, "parse-error x.xml", false},
        {"schema", StageScript::Failure::XSD, "parse-error x.xml", false},
        {"other", StageScript::Failure::OTHER, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("usecase");
        writeFile(dir / "x.xml", "<x/>");
        CheckHarness h;
        h.script.parse["x.xml"] = c.failure;
        mirt::log::ScopedLogCapture capture;
        const CheckRequest request = mirt::testing::requestOf(dir / "x.xml", std::nullopt);
        if (c.throws) {
            EXPECT_THROW(h.useCase.check(request), mirt::app::CheckFailedError);
        } else {
            EXPECT_NO_THROW(h.useCase.check(request));
        }
        ASSERT_EQ(h.script.readerArguments.size(), 1u);
        // Compares the native strings because == on paths goes element by element and would let a
        // changed spelling pass, such as a doubled separator.
        EXPECT_EQ(h.script.readerArguments[0].first.native(), (dir / "x.xml").native());
        // Guards the index below: calls[0] is reading itself, so calls[1] exists only from two
        // entries on.
        ASSERT_GE(h.script.calls.size(), c.calls ? 2u : 1u);
        if (c.calls) {
            EXPECT_EQ(h.script.calls[1], c.calls);
        }
        std::vector<std::string> reading;
        for (const auto& e : capture.events())
            if (e.loggerName == "mirt.app.service.Efs1ParsingService") reading.push_back(e.message);
        const std::string processId = h.script.readerArguments[0].second;
        // Reading logs its start and, when it succeeds, its end. After malformed XML the warning
        // that closes the stage comes under another logger name, so just the start line is left
        // here.
        ASSERT_EQ(reading.size(), c.failure == StageScript::Failure::NONE ? 2u : 1u);
        EXPECT_EQ(reading[0], "Этап 1/3. Парсинг ЕФС-1 начат: processId=" + processId + ", файл=x.xml");
        if (reading.size() > 1) {
            EXPECT_TRUE(reading[1].starts_with("Этап 1/3. Парсинг ЕФС-1 завершен: processId=" + processId +
                                               ", documentId=7, format=FORMAT_2026_01_01, длительностьMs="))
                << reading[1];
        }
    }
}

// The protocol of a report that failed reading is over the header reading made, else over a
// minimal one that takes the next report id.
TEST(MirtCheckUseCase, ReadingFailureProtocolHeader) {
    for (const bool headerRead : {true, false}) {
        SCOPED_TRACE(headerRead ? "header read" : "no header read");
        TempDir dir("usecase");
        writeFile(dir / "x.xml", "<x/>");
        CheckHarness h;
        h.script.parse["x.xml"] = StageScript::Failure::XML;
        if (!headerRead) h.script.failBeforeHeader.insert("x.xml");
        h.reportIds.nextReport();  // a report read before
        mirt::log::ScopedLogCapture capture;
        h.useCase.check(mirt::testing::requestOf(dir / "x.xml", std::nullopt));
        EXPECT_EQ(h.stdoutBytes, "<УПП ошибка=\"АФ.КСФ.1.1\"/>\n");
        ASSERT_EQ(h.script.headers.size(), 1u);
        const std::string processId = h.script.readerArguments.at(0).second;
        if (headerRead) {
            // The id scripted reading gives its header, the same 7 that the log shows as
            // documentId.
            EXPECT_EQ(h.script.headers[0].id, 7);
            EXPECT_EQ(h.script.reports.back(), h.script.reports.front()) << "the report reading filled";
            // Asking for an id also takes it. The call before the check took 1, so getting 2 here
            // shows that the check took none.
            EXPECT_EQ(h.reportIds.nextReport(), 2) << "no id taken";
            continue;
        }
        mirt::report::records::Efs1Dto minimal;
        // Id 1 went to the report read before, so the minimal header gets 2 and the call at the
        // end of the loop must give 3.
        minimal.id = 2;
        // With no header read there is no uuid from the report, and the process id fills all three
        // fields; the dates likewise all come from the harness's time.
        minimal.documentUuid = minimal.currentDocumentUuid = minimal.processId = processId;
        minimal.documentCreationDate = minimal.applicationDate = minimal.registrationDate = h.now;
        minimal.personsCount = 0;
        minimal.isAf2Format = false;
        EXPECT_EQ(h.script.headers[0], minimal);
        EXPECT_EQ(h.reportIds.nextReport(), 3) << "the next report comes after it";
    }
}

}  // namespace
