/*
 * Wraps the platform's variable lookup in a callable that asks again on each call.
 */
#include "mirt/config/Environment.h"

#include "common/platform/Process.h"

namespace mirt::config {

Environment processEnvironment() {
    return [](std::string_view name) { return common::platform::environmentVariable(name); };
}

}  // namespace mirt::config
