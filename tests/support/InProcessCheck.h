#pragma once

// One check of a report file by the composition root in this process, all three stages for
// real, and what is left of the protocol once its ids and times are taken out.

#include "app/CliStartupListener.h"
#include "app/Application.h"
#include "app/TestEnvironment.h"
#include "support/ProcessRun.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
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

namespace detail {

// The length of `pattern` where `text` matches it at `at`, or 0: 'h' stands for a lowercase hex
// digit, 'd' for a decimal one, any other character for itself.
inline std::size_t matchedAt(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size()) return 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = text[at + i];
        const bool digit = c >= '0' && c <= '9';
        if (pattern[i] == 'h' ? !digit && (c < 'a' || c > 'f') : pattern[i] == 'd' ? !digit : c != pattern[i])
            return 0;
    }
    return pattern.size();
}

inline std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
}

// `text` with each match of `matched` (its length at a place, or 0), leftmost first, replaced.
template <class Matched>
std::string replaced(std::string_view text, Matched matched, std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = matched(text, at)) {
            out += replacement;
            at += length;
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace detail

// The protocol without its GUID, the process id it answers and the clock readings. A scan of its
// own, not std::regex: the allocation sweep masks some 100,000 protocols.
inline std::string withoutIdsAndTimes(const std::string& protocol) {
    using detail::digitsAt;
    using detail::matchedAt;
    const auto guid = [](std::string_view text, std::size_t at) {
        return matchedAt(text, at, "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh");
    };
    const auto processId = [](std::string_view text, std::size_t at) -> std::size_t {
        const std::size_t digits = matchedAt(text, at, "mirt-") ? digitsAt(text, at + 5) : 0;
        return digits ? 5 + digits : 0;
    };
    // yyyy-mm-ddThh:mm:ss, a fraction if a zone follows it, and the zone (Z or ±hh:mm)
    const auto time = [](std::string_view text, std::size_t at) -> std::size_t {
        const std::size_t seconds = matchedAt(text, at, "dddd-dd-ddTdd:dd:dd");
        if (seconds == 0) return 0;
        const auto zone = [&](std::size_t from) -> std::size_t {
            if (from < text.size() && text[from] == 'Z') return 1;
            return std::max(matchedAt(text, from, "+dd:dd"), matchedAt(text, from, "-dd:dd"));
        };
        const std::size_t end = at + seconds;
        if (end < text.size() && text[end] == '.') {
            const std::size_t fraction = digitsAt(text, end + 1);
            if (const std::size_t z = fraction ? zone(end + 1 + fraction) : 0) return seconds + 1 + fraction + z;
        }
        const std::size_t z = zone(end);
        return z ? seconds + z : 0;
    };
    return detail::replaced(detail::replaced(detail::replaced(protocol, guid, "GUID"), processId, "PROCESS"), time,
                            "TIME");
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
