#pragma once

// One check of a report file by the composition root in this process, all three stages for
// real, and what is left of the protocol once its ids and times are taken out.

#include "app/CliStartupListener.h"
#include "app/Application.h"
#include "app/TestEnvironment.h"
#include "support/ProcessRun.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>

namespace e2e {

struct CheckRun {
    int exitCode = -1;
    std::string log;  // console lines of the debug logging configuration
    std::string protocol;
};

class CollectingConsole final : public mirt::log::ConsoleLineWriter {
public:
    explicit CollectingConsole(std::string& text) : text_(text) {}
    void write(std::string_view line) override {
        std::lock_guard lock(mutex_);
        text_.append(line);
    }

private:
    std::string& text_;
    std::mutex mutex_;
};

// A freshly started program checks `input` with at most `validationThreads` validation threads;
// the logging it installs is undone.
inline CheckRun check(const std::filesystem::path& input, unsigned validationThreads,
                      const std::filesystem::path& dir) {
    struct Restore {
        std::shared_ptr<mirt::log::LogBackend> backend;
        ~Restore() { mirt::log::installBackend(backend); }
    } restore{mirt::log::currentBackend()};
    const auto output = dir / (input.stem().string() + "-УПП-" + std::to_string(validationThreads) + ".xml");
    CheckRun run;
    mirt::app::Application application(
        {.arguments = {"-i", input.string(), "-o", output.string()},
         .debugLogs = true,
         .environment = mirt::config::testing::environmentOf({{"MIRT_LOG_DIR", (dir / "logs").string()}}),
         .console = std::make_unique<CollectingConsole>(run.log),
         .startupListener = mirt::app::CliStartupListener::factory(),
         .validationThreads = validationThreads});
    run.exitCode = application.run();
    run.protocol = mirt::testing::slurp(output);
    return run;
}

// The protocol without its GUID, the process id it answers and the clock readings.
inline std::string withoutIdsAndTimes(const std::string& protocol) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    static const std::regex processId("mirt-[0-9]+");
    static const std::regex time(
        "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?([+-][0-9]{2}:[0-9]{2}|Z)");
    return std::regex_replace(std::regex_replace(std::regex_replace(protocol, guid, "GUID"), processId, "PROCESS"),
                              time, "TIME");
}

// Codes of the protocol's checks that list at least one error.
inline std::set<std::string> checksWithErrors(const std::string& protocol) {
    static const std::string open = "<УПП:Проверка ID=\"", close = "</УПП:Проверка>", error = "<УПП:Ошибка>";
    std::set<std::string> out;
    for (auto p = protocol.find(open); p != std::string::npos; p = protocol.find(open, p + 1)) {
        const auto idEnd = protocol.find('"', p + open.size());
        const auto end = protocol.find(close, idEnd);
        const auto firstError = protocol.find(error, idEnd);
        if (firstError < end) out.insert(protocol.substr(p + open.size(), idEnd - p - open.size()));
    }
    return out;
}

}  // namespace e2e
