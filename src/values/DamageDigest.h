#pragma once

#include <cstdint>
#include <string_view>

namespace mirt::values {

// A 64-bit digest of bytes that the build wrote and the program reads back (a compiled schema set,
// a packed dictionary), to tell damaged bytes from those written: each step mixes one word of
// eight bytes into the state by a bijection (in the state and in the word), so a form with one
// changed word, or a changed length, never has the digest it was written with, and any other
// damage has it once in 2^64. Under one instruction a byte (zlib's CRC-32 took 3.9). No hash for
// keys that a file chooses (values::KeyedHash is).
std::uint64_t damageDigest(std::string_view bytes);

}  // namespace mirt::values
