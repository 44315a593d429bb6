/*
 * Connects the ready signal to the check command: factory makes a listener, and the signal it
 * returns runs the command through execute at most once and passes on its exit code.
 */
#include "mirt/cli/CliStartupListener.h"

#include "common/logging/Logger.h"
#include "common/platform/StandardInput.h"
#include "common/platform/StandardOutput.h"
#include "mirt/cli/command/CheckCommand.h"

#include <iostream>
#include <memory>
#include <new>

namespace mirt::cli {

namespace {
const common::logging::Logger kLog{"mirt.cli.CliStartupListener"};
}

CliStartupListener::CliStartupListener(std::vector<std::string> arguments, app::MirtCheckUseCase& useCase)
    : arguments_(std::move(arguments)), useCase_(useCase) {}

config::StartupListenerFactory CliStartupListener::factory() {
    return [](std::vector<std::string> arguments, app::MirtCheckUseCase& useCase) -> config::ReadySignal {
        // The returned signal shares ownership of the listener, keeping it alive for as long as
        // the signal or a copy exists.
        auto listener = std::make_shared<CliStartupListener>(std::move(arguments), useCase);
        return [listener] { return listener->onApplicationEvent(); };
    };
}

std::optional<int> CliStartupListener::onApplicationEvent() {
    if (executed_) return std::nullopt;
    // Set before execute, so a command that throws is not run again by a later signal.
    executed_ = true;
    return execute();
}

int CliStartupListener::execute() {
    try {
        command::CheckCommand command(useCase_, common::platform::standardInput());
        return command.execute(arguments_, common::platform::standardOutput(), common::platform::standardError());
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it needs this earlier handler to reach the
        // caller instead of becoming code 2.
        throw;
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка выполнения CLI-команды");
        return 2;
    }
}

}  // namespace mirt::cli
