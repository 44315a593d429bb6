/*
 * Follows one check from request to protocol through the harness, where the stages are fakes and
 * the files are real. Each test writes an input into a temporary folder, scripts a failure if it
 * needs one, runs the use case and compares the bytes, the exception and the captured log. Log
 * lines hold values that change from run to run, so they are blanked before whole lists are
 * compared. The tests also hold the use case to one process id per check and to an empty report at
 * the start of the next one.
 */
#include "mirt/app/CheckHarness.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

using common::logging::Level;
using mirt::app::CheckRequest;
using mirt::testing::CheckHarness;
using mirt::testing::slurp;
using mirt::testing::StageScript;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
namespace fs = std::filesystem;

// Log lines with the process id and durations blanked ("processId=#", "Ms=#").
std::vector<std::string> normalised(const std::vector<common::logging::ScopedLogCapture::Event>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        std::string m = std::string(common::logging::levelName(e.level)) + " " + e.message;
        // The Байт= key covers both the input size and the size of a protocol sent to stdout.
        for (const std::string key : {"processId=", "Ms=", "Байт="}) {
            // The next search starts one past the match. The text up to the end of the key is not
            // changed by the replacement, so the position stays valid.
            for (std::size_t p = m.find(key); p != std::string::npos; p = m.find(key, p + 1)) {
                // The value runs over ASCII letters, digits and hyphens and stops at a comma or
                // the end: "processId=mirt-7, файл" becomes "processId=#, файл". The hyphen also
                // takes in a size of -1.
                std::size_t end = p + key.size();
                while (end < m.size() && (std::isalnum(static_cast<unsigned char>(m[end])) || m[end] == '-')) ++end;
                m.replace(p + key.size(), end - p - key.size(), "#");
            }
        }
        out.push_back(m);
    }
    return out;
}

TEST(MirtCheckUseCase, RoadsOfOneCheck) {
    struct Case {
        const char* name;
        StageScript::Failure parse;
        // Must not be null, because a std::string is built from it below; an empty text means that
        // no later stage is scripted to fail.
        const char* failAt;  // "validate", "generate", "parse-error" or empty
        bool throws;
        const char* protocol;  // written bytes, nullptr when none
        // The lines after the first one. An empty list skips that comparison, while the first line
        // and the process id are still checked.
        std::vector<std::string> lines;
    };
    // The first line is checked apart from the others because it ends with the output path, which
    // differs for each temporary folder.
    const std::string start = "INFO Начата offline-проверка ЕФС-1: processId=#, входнойФайл=x.xml";
    // The roads are: a protocol from generation, a protocol about a reading failure, and no
    // protocol with an exception. A reading failure of kind XML or XSD is a normal result, logged
    // as WARN, unless making its protocol fails too.
    const Case cases[] = {
        {"normal", StageScript::Failure::NONE, "", false, "<УПП>x.xml</УПП>\n",
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "INFO Сохранение УПП: выходнойПуть=OUT",
          "INFO УПП сохранен: выходнойПуть=OUT, длительностьMs=#, общаяДлительностьMs=#",
          "INFO Offline-проверка ЕФС-1 успешно завершена, УПП сформирован: processId=#, общаяДлительностьMs=#",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"not well-formed", StageScript::Failure::XML, "", false, "<УПП ошибка=\"АФ.КСФ.1.1\"/>\n",
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "WARN Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId=#, файл=x.xml, длительностьMs=#",
          "INFO Сохранение УПП: выходнойПуть=OUT",
          "INFO УПП сохранен: выходнойПуть=OUT, длительностьMs=#, общаяДлительностьMs=#",
          "INFO Offline-проверка ЕФС-1 завершена с ошибкой парсинга, УПП сформирован: processId=#, "
          "общаяДлительностьMs=#",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"schema error", StageScript::Failure::XSD, "", false, "<УПП ошибка=\"АФ.СХ.1.1\"/>\n", {}},
        {"other reading failure", StageScript::Failure::OTHER, "", true, nullptr,
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "ERROR Ошибка при offline-проверке ЕФС-1: processId=#, файл=x.xml, сообщениеОшибки=чтение сломалось",
          "INFO Очистка временного хранилища завершена: processId=#"}},
        {"validation failure", StageScript::Failure::NONE, "validate", true, nullptr, {}},
        {"generation failure", StageScript::Failure::NONE, "generate", true, nullptr, {}},
        {"reading-failure protocol fails", StageScript::Failure::XML, "parse-error", true, nullptr,
         {"INFO Подготовка к обработке, размерВходногоФайлаБайт=#",
          "WARN Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId=#, файл=x.xml, длительностьMs=#",
          "ERROR Ошибка при offline-проверке ЕФС-1: processId=#, файл=x.xml, сообщениеОшибки=EFS-1 DTO не сформирован",
          "INFO Очистка временного хранилища завершена: processId=#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("usecase");
        writeFile(dir / "x.xml", "<x/>");
        const fs::path out = dir / "p.xml";
        // A new harness for each case, so reports and the left-over flag start empty and the
        // counts below belong to this case alone.
        CheckHarness h;
        h.script.parse["x.xml"] = c.parse;
        const std::string failAt = c.failAt;
        if (failAt == "validate") h.script.failValidation.insert("x.xml");
        if (failAt == "generate") h.script.failGeneration.insert("x.xml");
        if (failAt == "parse-error") h.script.failParseErrorGeneration.insert("x.xml");
        // Opened after the set-up and before the check, so index 0 is the line that announces the
        // check.
        common::logging::ScopedLogCapture capture;
        if (c.throws) {
            try {
                h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = out});
                ADD_FAILURE() << "no failure";
            } catch (const mirt::app::CheckFailedError& e) {
                EXPECT_TRUE(std::string(e.what()).starts_with("Ошибка при offline-проверке ЕФС-1 в MIRT: "));
                // The scripted failures in the throwing cases are runtime_error, so the nested
                // cause must still have that type.
                EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error) << "cause attached";
            }
        } else {
            EXPECT_NO_THROW(h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = out}));
        }
        EXPECT_TRUE(h.storeEmptied());
        // the stages that ran were given the report reading answered
        for (const auto* report : h.script.reports) EXPECT_EQ(report, h.script.reports.front());
        // A stage records the report before it fails. A failing validation therefore gives 2
        // addresses, reading and validation, and a failing generation gives 3. After a reading
        // failure there is 1, because the fake for that protocol records none.
        EXPECT_EQ(h.script.reports.size(), c.parse == StageScript::Failure::NONE
                                               ? (failAt == "validate" ? 2u : 3u)
                                               : 1u);
        if (c.protocol) {
            EXPECT_EQ(slurp(out), c.protocol);
        } else {
            // A failed check must not leave an empty or partial protocol at the output path.
            EXPECT_FALSE(fs::exists(out));
        }

        auto lines = normalised(capture.events());
        // Stops the test here, because lines[0] and begin() + 1 below need at least one line.
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines[0].starts_with(start)) << lines[0];
        EXPECT_TRUE(lines[0].ends_with("выходнойПуть=" + out.string())) << lines[0];
        // Replaces every occurrence of the path. The loop ends because "OUT" does not contain the
        // path.
        for (auto& l : lines)
            for (std::size_t p; (p = l.find(out.string())) != std::string::npos;) l.replace(p, out.string().size(), "OUT");
        if (!c.lines.empty()) {
            EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()), c.lines);
        }

        // one process id in every line that names one
        std::set<std::string> ids;
        // The id is cut at the next comma. If it ends the message, as in the clean-up line,
        // find_first_of gives npos and substr takes the rest.
        for (const auto& e : capture.events())
            if (auto p = e.message.find("processId=mirt-"); p != std::string::npos)
                ids.insert(e.message.substr(p, e.message.find_first_of(",", p) - p));
        EXPECT_EQ(ids.size(), 1u);
    }
}

TEST(MirtCheckUseCase, MissingInputFileAndMissingRequestInput) {
    TempDir dir("usecase");
    CheckHarness h;
    common::logging::ScopedLogCapture capture;
    EXPECT_THROW(h.useCase.check(CheckRequest{.input = dir / "missing.xml", .output = dir / "p.xml"}),
                 mirt::app::CheckFailedError);
    const auto messages = capture.messages();
    // Start, preparation, error and clean-up: a missing file still passes through the whole frame
    // of a check.
    ASSERT_EQ(messages.size(), 4u);
    // An unreadable size is logged as -1 and does not end the check; the error comes from the
    // reading stage.
    EXPECT_EQ(messages[1], "Подготовка к обработке, размерВходногоФайлаБайт=-1");
    EXPECT_NE(messages[2].find("сообщениеОшибки=Failed to read input file: " + (dir / "missing.xml").string()),
              std::string::npos);
    EXPECT_TRUE(messages[3].starts_with("Очистка временного хранилища завершена: processId=mirt-"));
    EXPECT_TRUE(h.storeEmptied());

    // A capture of its own, so the four lines of the first check do not count here.
    common::logging::ScopedLogCapture none;
    try {
        h.useCase.check(CheckRequest{.input = std::nullopt, .output = dir / "p.xml"});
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
    common::logging::ScopedLogCapture capture;
    // bad_alloc arrives as itself, without the CheckFailedError wrapper and, as checked below,
    // without an ERROR line. The clean-up line is still the last one.
    EXPECT_THROW(h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = dir / "p.xml"}), std::bad_alloc);
    EXPECT_TRUE(h.storeEmptied());
    EXPECT_TRUE(capture.messages(Level::ERROR).empty());
    EXPECT_TRUE(capture.messages().back().starts_with("Очистка временного хранилища завершена"));
}

TEST(MirtCheckUseCase, WithoutOutputTheProtocolGoesToStandardOutputUnchanged) {
    TempDir dir("usecase");
    writeFile(dir / "x.xml", "<x/>");
    CheckHarness h;
    common::logging::ScopedLogCapture capture;
    h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = std::nullopt});
    EXPECT_EQ(h.stdoutBytes, "<УПП>x.xml</УПП>\n");
    const auto lines = normalised(capture.events());
    EXPECT_TRUE(lines[0].ends_with("выходнойПуть=<не указан>")) << lines[0];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "INFO Сохранение УПП не задано, вывод в stdout"), lines.end());
    // The raw messages are needed here because normalised would blank the size. It counts bytes,
    // not characters: "<УПП>x.xml</УПП>" and its line end are 17 characters but 23 bytes in UTF-8.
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
    common::logging::ScopedLogCapture capture;
    h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = dir / "1.xml"});
    // Puts the two checks at least 2 ms apart, so the test does not ask for different ids within
    // one millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h.useCase.check(CheckRequest{.input = dir / "x.xml", .output = dir / "2.xml"});
    // Each start line is cut at its first comma, right after the process id. The rest names the
    // output, 1.xml or 2.xml, and would differ even if the ids were equal.
    std::vector<std::string> starts;
    for (const auto& m : capture.messages())
        if (m.starts_with("Начата")) starts.push_back(m.substr(0, m.find(',')));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0], starts[1]);
    // The second check was also given an empty report, although the first one had filled its own.
    EXPECT_TRUE(h.storeEmptied());
}

}  // namespace
