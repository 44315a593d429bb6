#pragma once

// The hash of every table whose keys a file writes (names, prefixes, SNILS, numbers, identifiers):
// SipHash-1-3 under a key drawn once per process, which no file can know, so that strings a file
// makes share one hash no more often than distinct ones. std::hash is no such hash: its value for a
// string can be chosen. The parser's tables hash under the same key.
//
// The key is settled once, before anything is hashed: by the first step of the program's start
// (app::Application: MIRT_HASH_KEY's, else one drawn), by the main of a test program or a tool.
// Nothing draws it later, so no hash fails inside a table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// Settles the process's key as `key` (a test's or a build tool's, to repeat a run); false where
// another key is in use already.
bool useProcessHashKey(const HashKey& key);

// Settles the process's key where none is in use yet, as 16 bytes of `randomBytes` (a random source:
// platform::systemRandomBytes), whose failure it passes on; the key in use.
const HashKey& settleProcessHashKey(void (*randomBytes)(std::span<unsigned char>));

// The process's key, settled by one of the two above. A use before it is a programming error: the
// process ends with a line saying so.
const HashKey& processHashKey() noexcept;

// The hasher of such tables, under the process's key; transparent, so that a string_view finds a
// std::string.
struct KeyedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return sipHash13(processHashKey(), text); }
};

}  // namespace mirt::values
