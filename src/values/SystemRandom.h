#pragma once

#include <span>

namespace mirt::values {

// `bytes.size()` bytes from the system's random source: getrandom, else getentropy, else
// /dev/urandom (BCryptGenRandom on Windows). Throws std::runtime_error naming each source's failure.
void systemRandomBytes(std::span<unsigned char> bytes);

}  // namespace mirt::values
