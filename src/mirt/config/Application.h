#pragma once

#include "common/logging/ConfiguredBackend.h"
#include "mirt/adapter/FileOutputWriter.h"
#include "mirt/app/MirtCheckUseCase.h"
#include "mirt/app/service/PendingStages.h"
#include "mirt/app/service/UppOutputService.h"
#include "mirt/cli/CliStartupListener.h"
#include "mirt/config/Environment.h"
#include "mirt/config/MirtSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace mirt::config {

struct StartOptions {
    std::vector<std::string> arguments;  // without "--debug-logs"
    bool debugLogs = false;
    Environment environment = processEnvironment();
    std::unique_ptr<common::logging::ConsoleLineWriter> console;  // the process console when empty
};

// The composition root: every component, constructed once in start order (members are
// declared in that order). Any failure while constructing is a start failure.
class Application {
public:
    explicit Application(StartOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The ready signal; returns the command's exit code.
    int run();

    const MirtSettings& settings() const { return settings_; }

    // Name of the logging configuration the start selects.
    static std::string loggingConfigName(const MirtSettings& settings, bool debugLogs);
    // The log folder: MIRT_LOG_DIR, or "logs" when it is unset or empty.
    static std::string logDirectory(const Environment& environment);
    // Installs the selected logging when a start failed before it was set up.
    static void ensureLogging(bool debugLogs, const Environment& environment);

private:
    StartOptions options_;
    MirtSettings settings_;
    std::shared_ptr<common::logging::ConfiguredBackend> logging_;
    bool bannerPrinted_;
    bool startupLogged_;
    // store and ports
    app::service::EmptyReportStore reportInMemoryStorage_;
    // stages: stand-ins until the reading, validation and protocol engines are wired in
    app::service::PendingParsingService efs1ParsingService_;
    app::service::PendingValidationService efs1ValidationService_;
    app::service::PendingStandardUppGenerationService standardUppGenerationService_;
    app::service::PendingParseErrorUppGenerationService parseErrorUppGenerationService_;
    adapter::FileOutputWriter fileOutputWriter_;
    app::service::UppOutputService uppOutputService_;
    app::MirtCheckUseCase mirtCheckUseCase_;
    // command
    cli::CliStartupListener cliStartupListener_;
};

}  // namespace mirt::config
