#pragma once

#include <cstdint>
#include <string_view>

// The one call the fuzz target makes into the reading road: the stage-1 entry of the offline
// program (loading, recognition, schema check, reading run into an in-memory store with its
// metadata walk) over the bytes. Reading failures and schema errors are normal outcomes; any
// other failure aborts. It reports what it saw as small integer features so the fuzzer can tell
// inputs apart where the parser library itself is not instrumented.
namespace fuzz {

using FeatureSink = void (*)(std::uint64_t feature);

void readReport(std::string_view bytes, FeatureSink sink);

}  // namespace fuzz
