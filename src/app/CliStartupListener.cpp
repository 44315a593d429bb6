#include "app/CliStartupListener.h"

#include "log/Logger.h"
#include "platform/StandardInput.h"
#include "platform/StandardOutput.h"
#include "app/CheckCommand.h"

#include <iostream>
#include <memory>
#include <new>

namespace mirt::app {

namespace {
const log::Logger kLog{"mirt.cli.CliStartupListener"};
}

CliStartupListener::CliStartupListener(std::vector<std::string> arguments, app::MirtCheckUseCase& useCase)
    : arguments_(std::move(arguments)), useCase_(useCase) {}

app::StartupListenerFactory CliStartupListener::factory(std::optional<ParsedArguments> parsed) {
    return [parsed = std::move(parsed)](std::vector<std::string> arguments,
                                        app::MirtCheckUseCase& useCase) mutable -> app::ReadySignal {
        auto listener = std::make_shared<CliStartupListener>(std::move(arguments), useCase);
        listener->parsed_ = std::move(parsed);
        return [listener] { return listener->onApplicationEvent(); };
    };
}

std::optional<int> CliStartupListener::onApplicationEvent() {
    if (executed_) return std::nullopt;
    executed_ = true;
    return execute();
}

int CliStartupListener::execute() {
    try {
        app::CheckCommand command(useCase_, platform::standardInput());
        if (!parsed_) return command.execute(arguments_, platform::standardOutput(), platform::standardError());
        return command.execute(std::move(*parsed_), platform::standardOutput(), platform::standardError());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка выполнения CLI-команды");
        return 2;
    }
}

}  // namespace mirt::app
