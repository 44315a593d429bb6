/*
 * Runs the program from arguments to exit code: logging choice first, then construction of the
 * application, then its run. Both the normal path and a failed start finish in endProcess, so main
 * does not return to its caller in those cases.
 */
#include "mirt/cli/MirtCheckerApplication.h"

#include "common/logging/Logger.h"
#include "mirt/app/PathText.h"
#include "mirt/cli/CliStartupListener.h"
#include "mirt/cli/LoggingBootstrap.h"
#include "mirt/cli/command/CheckCommand.h"
#include "mirt/cli/logging/windows/WindowsConsoleWriter.h"
#include "mirt/config/Application.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirt::cli {

namespace {

const common::logging::Logger kLog{"mirt.cli.MirtCheckerApplication"};

// The input of a command that checks one file, as the check asks the loader for it.
std::optional<std::filesystem::path> singleInputOf(const std::vector<std::string>& arguments) {
    // Parsed here only to decide on reading ahead. A parse error just gives no path and is not
    // reported at this point.
    const command::ParsedArguments parsed = command::CheckCommand::parseArguments(arguments);
    const command::CheckOptions& o = parsed.options;
    if (parsed.error || o.usageHelpRequested || o.versionHelpRequested || o.interactive || !o.input ||
        o.inputDirectory || o.outputDirectory)
        return std::nullopt;
    return *o.input;
}

}  // namespace

// _Exit runs no destructors or atexit handlers and need not flush C streams, so both are flushed
// by hand first.
void MirtCheckerApplication::endProcess(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

void MirtCheckerApplication::main(const std::vector<std::string>& arguments) {
    const config::Environment environment = config::processEnvironment();
    const LoggingBootstrap::Result bootstrap = LoggingBootstrap::configure(arguments, environment);
    int exitCode = 2;
    try {
        config::Application application({.arguments = bootstrap.arguments,
                                         .debugLogs = bootstrap.debugLogs,
                                         .environment = environment,
                                         .console = logging::windows::WindowsConsoleWriter::forProcess(),
                                         .startupListener = CliStartupListener::factory(),
                                         .readAhead = singleInputOf(bootstrap.arguments)});
        exitCode = application.run();
        // Called while application is still in scope, so its destructor does not run on this path.
        endProcess(exitCode);
    } catch (const std::exception& e) {
        try {
            // The failure may have come before logging was installed. An error in installing it
            // now is swallowed, so that the original one is still passed to the log.
            config::Application::ensureLogging(bootstrap.debugLogs, environment,
                                               logging::windows::WindowsConsoleWriter::forProcess());
        } catch (...) {
        }
        kLog.error(e, "Ошибка запуска приложения");
    } catch (...) {
        kLog.error(std::runtime_error("unknown failure"), "Ошибка запуска приложения");
    }
    // Reached only after one of the handlers above, as the successful path has already ended the
    // process.
    endProcess(2);
}

}  // namespace mirt::cli
