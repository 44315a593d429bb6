#pragma once

#include "app/PathText.h"
#include "platform/OutputPlace.h"

#include <filesystem>
#include <memory>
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
    // Where the protocol goes, as every check of the output and its write take it (the checks keep what
    // they find in it).
    std::shared_ptr<platform::OutputPlace> place;

    // The request of an input and the place of its protocol, found already.
    static CheckRequest of(std::optional<std::filesystem::path> input, std::shared_ptr<platform::OutputPlace> place,
                           bool outputNamed) {
        std::string inputText = input ? absoluteText(*input) : std::string();
        std::optional<std::filesystem::path> output;
        if (place) output = place->path();
        std::string outputText = output ? absoluteText(*output) : std::string("<не указан>");
        return {.input = std::move(input),
                .output = std::move(output),
                .outputNamed = outputNamed,
                .inputText = std::move(inputText),
                .outputText = std::move(outputText),
                .place = std::move(place)};
    }

    bool operator==(const CheckRequest&) const = default;
};

// A check that ended with its protocol written (also the protocol of a reading failure).
struct CheckResult {
    bool operator==(const CheckResult&) const = default;
};

}  // namespace mirt::app
