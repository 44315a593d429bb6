#pragma once

#include <cstdint>
#include <string_view>

// The one call the fuzz target makes into the reading road. It must never throw or
// crash, whatever the bytes; it reports what it saw as small integer features so the
// fuzzer can tell inputs apart even where the parser library itself is not instrumented.
namespace fuzz {

using FeatureSink = void (*)(std::uint64_t feature);

void readReport(std::string_view bytes, FeatureSink sink);

}  // namespace fuzz
