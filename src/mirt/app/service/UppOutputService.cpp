/*
 * Delivers a finished protocol either to the request's output path through outputWriter_ or to a
 * sink that defaults to standard output. The context decides which, and both ways log the size or
 * path and the durations.
 */
#include "mirt/app/service/UppOutputService.h"

#include "common/logging/Logger.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace mirt::app::service {

namespace {

const common::logging::Logger kLog{"mirt.app.service.UppOutputService"};

void writeToStdout(std::string_view bytes) {
#ifdef _WIN32
    // Flushed before the mode switch, so text already buffered goes out under the old mode.
    std::fflush(stdout);
    // In text mode Windows would turn each LF into CR LF and alter the protocol's bytes.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // Buffered bytes may fail only when flushed, so both the flush result and the count are
    // checked.
    if (std::fflush(stdout) != 0 || written != bytes.size())
        throw std::runtime_error("Failed to write protocol to standard output");
}

}  // namespace

// An empty std::function tests false and is replaced by writeToStdout.
UppOutputService::UppOutputService(adapter::FileOutputWriter& outputWriter, StdoutSink stdoutSink)
    : outputWriter_(outputWriter), stdoutSink_(stdoutSink ? std::move(stdoutSink) : StdoutSink(writeToStdout)) {}

void UppOutputService::write(MirtCheckContext& context, std::string_view protocol) {
    const auto started = std::chrono::steady_clock::now();
    if (!context.getOutput()) {
        kLog.info("Сохранение УПП не задано, вывод в stdout");
        stdoutSink_(protocol);
        kLog.info("УПП выведен в stdout: размерБайт={}, общаяДлительностьMs={}", protocol.size(),
                  context.getTotalDurationMs());
        return;
    }
    kLog.info("Сохранение УПП: выходнойПуть={}", context.getOutputPath());
    // A link at the output path is followed only if the request named the output; otherwise it is
    // replaced.
    outputWriter_.write(*context.getOutput(), protocol,
                        context.request().outputNamed ? adapter::LinkAtOutput::FOLLOW : adapter::LinkAtOutput::REPLACE);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    kLog.info("УПП сохранен: выходнойПуть={}, длительностьMs={}, общаяДлительностьMs={}", context.getOutputPath(), ms,
              context.getTotalDurationMs());
}

}  // namespace mirt::app::service
