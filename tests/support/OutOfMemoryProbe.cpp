// Fails one allocation at a point it names, counted by the tests' preloaded shim from its own
// count (support/HoldingShim.cpp), and says whether what ran out is made again as it must be:
//   mirt_oom_probe start I REPORT     the I-th allocation of Xerces-C's start fails: the start fails,
//                                     and the next one starts Xerces-C anew, over which the schema
//                                     set of the 2026-01-01 format is made and checks REPORT;
//   mirt_oom_probe ahead I REPORT     the same for a start ahead of the first use: its failure is
//                                     that of the next start, and the one after starts anew;
//   mirt_oom_probe schema-set STRIDE REPORT
//                                     the restore of the 2026-01-01 schema set fails at every
//                                     STRIDE-th allocation of it in turn: each set that ran out is
//                                     made by its next use, which checks REPORT;
//   mirt_oom_probe refresh STRIDE     the cache refresh's start (its schedule read, its first time
//                                     reckoned, its thread) fails at every STRIDE-th allocation of it
//                                     in turn: the refresh alone is left out, said once, or it runs,
//                                     nothing said;
//   mirt_oom_probe prompt N,M,... TYPED
//                                     the prompt reads the lines of TYPED, memory running out as it
//                                     asks for an input path the N-th time, the M-th and so on: each
//                                     line it logs on standard output, then "exit" and its exit code
//                                     (the probe's own exit code 0).
// Exit code 0 where it is so, 1 where not (the reason on standard error), 3 where I lies past the
// start's allocations, 2 for a wrong call.

#include "app/CheckCommand.h"
#include "app/FileOutputWriter.h"
#include "app/MirtCheckUseCase.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "dictionaries/CacheRefreshScheduler.h"
#include "log/Logger.h"
#include "platform/Process.h"
#include "support/Files.h"
#include "support/ProbeHashKey.h"
#include "xml/XercesRuntime.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

long (*allocations)() = nullptr;
void (*failAllocation)(long) = nullptr;

// Whether `work` fails for want of memory where the i-th allocation from now fails; nothing where
// it ends before it.
template <class Work>
std::optional<bool> failedAt(long i, Work&& work) {
    const long from = allocations();
    failAllocation(from + i);
    bool failed = false;
    try {
        work();
    } catch (...) {
        failed = true;
    }
    failAllocation(0);
    if (!failed && allocations() < from + i) return std::nullopt;
    return failed;
}

// The threads of the process, as the system counts them, read without an allocation.
long threads() {
    char text[1024];
    const int fd = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return -1;
    text[n] = '\0';
    // the fields after the name in parentheses, the third on; the twentieth the threads
    const char* at = std::strrchr(text, ')');
    for (int field = 2; at && field < 20; ++field) at = std::strchr(at + 1, ' ');
    return at ? std::atol(at + 1) : -1;
}

// Says each line logged on standard output, its level first and its cause last, and makes the next
// allocation fail as the prompt asks for an input path the n-th time, for each n it is given.
class PromptLines final : public mirt::log::LogBackend {
public:
    explicit PromptLines(std::set<long> failing) : failing_(std::move(failing)) {}
    bool isEnabled(std::string_view, mirt::log::Level) const override { return true; }
    void append(const mirt::log::LogEvent& event) override { say(event); }
    HeldLine held(const mirt::log::LogEvent& event) override {
        say(event);
        return [](auto) {};
    }

private:
    void say(const mirt::log::LogEvent& event) {
        std::cout << mirt::log::levelName(event.level) << ' ' << event.message;
        if (event.cause) std::cout << ": " << event.cause->what();
        std::cout << std::endl;
        if (event.message == "Входной файл>" && failing_.contains(++asked_)) failAllocation(allocations() + 1);
    }

    std::set<long> failing_;
    long asked_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    mirt::platform::beginMain();
    if (!mirt::testing::settleProbeHashKey()) return 2;
    allocations = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "mirt_shim_allocations"));
    failAllocation = reinterpret_cast<void (*)(long)>(::dlsym(RTLD_DEFAULT, "mirt_shim_fail_allocation"));
    if (!allocations || !failAllocation || argc < 3) return 2;
    const std::string mode = argv[1];
    const long number = std::atol(argv[2]);
    if ((mode == "start" || mode == "ahead") && argc == 4) {
        const std::string report = mirt::testing::slurp(argv[3]);
        if (mode == "start") {
            const auto failed = failedAt(number, [] { mirt::xml::startXerces(); });
            if (!failed) return 3;
            if (!*failed) {
                std::cerr << "the start did not fail where its allocation did\n";
                return 1;
            }
        } else {
            bool failedAhead = false;
            const long from = allocations();
            failAllocation(from + number);
            mirt::xml::startXercesAhead();
            failAllocation(0);
            if (allocations() < from + number) return 3;
            try {
                mirt::xml::startXerces();
            } catch (...) {
                failedAhead = true;
            }
            if (!failedAhead) {
                std::cerr << "the start ahead that failed was not the next start's failure\n";
                return 1;
            }
        }
        try {
            mirt::xml::startXerces();
            const mirt::app::Efs1ValidationServices::SchemaSet set(mirt::formats::DocumentFormat::FORMAT_2026_01_01);
            set.validate(report);
        } catch (const std::exception& e) {
            std::cerr << "after the start that ran out at its allocation " << number
                      << ", the next did not start Xerces-C for a check: " << e.what() << '\n';
            return 1;
        }
        return 0;
    }
    if (mode == "schema-set" && argc == 4 && number > 0) {
        const std::string report = mirt::testing::slurp(argv[3]);
        mirt::xml::startXerces();
        for (long i = 1;; i += number) {
            mirt::app::Efs1ValidationServices::SchemaSet set(mirt::formats::DocumentFormat::FORMAT_2026_01_01);
            const auto failed = failedAt(i, [&] { set.compiled(); });
            if (!failed) return 0;
            try {
                set.validate(report);
            } catch (const std::exception& e) {
                std::cerr << "the set that ran out at its allocation " << i
                          << " was not made by its next use: " << e.what() << '\n';
                return 1;
            }
        }
    }
    if (mode == "refresh" && number > 0) {
        const mirt::log::ScopedLogCapture capture;
        const long alone = threads();
        long leftOut = 0;
        for (long i = 1;; i += number) {
            const std::size_t before = capture.events().size();
            bool running = false;
            const auto failed = failedAt(i, [&] {
                const mirt::dictionaries::CacheRefreshScheduler refresh("0 0 3 * * *", [] {});
                running = threads() > alone;
            });
            if (!failed) return leftOut > 0 ? 0 : 1;
            if (*failed) {
                std::cerr << "the refresh's start that ran out at its allocation " << i << " failed its caller\n";
                return 1;
            }
            std::size_t said = 0;
            const auto events = capture.events();
            for (std::size_t e = before; e < events.size(); ++e) {
                if (!events[e].message.starts_with("Плановое обновление кэша не будет выполняться")) {
                    std::cerr << "the refresh's start that ran out at its allocation " << i
                              << " said: " << events[e].message << ": " << events[e].cause << '\n';
                    return 1;
                }
                ++said;
            }
            // left out, said once; or running, nothing said
            if (said != (running ? 0 : 1)) {
                std::cerr << "the refresh's start that ran out at its allocation " << i << ", "
                          << (running ? "running" : "left out") << ", said so " << said << " times\n";
                return 1;
            }
            if (!running) ++leftOut;
        }
    }
    if (mode == "prompt" && argc == 4) {
        std::set<long> failing;
        for (const char* at = argv[2]; *at;) {
            char* end = nullptr;
            failing.insert(std::strtol(at, &end, 10));
            if (end == at || (*end != ',' && *end != '\0')) return 2;
            at = *end == ',' ? end + 1 : end;
        }
        mirt::log::installBackend(std::make_shared<PromptLines>(std::move(failing)));
        const mirt::protocol::XmlXsdErrorCreator xmlXsdErrorCreator;
        mirt::report::ReportIds reportIds;
        mirt::app::FileOutputWriter writer;
        // no report is checked: the prompt is given no file that is there
        mirt::app::MirtCheckUseCase useCase(
            {.reader = [](auto&&...) { return mirt::reading::ParsingResponseDto{}; },
             .ruleEngine = [](auto&&...) { return mirt::engine::ValidationRunResult{}; },
             .protocolWriter = [](auto&&...) { return std::string(); },
             .xmlXsdErrorCreator = xmlXsdErrorCreator,
             .reportIds = reportIds,
             .outputWriter = writer});
        std::istringstream typed(argv[3]);
        mirt::app::CheckCommand command(useCase, typed);
        std::ostringstream out, err;
        const int code = command.execute(std::vector<std::string>{"--interactive"}, out, err);
        std::cout << "exit " << code << std::endl;
        return 0;
    }
    return 2;
}
