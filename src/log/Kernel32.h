#pragma once

#include "log/WindowsConsoleWriter.h"

#include <memory>
#include <string_view>

namespace mirt::log {

// The console functions of kernel32, bound on first use; null when not built for Windows.
std::shared_ptr<ConsoleApi> kernel32();

// The name of the operating system the program runs on, as isWindows() expects it.
std::string_view operatingSystemName();

}  // namespace mirt::log
