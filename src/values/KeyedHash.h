#pragma once

// The hash of every table whose keys a file writes (names, prefixes, SNILS, numbers, identifiers):
// SipHash-1-3 under a key drawn once per process, which no file can know, so that strings a file
// makes share one hash no more often than distinct ones. std::hash is no such hash: its value for a
// string can be chosen. The parser's tables hash under the same key.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirt::values {

// A key of the hash, 128 bits.
struct HashKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool operator==(const HashKey&) const = default;
};

// The key of the build tools' parses, whose output must be the same from run to run.
inline constexpr HashKey kAllZeroHashKey{};

// A key given as 32 hexadecimal digits (the environment's MIRT_HASH_KEY); nothing for any other text.
std::optional<HashKey> hashKeyFromText(std::string_view text);

// SipHash-1-3 of `bytes` under `key`.
std::uint64_t sipHash13(const HashKey& key, std::string_view bytes) noexcept;

// Fixes the process's key before its first use (a test's, to repeat a run); false where another key
// is in use already.
bool useProcessHashKey(const HashKey& key);

// The process's key: the one fixed by useProcessHashKey, else drawn from the system's random source
// on first use. Throws std::runtime_error with the reason where no source gives bytes.
const HashKey& processHashKey();

// The hasher of such tables, under the process's key; transparent, so that a string_view finds a
// std::string.
struct KeyedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return sipHash13(processHashKey(), text); }
};

}  // namespace mirt::values
