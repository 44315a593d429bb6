#include "mirt/cli/CliStartupListener.h"

#include "common/logging/Logger.h"

#include <cstdio>
#include <new>

namespace mirt::cli {

namespace {

const common::logging::Logger kLog{"mirt.cli.CliStartupListener"};

// Stand-in until the command line lands: help and version only.
int runCommand(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        if (a == "-V" || a == "--version") {
            std::fputs("mirt-checker 0.1.2-SNAPSHOT\n", stdout);
            return 0;
        }
    }
    std::fputs("Usage: mirt-checker [-hV]\n", stdout);
    return 0;
}

}  // namespace

CliStartupListener::CliStartupListener(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

std::optional<int> CliStartupListener::onApplicationEvent() {
    if (executed_) return std::nullopt;
    executed_ = true;
    return execute();
}

int CliStartupListener::execute() {
    try {
        return runCommand(arguments_);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка выполнения CLI-команды");
        return 2;
    }
}

}  // namespace mirt::cli
