#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mirt::app {

// What to check and where the protocol goes (standard output when `output` is absent).
struct CheckRequest {
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> output;
    // The user named the output file itself: a symbolic link there is followed. A path the
    // program made (next to the input, in an output folder) never is: the protocol replaces the link.
    bool outputNamed = false;
    // The input's and the output's absolute paths as log lines show them, where the caller has made
    // them already (else the check makes them once).
    std::string shownInput;
    std::string shownOutput;

    bool operator==(const CheckRequest&) const = default;
};

// A check that ended with its protocol written (also the protocol of a reading failure).
struct CheckResult {
    bool operator==(const CheckResult&) const = default;
};

}  // namespace mirt::app
