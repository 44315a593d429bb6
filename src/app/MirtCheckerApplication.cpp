#include "app/MirtCheckerApplication.h"

#include "log/Logger.h"
#include "app/PathText.h"
#include "app/CliStartupListener.h"
#include "app/LoggingBootstrap.h"
#include "app/CheckCommand.h"
#include "log/WindowsConsoleWriter.h"
#include "app/Application.h"
#include "platform/AtomicWrite.h"
#include "platform/Process.h"

#include <chrono>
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
std::optional<std::filesystem::path> singleInputOf(const std::vector<std::string>& arguments) {
    const app::ParsedArguments parsed = app::CheckCommand::parseArguments(arguments);
    const app::CheckOptions& o = parsed.options;
    if (parsed.error || o.usageHelpRequested || o.versionHelpRequested || o.interactive || !o.input ||
        o.inputDirectory || o.outputDirectory)
        return std::nullopt;
    return *o.input;
}

}  // namespace

void MirtCheckerApplication::main(const std::vector<std::string>& arguments) {
    // first, so that an interrupt at any time ends the run as one: before logging is set up its line
    // goes to standard error; only protocols written whole stay
    bool interruptible = false;
    std::optional<std::error_code> noThread;
    try {
        interruptible = platform::onInterrupt(
            [] {
                platform::abandonAtomicWrites();
                // a protocol in place has its lines, as a run without the interrupt would say them
                platform::awaitWritesSaid(std::chrono::seconds(5));
                // the lines a folder run holds are those of a check that will not end: they stay unsaid
                const log::LinesThrough through;
                kLog.warn("Работа приложения прервана (Ctrl+C).");
            },
            kInterrupted);
    } catch (const std::system_error& e) {
        noThread = e.code();
    }
    const app::Environment environment = app::processEnvironment();
    const LoggingBootstrap::Result bootstrap = LoggingBootstrap::configure(arguments, environment);
    int exitCode = 2;
    try {
        // a process that cannot start its first thread does not run; where a later one cannot be had,
        // its work is done on the thread that wanted it
        if (noThread)
            throw std::runtime_error("Не удалось запустить поток, ожидающий Ctrl+C: " +
                                     platform::threadRefusal(*noThread));
        app::Application application({.arguments = bootstrap.arguments,
                                      .debugLogs = bootstrap.debugLogs,
                                      .environment = environment,
                                      .console = log::WindowsConsoleWriter::forProcess(),
                                      .startupListener = CliStartupListener::factory(),
                                      .readAhead = singleInputOf(bootstrap.arguments)});
        if (!interruptible)
            kLog.warn("Ctrl+C не перехватывается: прерванная работа завершится без сообщения и без кода 130.");
        exitCode = application.run();
        platform::endProcess(exitCode);
    } catch (const std::exception& e) {
        try {
            app::Application::ensureLogging(bootstrap.debugLogs, environment, log::WindowsConsoleWriter::forProcess());
        } catch (...) {
        }
        kLog.error(e, "Ошибка запуска приложения");
    } catch (...) {
        kLog.error(std::runtime_error("unknown failure"), "Ошибка запуска приложения");
    }
    platform::endProcess(2);
}

}  // namespace mirt::app
