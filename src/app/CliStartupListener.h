#pragma once

#include "app/CheckCommand.h"
#include "app/MirtCheckUseCase.h"
#include "app/StartupListener.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirt::app {

// Runs the command once when every component exists.
class CliStartupListener {
public:
    CliStartupListener(std::vector<std::string> arguments, app::MirtCheckUseCase& useCase);

    // What the composition root makes its listener with: a CliStartupListener that takes the
    // ready signal. Given the arguments as the start parsed them, the command takes those (else it
    // parses them).
    static app::StartupListenerFactory factory(std::optional<ParsedArguments> parsed = std::nullopt);

    // The ready signal: runs the command and gives its exit code; nothing on a second signal.
    std::optional<int> onApplicationEvent();
    // Runs the command through the option parser; a failure the parser does not handle is
    // logged ("Ошибка выполнения CLI-команды") and gives 2.
    int execute();

private:
    bool executed_ = false;
    std::vector<std::string> arguments_;
    app::MirtCheckUseCase& useCase_;
    std::optional<ParsedArguments> parsed_;
};

}  // namespace mirt::app
