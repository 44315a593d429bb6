/*
 * Installs a logging backend that writes to a temporary folder and a captured console string, logs
 * through Logger and compares what reached the two. The installed backend is shared by the whole
 * process, so tests remember the previous one and put it back. Console text is UTF-8 while the
 * file is in cp1251, so the file needs escaped bytes or a conversion before it is searched. Other
 * tests cover lines made without free memory, lines reported as lost and a file that can take no
 * more.
 */
#include "log/ConfiguredBackend.h"
#include "log/LoggingConfiguration.h"
#include "log/PatternLayout.h"
#include "platform/File.h"
#include "platform/OwnFiles.h"
#include "values/Utf16.h"

#include "support/CapturingLineWriter.h"
#include "support/Files.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <fstream>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using namespace mirt::log;

// The backend of a configuration, logging into the folder and onto the console text.
std::shared_ptr<ConfiguredBackend> installedInto(const char* configuration, const std::filesystem::path& folder,
                                                 std::string& console) {
    // The writer fills the caller's string, which therefore has to outlive the backend returned
    // here.
    return installLogging({.configurationName = configuration,
                           .logDirectory = folder,
                           .console = std::make_unique<mirt::testing::CapturingLineWriter>(console),
                           .clock = nullptr});
}

TEST(ConfiguredBackend, ConsoleAndFileLinesPerConfiguration) {
    struct Case {
        const char* configuration;
        bool stageInfoWritten;
    };
    for (const Case c : {Case{"logging/default", false}, Case{"logging/debug", true}}) {
        SCOPED_TRACE(c.configuration);
        mirt::testing::TempDir dir("backend");
        std::string console;
        // Kept so that it can be installed again; otherwise later tests would go on logging into
        // this test's folder and string.
        auto previous = currentBackend();
        auto backend = installedInto(c.configuration, dir.path(), console);
        ASSERT_TRUE(backend->hasFile());
        Logger("mirt.app.service.Efs1ParsingService").info("Этап 1/3. Парсинг ЕФС-1 начат: processId={}", "mirt-1");
        Logger("mirt.app.MirtCheckUseCase").error(std::runtime_error("нет места"), "Ошибка при offline-проверке");
        installBackend(previous);

        EXPECT_EQ(console.find("Этап 1/3") != std::string::npos, c.stageInfoWritten) << console;
        const std::string nl(PatternLayout::lineSeparator());
        // Matching the very end of the console also shows that nothing, such as a type name or a
        // second line, follows the reason.
        EXPECT_TRUE(console.ends_with("Ошибка при offline-проверке: нет места" + nl))
            << "console shows the message and the reason on one line";

        const std::string file = mirt::testing::slurp(dir / "mirt-checker.log");
        EXPECT_EQ(file.find("\xDD\xF2\xE0\xEF 1/3") != std::string::npos, c.stageInfoWritten);  // "Этап" in cp1251
        // The escaped bytes are the reason from the error() call above in cp1251. In the file the
        // exception's type name stands before it, which the console line does not show.
        EXPECT_NE(file.find("std::runtime_error: \xED\xE5\xF2 \xEC\xE5\xF1\xF2\xE0" + nl), std::string::npos)
            << "file carries the cause";
        // The trace fields belong to the debug configuration's console line and are printed even
        // though their values are empty.
        if (c.stageInfoWritten) {
            EXPECT_NE(console.find("[traceId = ] [spanId = ]"), std::string::npos);
        }
    }
}

// The log file and its lock are the program's own files while the backend holds them: after a line
// the file did not take (here, once it gained a second name) as before, so that no protocol goes into
// them either way; not once the backend is gone.
TEST(ConfiguredBackend, TheLogAndItsLockAreTheProgramsOwnWhileItHoldsThem) {
    using mirt::platform::OwnFile;
    using mirt::platform::ownFileOf;
    mirt::testing::TempDir dir("backend");
    std::string console;
    auto previous = currentBackend();
    auto backend = installedInto("logging/default", dir.path(), console);
    // Both identities are taken while the backend holds the files. The later questions use them
    // instead of paths, so they still mean the same files after the backend is gone.
    const auto log = mirt::platform::fileIdentity(dir / "mirt-checker.log");
    const auto lock = mirt::platform::fileIdentity(dir / "mirt-checker.log.lock");
    ASSERT_TRUE(log && lock);
    EXPECT_EQ(ownFileOf(log), OwnFile::LOG);
    EXPECT_EQ(ownFileOf(lock), OwnFile::LOCK);
    std::filesystem::create_hard_link(dir / "mirt-checker.log", dir / "second");
    // The backend notices the second name when it handles a line, so one has to be logged before
    // hasFile() can turn false.
    Logger("mirt.app.MirtCheckUseCase").warn("после");
    EXPECT_FALSE(backend->hasFile()) << console;
    EXPECT_EQ(ownFileOf(log), OwnFile::LOG);
    EXPECT_EQ(ownFileOf(lock), OwnFile::LOCK);
    // The installed backend and the local pointer are both owners. The files stop being the
    // program's own once both have let go, so neither this line nor the reset() can be left out.
    installBackend(previous);
    backend.reset();
    EXPECT_EQ(ownFileOf(log), OwnFile::NONE);
    EXPECT_EQ(ownFileOf(lock), OwnFile::NONE);
}

// A line whose making finds no memory is made in the log's own buffers as it would have been (but for
// the file's chain of causes, which takes their type names), cut before a character where it is longer
// than they are.
TEST(ConfiguredBackend, ALineMadeWithoutMemoryIsTheLineItWouldHaveBeen) {
    // Gives a runtime_error with a bad_alloc nested in it. std::current_exception() keeps the
    // object alive after the handler has ended, so it can be thrown again below.
    const auto nested = [] {
        try {
            try {
                throw std::bad_alloc();
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Ошибка обработки файла: a.xml"));
            }
        } catch (const std::exception& e) {
            return std::current_exception();
        }
        // Not reached, because the inner throw ends in the handler above; it gives the lambda a
        // return value on every path.
        return std::exception_ptr();
    }();
    const std::runtime_error plain("нет места");
    // Here the outer message itself ends in a colon and a space, with the actual reason in the
    // nested exception, so joining the two must cope with that ending.
    const auto colonChain = [] {
        try {
            try {
                throw std::runtime_error("Ошибка разбора документа");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Данный формат неизвестен или не поддерживается: "));
            }
        } catch (const std::exception&) {
            return std::current_exception();
        }
        return std::exception_ptr();
    }();
    const std::bad_alloc noMemory;
    struct Case {
        const char* name;
        std::string message;
        const std::exception* cause;
    };
    for (const std::string_view pattern : {LoggingConfiguration::byName("logging/default").consolePattern(),
                                           LoggingConfiguration::byName("logging/debug").consolePattern(),
                                           LoggingConfiguration::byName("logging/default").filePattern()}) {
        const PatternLayout layout(pattern);
        // A pattern with %rEx prints the chain of causes, and for it a line made without memory
        // may differ from the usual one.
        const bool chained = pattern.find("%rEx") != std::string_view::npos;
        std::string spare, reasons;
        // The room is reserved before any formatting, as these strings play the part of the log's
        // own buffers. The cut lines further down are measured against this capacity.
        spare.reserve(16384 + 4096 + 1024);
        reasons.reserve(4096);
        // The cases point to the exceptions caught here, and a caught exception can be relied on
        // just while its handler runs. The whole loop therefore stands inside both handlers.
        try {
            std::rethrow_exception(nested);
        } catch (const std::exception& chain) {
            try {
                std::rethrow_exception(colonChain);
            } catch (const std::exception& colon) {
                for (const Case& c :
                     {Case{"no cause", "Запуск offline-обработки EFS-1: /a b/в.xml", nullptr},
                      Case{"a cause", "Ошибка при offline-проверке", &plain},
                      Case{"no memory", "Ошибка обработки файла: /в.xml", &noMemory},
                      Case{"a message that quotes its cause", "Ошибка обработки файла: a.xml", &chain},
                      Case{"a message that ends in a colon", "Данный формат не поддерживается: ", &plain},
                      Case{"a reason that ends in a colon", "Этап 1/3", &colon}}) {
                    SCOPED_TRACE(std::string(pattern) + ": " + c.name);
                    const LogEvent event{std::chrono::system_clock::now(),
                                         Level::ERROR,
                                         "mirt.cli.command.CheckCommand",
                                         c.message,
                                         c.cause,
                                         "main"};
                    // The same string serves all cases, so a case without a cause has to clear
                    // what the one before it left behind.
                    if (c.cause)
                        spareReasons(reasons, event.message, *c.cause);
                    else
                        reasons.clear();
                    layout.formatSpare(spare, event, reasons);
                    // The event carries its own time, so both ways of formatting print the same
                    // moment and can be compared as a whole.
                    if (!chained || !c.cause) {
                        EXPECT_EQ(spare, layout.format(event));
                    }
                    // Where the chain is printed, the ends of the two lines may differ, so at
                    // least the first 40 bytes have to agree.
                    EXPECT_TRUE(spare.starts_with(layout.format(event).substr(0, 40)));
                }
            }
        }
        // longer than the buffer, whose end falls within a character or between two
        for (const std::string_view start : {"", "a"}) {
            std::string longMessage(start);
            while (longMessage.size() < spare.capacity() + 8) longMessage += "ж";
            const LogEvent event{std::chrono::system_clock::now(),
                                 Level::INFO,
                                 "mirt.app.MirtCheckUseCase",
                                 longMessage,
                                 nullptr,
                                 "main"};
            layout.formatSpare(spare, event, {});
            EXPECT_LE(spare.size(), spare.capacity());
            // The cut may waste a few bytes, but the line has to come within 8 bytes of filling
            // the buffer.
            EXPECT_GT(spare.size(), spare.capacity() - 8);
            // The line end must survive the cut, or the next line would be joined to this one.
            EXPECT_TRUE(spare.ends_with(PatternLayout::lineSeparator()));
            EXPECT_EQ(mirt::values::validUtf8(spare), spare) << "cut before the character that does not fit";
        }
    }
}

// Lines lost for want of memory are said, with how many, before the next line there: on the console
// the lines it missed, in the file every one it did not take.
TEST(ConfiguredBackend, LinesLostForWantOfMemoryAreSaidByTheNextLine) {
    mirt::testing::TempDir dir("backend");
    std::string console;
    auto previous = currentBackend();
    auto backend = installedInto("logging/default", dir.path(), console);
    const Logger logger("mirt.app.MirtCheckUseCase");
    logger.warn("до");
    // Reports two lost lines without any real shortage of memory. The notice is due with the next
    // line, "после", and "дальше" follows to show that it is not repeated.
    noteLinesLost(2);
    logger.warn("после");
    logger.warn("дальше");
    installBackend(previous);
    const std::string nl(PatternLayout::lineSeparator());
    const std::string notice = "WARN  - Строк журнала не записано из-за нехватки памяти: 2" + nl;
    const auto at = console.find(notice);
    ASSERT_NE(at, std::string::npos) << console;
    EXPECT_LT(console.find("до" + nl), at);
    // The line has to follow the notice directly. The sample time is there for its length alone:
    // the prefix before the message takes 17 bytes whatever the hour is.
    EXPECT_EQ(console.find("после" + nl), at + notice.size() + std::string("00:00:00 WARN  - ").size()) << console;
    EXPECT_EQ(console.find(notice, at + 1), std::string::npos) << "said once";
    const std::string file = mirt::testing::fromCp1251(mirt::testing::slurp(dir / "mirt-checker.log"));
    // If the notice were missing, find() would give npos, the largest value, and the comparison
    // would fail as well.
    EXPECT_LT(file.find("Строк журнала не записано из-за нехватки памяти: 2" + nl), file.find("после" + nl)) << file;
}

#ifndef _WIN32
// A log file that takes no more lines (a full disk; here a file size the process may not pass,
// whose writes fail as those of a full disk do) is said once on the console, and the lines that
// follow go to the console only.
TEST(ConfiguredBackend, ALogFileThatTakesNoMoreLinesIsSaidOnceOnTheConsole) {
    mirt::testing::TempDir dir("backend");
    constexpr rlim_t kFull = 8192;
    // The file is filled to exactly the size limit set below, so the first byte the log tries to
    // append is already too much.
    mirt::testing::writeFile(dir / "mirt-checker.log", std::string(kFull, '.'));
    // The result is a number: 3 if the limit could not be set, 1 if the backend kept its file, 0
    // if it dropped it. The console text is passed on through console.txt.
    const auto ended = mirt::testing::exitCodeWithin([&] {
        // By default this signal ends the process when a write passes the limit. Once it is
        // ignored, the write fails with an error instead, which the backend can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit is lowered; the hard one stays as it was read.
        limit.rlim_cur = kFull;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        std::string console;
        auto backend = installedInto("logging/default", dir.path(), console);
        for (const char* line : {"первая", "вторая", "третья"}) Logger("mirt.app.MirtCheckUseCase").warn("{}", line);
        // Asked while the backend is still installed, after all three lines have been logged.
        const bool dropped = !backend->hasFile();
        installBackend(nullptr);
        // The size limit applies to this file too, but it starts empty, so the short console text
        // fits.
        std::ofstream(dir / "console.txt", std::ios::binary) << console;
        return dropped ? 0 : 1;
    });
    ASSERT_EQ(ended, 0) << "1: the file sink was kept";
    const std::string console = mirt::testing::slurp(dir / "console.txt");
    const std::string warning =
        "WARN  - Журнал не будет записан в файл, вывод только в консоль: не удалось записать файл журнала " +
        (dir / "mirt-checker.log").string() + ": ";
    std::size_t warnings = 0;
    // Moving on by one byte after each hit finds every occurrence, so a warning repeated for the
    // second or third line would be counted.
    for (std::size_t p = console.find(warning); p != std::string::npos; p = console.find(warning, p + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << console;
    for (const char* line : {"первая", "вторая", "третья"}) EXPECT_NE(console.find(line), std::string::npos) << line;
    // A size of still 8192 shows that the failed line did not leave a fragment behind.
    EXPECT_EQ(std::filesystem::file_size(dir / "mirt-checker.log"), kFull) << "no part of a line";
}
#endif

}  // namespace
