#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirt::xml {

// The key of the parser's hash of strings, 128 bits.
struct HashKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// A key given as 32 hexadecimal digits (the environment's MIRT_HASH_KEY); nothing for any other text.
std::optional<HashKey> hashKeyFromText(std::string_view text);

// Owns the process's Xerces initialisation. Made once, before any parser or schema set,
// destroyed after the last of them. The parser's tables file strings by a keyed hash whose key
// the first initialisation of the process draws from the system's random source, so that no
// document can choose strings that share one hash. `fixed` fixes it instead (a build-time tool,
// whose output must not depend on the run), and so does MIRT_HASH_KEY where nothing is given, for
// tests that show that nothing the checker writes depends on it (a text that is no key fails the
// start). Xerces-C is built without network access: no parser can open a URL.
class XercesRuntime {
public:
    explicit XercesRuntime(std::optional<HashKey> fixed = std::nullopt);
    ~XercesRuntime();
    XercesRuntime(const XercesRuntime&) = delete;
    XercesRuntime& operator=(const XercesRuntime&) = delete;
};

}  // namespace mirt::xml
