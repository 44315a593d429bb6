#pragma once

#include "app/PathText.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace mirt::app {

// A report's paths, what to check and where the protocol goes (standard output when `output` is
// absent), with their texts as lines show them: one value a report's run makes as it starts (a
// folder run as it lists its reports), handed by reference to the check and to the write of its
// protocol, which it outlives; none of them makes a path or its text again.
struct CheckRequest {
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> output;
    // The user named the output file itself: a symbolic link there is followed. A path the
    // program made (next to the input, in an output folder) never is: the protocol replaces the link.
    bool outputNamed = false;
    // The input's and the output's absolute paths as log lines show them (absoluteText), the
    // output's "<не указан>" where there is none.
    std::string inputText;
    std::string outputText;

    // The request of the paths, their texts made.
    static CheckRequest of(std::optional<std::filesystem::path> input, std::optional<std::filesystem::path> output,
                           bool outputNamed = false) {
        std::string inputText = input ? absoluteText(*input) : std::string();
        std::string outputText = output ? absoluteText(*output) : std::string("<не указан>");
        return {.input = std::move(input),
                .output = std::move(output),
                .outputNamed = outputNamed,
                .inputText = std::move(inputText),
                .outputText = std::move(outputText)};
    }

    bool operator==(const CheckRequest&) const = default;
};

// A check that ended with its protocol written (also the protocol of a reading failure).
struct CheckResult {
    bool operator==(const CheckResult&) const = default;
};

}  // namespace mirt::app
