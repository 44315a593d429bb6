#include "values/KeyedHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using mirt::values::HashKey;
using mirt::values::hashKeyFromText;
using mirt::values::sipHash13;

// The key 00 01 .. 0f of SipHash's published vectors, read as two little-endian words.
constexpr HashKey kVectorKey{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};

// SipHash-1-3 of the bytes 00 01 .. (n - 1) under that key, from an implementation written apart
// (itself checked against SipHash-2-4's published vectors): every length up to two words and one past,
// and a long one.
TEST(KeyedHash, IsSipHash13) {
    const struct {
        std::size_t length;
        std::uint64_t hash;
    } cases[] = {
        {0, 0xabac0158050fc4dcull},  {1, 0xc9f49bf37d57ca93ull},  {2, 0x82cb9b024dc7d44dull},
        {3, 0x8bf80ab8e7ddf7fbull},  {4, 0xcf75576088d38328ull},  {5, 0xdef9d52f49533b67ull},
        {6, 0xc50d2b50c59f22a7ull},  {7, 0xd3927d989bb11140ull},  {8, 0x369095118d299a8eull},
        {9, 0x25a48eb36c063de4ull},  {10, 0x79de85ee92ff097full}, {11, 0x70c118c1f94dc352ull},
        {12, 0x78a384b157b4d9a2ull}, {13, 0x306f760c1229ffa7ull}, {14, 0x605aa111c0f95d34ull},
        {15, 0xd320d86d2a519956ull}, {16, 0xcc4fdd1a7d908b66ull}, {17, 0x9cf2689063dbd80cull},
        {63, 0x9d199062b7bbb3a8ull},
    };
    for (const auto& c : cases) {
        std::string bytes;
        for (std::size_t i = 0; i < c.length; ++i) bytes += static_cast<char>(i);
        EXPECT_EQ(sipHash13(kVectorKey, bytes), c.hash) << c.length << " bytes";
    }
}

TEST(KeyedHash, KeyIsReadFromThirtyTwoHexadecimalDigits) {
    EXPECT_EQ(hashKeyFromText("0706050403020100" "0f0e0d0c0b0a0908"), kVectorKey);
    EXPECT_EQ(hashKeyFromText("FFFFFFFFFFFFFFFF" "abcdefABCDEF0123"), (HashKey{~0ull, 0xabcdefabcdef0123ull}));
    for (const char* text : {"", "0706050403020100", "0706050403020100" "0f0e0d0c0b0a090",
                             "0706050403020100" "0f0e0d0c0b0a09080", "0x06050403020100" "0f0e0d0c0b0a0908",
                             "+706050403020100" "0f0e0d0c0b0a0908", "0706050403020100" "0f0e0d0c0b0a090g",
                             " 706050403020100" "0f0e0d0c0b0a0908"})
        EXPECT_FALSE(hashKeyFromText(text)) << '"' << text << '"';
}

// The process keeps one key: the one in use is taken again, another is refused.
TEST(KeyedHash, ProcessKeepsOneKey) {
    const HashKey inUse = mirt::values::processHashKey();
    EXPECT_TRUE(mirt::values::useProcessHashKey(inUse));
    EXPECT_FALSE(mirt::values::useProcessHashKey({inUse.first, inUse.second + 1}));
    EXPECT_EQ(mirt::values::processHashKey(), inUse);
    EXPECT_EQ(mirt::values::KeyedHash{}("СНИЛС"), sipHash13(inUse, "СНИЛС"));
}

}  // namespace
