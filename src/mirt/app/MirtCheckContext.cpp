/*
 * Carries one check's request, its process id and two start times through the stages. The id comes
 * from the wall clock, while durations come from the steady clock, so setting the system time does
 * not distort them. Stages log their duration first and then call startNextStage.
 */
#include "mirt/app/MirtCheckContext.h"

#include "mirt/app/PathText.h"

#include <chrono>
#include <stdexcept>

namespace mirt::app {

namespace {

std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

MirtCheckContext MirtCheckContext::create(const CheckRequest& request) {
    // getInput dereferences the optional without a check, so a context must not exist without an
    // input.
    if (!request.input) throw std::invalid_argument("Не указан входной XML-файл для проверки ЕФС-1");
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return MirtCheckContext(request, "mirt-" + std::to_string(millis), monotonicNanos());
}

// Both clocks start at the same instant, so stage and total durations agree until the first
// startNextStage.
MirtCheckContext::MirtCheckContext(CheckRequest request, std::string processId, std::int64_t startedAt)
    : request_(std::move(request)), processId_(std::move(processId)), totalStartedAt_(startedAt),
      stageStartedAt_(startedAt) {}

std::string MirtCheckContext::getInputFileName() const { return pathText(getInput().filename()); }

std::string MirtCheckContext::getShownInputFileName() const { return shownText(getInput().filename()); }

std::string MirtCheckContext::getInputPath() const { return absoluteText(getInput()); }

std::string MirtCheckContext::getOutputPath() const {
    return request_.output ? absoluteText(*request_.output) : std::string("<не указан>");
}

// Integer division drops the fraction: 2,999,999 ns is reported as 2 ms.
std::int64_t MirtCheckContext::getStageDurationMs() const { return (monotonicNanos() - stageStartedAt_) / 1'000'000; }

std::int64_t MirtCheckContext::getTotalDurationMs() const { return (monotonicNanos() - totalStartedAt_) / 1'000'000; }

// Moves only the stage start; the total keeps counting from creation.
void MirtCheckContext::startNextStage() { stageStartedAt_ = monotonicNanos(); }

}  // namespace mirt::app
