/*
 * Computes SipHash-1-3 over texts and holds the single key the process hashes under. The key is
 * set at most once, under a mutex, by whichever settling function comes first; from then on
 * readers fetch it through an atomic pointer without locking. A read before that aborts the
 * process.
 */
#include "values/KeyedHash.h"

#include <atomic>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace mirt::values {

namespace {

std::optional<std::uint64_t> hexNumber(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12g4"
    // would otherwise pass as 0x12.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

constexpr std::uint64_t rotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    explicit SipState(const HashKey& key)
        : v0(key.first ^ 0x736f6d6570736575ull),
          v1(key.second ^ 0x646f72616e646f6dull),
          v2(key.first ^ 0x6c7967656e657261ull),
          v3(key.second ^ 0x7465646279746573ull) {}

    void round() {
        v0 += v1;
        v1 = rotateLeft(v1, 13);
        v1 ^= v0;
        v0 = rotateLeft(v0, 32);
        v2 += v3;
        v3 = rotateLeft(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotateLeft(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotateLeft(v1, 17);
        v1 ^= v2;
        v2 = rotateLeft(v2, 32);
    }
    // One round for each word of input and three in finish are the 1 and the 3 of SipHash-1-3;
    // other counts would give other hashes.
    void compress(std::uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    }
    std::uint64_t finish(std::uint64_t last) {
        compress(last);
        v2 ^= 0xff;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }
};

// Eight bytes as a little-endian word, `count` of them at most.
std::uint64_t wordOf(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
    return word;
}

// Null until gKeyValue is completely written; after that neither changes, which is why references
// to the key can be handed out.
std::atomic<const HashKey*> gKey{nullptr};
std::mutex gKeyMutex;
HashKey gKeyValue;

[[noreturn, gnu::cold, gnu::noinline]] void unsettled() {
    std::fputs("mirt: the process's hash key is used before it is settled\n", stderr);
    std::abort();
}

}  // namespace

std::optional<HashKey> hashKeyFromText(std::string_view text) {
    // The exact length gives two halves of 16 digits, each of which fits 64 bits without overflow.
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    const auto first = hexNumber(text.substr(0, 16));
    const auto second = hexNumber(text.substr(16));
    if (!first || !second) return std::nullopt;
    return HashKey{*first, *second};
}

std::uint64_t sipHash13(const HashKey& key, std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    SipState state(key);
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        // memcpy reads the word at any alignment; a big-endian host assembles it bytewise so that
        // the hash is the same.
        std::memcpy(&word, bytes + at, 8);
        if constexpr (std::endian::native == std::endian::big) word = wordOf(bytes + at, 8);
        state.compress(word);
    }
    // The last word holds the 0 to 7 bytes left over, with the size modulo 256 in its top byte.
    // For 11 bytes, one word is compressed in the loop, three bytes remain and the top byte is 11.
    // An empty text still goes through this step.
    return state.finish(wordOf(bytes + at, size - at) | (std::uint64_t{size} << 56));
}

bool useProcessHashKey(const HashKey& key) {
    std::lock_guard lock(gKeyMutex);
    // Settling the same key again succeeds. The mutex already orders the writers, so a relaxed
    // load is enough.
    if (const HashKey* inUse = gKey.load(std::memory_order_relaxed)) return *inUse == key;
    gKeyValue = key;
    gKey.store(&gKeyValue, std::memory_order_release);
    return true;
}

const HashKey& settleProcessHashKey(void (*randomBytes)(std::span<unsigned char>)) {
    std::lock_guard lock(gKeyMutex);
    if (const HashKey* inUse = gKey.load(std::memory_order_relaxed)) return *inUse;
    unsigned char bytes[16];
    // If this throws, gKey is still null and a later call can settle the key.
    randomBytes(std::span(bytes));
    gKeyValue = {wordOf(bytes, 8), wordOf(bytes + 8, 8)};
    // Pairs with the acquire load in processHashKey: a thread that sees the pointer also sees the
    // whole key.
    gKey.store(&gKeyValue, std::memory_order_release);
    return gKeyValue;
}

const HashKey& processHashKey() noexcept {
    if (const HashKey* key = gKey.load(std::memory_order_acquire)) return *key;
    unsettled();
}

}  // namespace mirt::values
