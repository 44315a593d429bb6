#include "app/Environment.h"

#include "platform/Process.h"

namespace mirt::app {

Environment processEnvironment() {
    return [](std::string_view name) { return platform::environmentVariable(name); };
}

}  // namespace mirt::app
