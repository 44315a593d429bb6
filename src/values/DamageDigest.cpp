/*
 * Folds the bytes into a 64-bit state word by word, starting from a seed that holds the length,
 * and finally mixes high bits into low ones.
 */
#include "values/DamageDigest.h"

#include <bit>
#include <cstring>

namespace mirt::values {

static_assert(std::endian::native == std::endian::little, "the digest reads words little-endian");

namespace {

constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;  // odd: multiplying by it is a bijection

constexpr std::uint64_t step(std::uint64_t state, std::uint64_t word) { return (std::rotl(state, 23) ^ word) * kOdd; }

}  // namespace

std::uint64_t damageDigest(std::string_view bytes) {
    std::uint64_t state = 0x243F6A8885A308D3ull ^ bytes.size();
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        // Copied because the bytes may not be aligned for a 64-bit read.
        std::memcpy(&word, at, 8);
        state = step(state, word);
    }
    // The last 1 to 7 bytes are zero-padded; the length in the seed separates them from real
    // trailing zeros.
    if (left != 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, left);
        state = step(state, word);
    }
    state ^= state >> 32;
    state *= 0xD6E8FEB86659FD93ull;
    return state ^ (state >> 29);
}

}  // namespace mirt::values
