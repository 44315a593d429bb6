#pragma once

#include "mirt/app/CheckRequest.h"

#include <cstdint>
#include <string>

namespace mirt::app {

// The data of one running check, handed to every stage.
class MirtCheckContext {
public:
    // Throws std::invalid_argument when the request has no input.
    static MirtCheckContext create(const CheckRequest& request);

    const CheckRequest& request() const { return request_; }
    const std::string& processId() const { return processId_; }

    const std::filesystem::path& getInput() const { return *request_.input; }
    const std::optional<std::filesystem::path>& getOutput() const { return request_.output; }
    // The input's file name as the protocol names it (valid UTF-8).
    std::string getInputFileName() const;
    // The same as log lines show it (control characters escaped).
    std::string getShownInputFileName() const;
    // The absolute input path as log lines show it.
    std::string getInputPath() const;
    // The absolute output path as log lines show it, or "<не указан>".
    std::string getOutputPath() const;
    std::int64_t getStageDurationMs() const;
    std::int64_t getTotalDurationMs() const;
    void startNextStage();

private:
    MirtCheckContext(CheckRequest request, std::string processId, std::int64_t startedAt);

    CheckRequest request_;
    std::string processId_;
    std::int64_t totalStartedAt_;  // monotonic nanoseconds
    std::int64_t stageStartedAt_;
};

}  // namespace mirt::app
