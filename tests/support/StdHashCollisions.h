#pragma once

// Strings that share one whole value of std::hash, made as a file could make them: libstdc++'s hash
// of a string on a 64-bit target mixes in one 8-byte block at a time by an invertible step, so the
// block that takes the state from where the first blocks left it to a chosen value is computed, not
// searched. A table filed by that hash puts them all in one bucket at every bucket count.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::testing {

static_assert(sizeof(std::size_t) == 8 && std::endian::native == std::endian::little,
              "the hash read here is that of a 64-bit little-endian target");

namespace std_hash {

inline constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ull;
inline constexpr std::uint64_t kSeed = 0xc70f6907ull;

// The inverse of kMul modulo 2^64 (Newton's iteration doubles the bits right each step).
inline constexpr std::uint64_t kMulInverse = [] {
    std::uint64_t x = kMul;
    for (int i = 0; i < 6; ++i) x *= 2 - kMul * x;
    return x;
}();
static_assert(kMul * kMulInverse == 1);

// Its own inverse.
constexpr std::uint64_t shiftMix(std::uint64_t v) { return v ^ (v >> 47); }

inline std::uint64_t blockAt(const char* p) {
    std::uint64_t block;
    std::memcpy(&block, p, 8);
    return block;
}

constexpr std::uint64_t step(std::uint64_t state, std::uint64_t block) {
    return (state ^ shiftMix(block * kMul) * kMul) * kMul;
}

// The block that step takes from `state` to `next`.
constexpr std::uint64_t blockBetween(std::uint64_t state, std::uint64_t next) {
    return shiftMix((state ^ next * kMulInverse) * kMulInverse) * kMulInverse;
}

}  // namespace std_hash

// std::hash<std::string_view> of libstdc++ (std::_Hash_bytes with its seed), as written here.
inline std::uint64_t stdHashOf(std::string_view bytes) {
    using namespace std_hash;
    const std::size_t whole = bytes.size() & ~std::size_t{7};
    std::uint64_t hash = kSeed ^ (bytes.size() * kMul);
    for (std::size_t at = 0; at < whole; at += 8) hash = step(hash, blockAt(bytes.data() + at));
    if (const std::size_t tail = bytes.size() & 7) {
        std::uint64_t data = 0;
        for (std::size_t i = tail; i-- > 0;) data = (data << 8) + static_cast<unsigned char>(bytes[whole + i]);
        hash = (hash ^ data) * kMul;
    }
    return shiftMix(shiftMix(hash) * kMul);
}

// The bytes a made string may hold.
class Alphabet {
public:
    explicit Alphabet(std::string_view bytes) {
        for (const char c : bytes)
            if (!has_[static_cast<unsigned char>(c)]) {
                has_[static_cast<unsigned char>(c)] = true;
                bytes_ += c;
            }
        if (bytes_.size() < 2) throw std::invalid_argument("an alphabet of two bytes at least");
    }
    // Bytes from `from` to `to`, both included, but those of `except`.
    static Alphabet range(unsigned char from, unsigned char to, std::string_view except = {}) {
        std::string bytes;
        for (unsigned b = from; b <= to; ++b)
            if (except.find(static_cast<char>(b)) == std::string_view::npos) bytes += static_cast<char>(b);
        return Alphabet(bytes);
    }
    bool has(char c) const { return has_[static_cast<unsigned char>(c)]; }
    const std::string& bytes() const { return bytes_; }

private:
    std::array<bool, 256> has_{};
    std::string bytes_;
};

// `count` distinct strings `before` + free bytes + a computed block of 8 + `after`, every byte
// between `before` and `after` of the alphabet, that share one value of std::hash; and as many
// twins of the same length and shape (their free bytes, another block) whose hashes differ. A block
// is kept where all its bytes are of the alphabet, once in (256 / its size)^8 tries: an alphabet
// of 62 bytes takes 80,000 tries a string, one of 200 bytes seven.
struct StringsOfOneHash {
    std::vector<std::string> sharing, twins;
};

inline StringsOfOneHash stringsOfOneStdHash(std::size_t count, std::string_view before, const Alphabet& alphabet,
                                            std::string_view after = {}) {
    using namespace std_hash;
    const std::string& letters = alphabet.bytes();
    const double base = static_cast<double>(letters.size());
    // a computed block is all of the alphabet once in so many tries; free bytes enough for a
    // hundred times the tries `count` strings take, and to bring the block to a block's start
    double tries = 1;
    for (int i = 0; i < 8; ++i) tries *= 256 / base;
    if (tries > 1e6) throw std::invalid_argument("too few bytes in the alphabet for a computed block");
    tries *= 100.0 * static_cast<double>(count);
    std::size_t free = (8 - before.size() % 8) % 8;
    double room = 1;
    for (std::size_t i = 0; i < free; ++i) room *= base;
    while (room < tries) {
        free += 8;
        for (int i = 0; i < 8; ++i) room *= base;
    }
    const std::size_t blockAtByte = before.size() + free;
    const std::size_t length = blockAtByte + 8 + after.size();
    // the state before the blocks the free bytes touch, and the one every string is brought to
    const std::size_t firstTouched = before.size() / 8 * 8;
    std::string text = std::string(before) + std::string(free, letters[0]) + std::string(8, '\0') + std::string(after);
    std::uint64_t fixed = kSeed ^ (length * kMul);
    for (std::size_t at = 0; at < firstTouched; at += 8) fixed = step(fixed, blockAt(text.data() + at));
    const std::uint64_t target = 0x9e3779b97f4a7c15ull;

    StringsOfOneHash out;
    out.sharing.reserve(count);
    std::vector<std::size_t> digits(free, 0);  // the free bytes as a number, lowest first
    while (out.sharing.size() < count) {
        std::uint64_t state = fixed;
        for (std::size_t at = firstTouched; at < blockAtByte; at += 8) state = step(state, blockAt(text.data() + at));
        const std::uint64_t block = blockBetween(state, target);
        char bytes[8];
        std::memcpy(bytes, &block, 8);
        bool fits = true;
        for (const char c : bytes) fits = fits && alphabet.has(c);
        if (fits) {
            std::memcpy(text.data() + blockAtByte, bytes, 8);
            out.sharing.push_back(text);
        }
        // the next free bytes
        std::size_t i = 0;
        for (; i < free && ++digits[i] == letters.size(); ++i) {
            digits[i] = 0;
            text[before.size() + i] = letters[0];
        }
        if (i == free) throw std::logic_error("the free bytes ran out");
        text[before.size() + i] = letters[digits[i]];
    }
    // each string's free bytes with the next one's block: a block from another state
    out.twins.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string twin = out.sharing[i];
        twin.replace(blockAtByte, 8, out.sharing[(i + 1) % count], blockAtByte, 8);
        out.twins.push_back(std::move(twin));
    }
    return out;
}

}  // namespace mirt::testing
