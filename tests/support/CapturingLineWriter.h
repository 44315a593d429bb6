#pragma once

#include "log/ConsoleLineWriter.h"

#include <string>
#include <string_view>

namespace mirt::testing {

// Appends every console line to a text the test owns.
class CapturingLineWriter final : public log::ConsoleLineWriter {
public:
    explicit CapturingLineWriter(std::string& sink) : sink_(sink) {}
    void write(std::string_view line) override { sink_ += line; }

private:
    std::string& sink_;
};

}  // namespace mirt::testing
