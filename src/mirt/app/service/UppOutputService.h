#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "mirt/adapter/FileOutputWriter.h"

#include <functional>
#include <string_view>

namespace mirt::app::service {

// Writes the protocol to the request's output file, or unchanged to standard output when the
// request has none.
class UppOutputService {
public:
    using StdoutSink = std::function<void(std::string_view bytes)>;

    // stdoutSink defaults to the process's standard output (binary, flushed).
    explicit UppOutputService(adapter::FileOutputWriter& outputWriter, StdoutSink stdoutSink = {});

    void write(MirtCheckContext& context, std::string_view protocol);

private:
    adapter::FileOutputWriter& outputWriter_;
    StdoutSink stdoutSink_;
};

}  // namespace mirt::app::service
