#pragma once

#include "app/MirtCheckUseCase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirt::app {

// The ready signal as its listener takes it: runs the command once and gives its exit code;
// nothing on a second signal.
using ReadySignal = std::function<std::optional<int>()>;

// Makes the listener of the ready signal over the arguments and the check use case; the
// composition root calls it once, when every other component exists.
using StartupListenerFactory =
    std::function<ReadySignal(std::vector<std::string> arguments, app::MirtCheckUseCase& useCase)>;

}  // namespace mirt::app
