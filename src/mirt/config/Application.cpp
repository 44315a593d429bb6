/*
 * Starts the application in a fixed order: settings are loaded from the environment, logging is
 * installed from them, then the banner is printed and the start is logged. run afterwards gives
 * the ready signal and turns its answer into an exit code. ensureLogging covers a start that
 * failed before logging was in place.
 */
#include "mirt/config/Application.h"

#include "common/logging/Logger.h"
#include "mirt/cli/logging/windows/WindowsConsoleWriter.h"
#include "mirt/config/Banner.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace mirt::config {

namespace {

const common::logging::Logger kLog{"mirt.cli.MirtCheckerApplication"};

long processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(::getpid());
#endif
}

std::shared_ptr<common::logging::ConfiguredBackend> setUpLogging(
    const std::string& configName, const Environment& environment,
    std::unique_ptr<common::logging::ConsoleLineWriter> console) {
    // A null console is replaced by the process's own writer, so callers may pass nullptr.
    if (!console) console = cli::logging::windows::WindowsConsoleWriter::forProcess();
    return common::logging::installLogging({.configurationName = configName,
                                            .logDirectory = Application::logDirectory(environment),
                                            .console = std::move(console),
                                            .clock = nullptr});
}

// The constant result lets the call initialise a member, which fixes its place in the start order.
bool logStartup(const MirtSettings& settings) {
    kLog.info("Запуск приложения mirt-checker {} (процесс {})", MIRT_VERSION, processId());
    kLog.info("Активный профиль настроек: default, режим {}", settings.app.runtimeMode);
    return true;
}

}  // namespace

// The debug flag wins over the configuration named in the settings.
std::string Application::loggingConfigName(const MirtSettings& settings, bool debugLogs) {
    return debugLogs ? std::string(common::logging::LoggingConfiguration::kDebugName) : settings.loggingConfig;
}

std::string Application::logDirectory(const Environment& environment) {
    const auto dir = environment("MIRT_LOG_DIR");
    return dir && !dir->empty() ? *dir : std::string("logs");
}

void Application::ensureLogging(bool debugLogs, const Environment& environment) {
    // Only a ConfiguredBackend counts as installed logging; with another backend, or none, the
    // set-up below still runs.
    if (std::dynamic_pointer_cast<common::logging::ConfiguredBackend>(common::logging::currentBackend())) return;
    // The name comes from the flag alone, because settings may be the very thing that failed to
    // load.
    setUpLogging(std::string(debugLogs ? common::logging::LoggingConfiguration::kDebugName
                                       : common::logging::LoggingConfiguration::kDefaultName),
                 environment, nullptr);
}

// Members initialise in declaration order, not in the order written here. options_ must come first
// since the others read it, and settings_ before logging_, which takes its configuration name from
// it. options_.console is empty after the move.
Application::Application(StartOptions options)
    : options_(std::move(options)),
      settings_(loadEmbeddedSettings(options_.environment)),
      logging_(setUpLogging(loggingConfigName(settings_, options_.debugLogs), options_.environment,
                            std::move(options_.console))),
      bannerPrinted_((printBanner(settings_), true)),
      startupLogged_(logStartup(settings_)),
      uppOutputService_(fileOutputWriter_),
      mirtCheckUseCase_(efs1ParsingService_, efs1ValidationService_, standardUppGenerationService_,
                        parseErrorUppGenerationService_, uppOutputService_, reportInMemoryStorage_),
      cliStartupListener_(options_.arguments, mirtCheckUseCase_) {}

// A repeated signal carries no code, so a second call to run returns 0.
int Application::run() { return cliStartupListener_.onApplicationEvent().value_or(0); }

}  // namespace mirt::config
