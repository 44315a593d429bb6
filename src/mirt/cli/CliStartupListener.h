#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirt::cli {

// Runs the command once when every component exists.
class CliStartupListener {
public:
    explicit CliStartupListener(std::vector<std::string> arguments);

    // The ready signal: runs the command and gives its exit code; nothing on a second signal.
    std::optional<int> onApplicationEvent();
    // Runs the command; a failure out of it is logged ("Ошибка выполнения CLI-команды") as 2.
    int execute();

private:
    bool executed_ = false;
    std::vector<std::string> arguments_;
};

}  // namespace mirt::cli
