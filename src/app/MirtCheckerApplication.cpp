#include "app/MirtCheckerApplication.h"

#include "log/Logger.h"
#include "app/PathText.h"
#include "app/CliStartupListener.h"
#include "app/LoggingBootstrap.h"
#include "app/CheckCommand.h"
#include "log/WindowsConsoleWriter.h"
#include "app/Application.h"
#include "app/ReportApart.h"
#include "platform/AtomicWrite.h"
#include "platform/ChildProcess.h"
#include "platform/Process.h"
#include "platform/Thread.h"

#include <chrono>
#include <csignal>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirt::app {

namespace {

const log::Logger kLog{"mirt.cli.MirtCheckerApplication"};

// The exit code of a run the user interrupted, as a shell gives one that SIGINT ended (128 + 2).
constexpr int kInterrupted = 130;

// The input of a command that checks one file, as the check asks the loader for it.
std::optional<std::filesystem::path> singleInputOf(const app::ParsedArguments& parsed) {
    if (app::CheckCommand::kindOf(parsed) != app::CheckCommand::Kind::SINGLE_FILE) return std::nullopt;
    return *parsed.options.input;
}

// "Ошибка запуска приложения" with its reason, in the log where its settings were read; a start
// without the memory to log it says so alone.
void sayTheStartFailed(const std::exception& failure, const std::optional<app::Environment>& environment,
                       const std::optional<LoggingBootstrap::Result>& bootstrap) {
    try {
        if (bootstrap)
            app::Application::ensureLogging(bootstrap->debugLogs, *environment,
                                            log::WindowsConsoleWriter::forProcess());
    } catch (...) {
    }
    try {
        if (!bootstrap && dynamic_cast<const std::bad_alloc*>(&failure)) platform::endAStartWithoutMemory();
        kLog.error(failure, "Ошибка запуска приложения");
    } catch (const std::bad_alloc&) {
        platform::endAStartWithoutMemory();
    }
}

}  // namespace

void MirtCheckerApplication::main(const std::vector<std::string>& arguments) {
    // a process that checks a report for a run: it goes as the run goes
    const std::optional<long> parent = ReportApart::parentOf(arguments);
    if (parent) {
        platform::beginAsAChild();
        if (!platform::endWithTheParent(*parent)) platform::endProcess(2);
    }
    // first, so that an interrupt at any time ends the run as one: before logging is set up its line
    // goes to standard error; only protocols written whole stay
    bool interruptible = false;
    std::optional<std::error_code> noThread;
    try {
        if (parent)
            // its run says the interrupt once this process has ended
            interruptible = platform::onInterrupt(
                [] {
                    platform::abandonAtomicWrites();
                    platform::awaitWritesSaid(std::chrono::seconds(5));
                },
                kInterrupted);
        else
            interruptible = platform::onInterrupt(
                [] {
                    platform::abandonAtomicWrites();
                    // a protocol in place has its lines, as a run without the interrupt would say them
                    platform::awaitWritesSaid(std::chrono::seconds(5));
                    // the run says the interrupt, once its report's process has ended and its lines are said
                    platform::endTheChildUnderWay(std::chrono::seconds(10));
                    // the lines held of a check in the run's own process, as a run without the hold would
                    // have said them by now; those of a check ahead, which will not end, stay unsaid
                    log::HeldLines::sayAtAnInterrupt();
                    const log::LinesThrough through;
                    kLog.warn("Работа приложения прервана (Ctrl+C).");
                },
                kInterrupted);
    } catch (const std::system_error& e) {
        // a report's process goes on without: the interrupt ends it as the system does, and the run
        // clears what it leaves
        if (!parent) noThread = e.code();
    } catch (const std::bad_alloc&) {
        platform::endAStartWithoutMemory();
    }
    // The run here, where the stack limit lets the main thread have what the program gives a thread;
    // else on a thread of the program's, or, where none can be had, nowhere, saying why.
    std::optional<std::error_code> noRunThread;
    const auto run = [&] {
        if (parent) ReportApart::checkTheReportAsked(noRunThread);
        runTheApplication(arguments, interruptible, noThread, noRunThread);
    };
    if (platform::mainThreadStackLimit() >= platform::kThreadStackBytes) {
        run();
    } else {
        try {
            noRunThread = platform::runOnAThreadOfItsOwn(run);
        } catch (const std::bad_alloc&) {
            platform::endAStartWithoutMemory();
        }
        if (noRunThread) run();
    }
    platform::endProcess(2);  // the run ends the process
}

void MirtCheckerApplication::runTheApplication(const std::vector<std::string>& arguments, bool interruptible,
                                               const std::optional<std::error_code>& noThread,
                                               const std::optional<std::error_code>& noRunThread) {
    // the thread the lines name "main", wherever it runs
    (void)log::threadName();
    std::optional<app::Environment> environment;
    std::optional<LoggingBootstrap::Result> bootstrap;
    try {
        environment.emplace(app::processEnvironment());
        bootstrap.emplace(LoggingBootstrap::configure(arguments, *environment));
        // a process that cannot start its first thread does not run; where a later one cannot be had,
        // its work is done on the thread that wanted it
        refuseAStartWithoutItsThreads(noThread, noRunThread);
        // under a limit of memory, a report that wants memory here is checked in a process of its own
        ReportApart::enable();
        // the arguments parsed once, for the start and the command
        app::ParsedArguments parsed = app::CheckCommand::parseArguments(bootstrap->arguments);
        auto readAhead = singleInputOf(parsed);
        app::Application application({.arguments = bootstrap->arguments,
                                      .debugLogs = bootstrap->debugLogs,
                                      .environment = *environment,
                                      .console = log::WindowsConsoleWriter::forProcess(),
                                      .startupListener = CliStartupListener::factory(std::move(parsed)),
                                      .readAhead = std::move(readAhead)});
        if (!interruptible)
            kLog.warn("Ctrl+C не перехватывается: прерванная работа завершится без сообщения и без кода 130.");
        const int exitCode = application.run();
        // a line lost last is said before the end
        if (const auto backend = log::currentBackend()) backend->sayLinesLost();
        platform::endProcess(exitCode);
    } catch (const std::exception& e) {
        sayTheStartFailed(e, environment, bootstrap);
    } catch (...) {
        sayTheStartFailed(std::runtime_error("unknown failure"), environment, bootstrap);
    }
    platform::endProcess(2);
}

}  // namespace mirt::app
