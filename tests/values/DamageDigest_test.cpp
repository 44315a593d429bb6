// The digest that tells damaged build forms from those written: a change of any one byte, in a whole
// word or in the short word at the end, and a change of the length alone change it.
#include "values/DamageDigest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using mirt::values::damageDigest;

// Every length up to two words and one past: none, part of a word, a word, a word and part of one.
TEST(DamageDigest, AChangeOfAnyByteOrOfTheLengthChangesIt) {
    for (std::size_t length = 0; length <= 17; ++length) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(0x5A + 37 * i);
        const std::uint64_t written = damageDigest(bytes);
        for (std::size_t at = 0; at < length; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string damaged = bytes;
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
                EXPECT_NE(damageDigest(damaged), written) << "byte " << at << ", bit " << bit;
            }
        }
        // a zero byte more: where the last word is short, its bytes as they were (zeros pad it), the
        // length alone changed
        EXPECT_NE(damageDigest(bytes + '\0'), written) << "a zero byte more";
    }
}

}  // namespace
