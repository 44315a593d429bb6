// The parser's hash of strings: SipHash-1-3 of a string's UTF-16 units (bytes for a char string)
// under the process's key, the checker's own (values::processHashKey); a key drawn anew in every
// process; the tables of Xerces-C that combine a string's hash with more keep them apart.

#include "values/KeyedHash.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>
#include <xercesc/util/RefHash3KeysIdPool.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/identity/FieldValueMap.hpp>
#include <xercesc/validators/schema/identity/IC_Field.hpp>
#include <xercesc/validators/schema/identity/ValueStore.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using xercesc::XMLString;

constexpr XMLSize_t kWhole = std::numeric_limits<XMLSize_t>::max();

// The hash as the checker's own SipHash-1-3 takes it: the units' bytes, low byte first.
std::uint64_t expectedHash(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return mirt::values::sipHash13(mirt::values::processHashKey(), bytes) % kWhole;
}

// The three hashes of the parser agree with SipHash-1-3 under the process's key for every length
// about the words they read, and hashN of n units is the hash of the first n.
TEST(ParserHash, IsSipHash13UnderTheProcessKey) {
    xml_test::ensureXerces();
    const std::u16string text = u"ЕФС-1 urn:namespace/17";
    for (std::size_t n = 1; n <= 18; ++n) {
        const std::u16string first = text.substr(0, n);
        EXPECT_EQ(XMLString::hash(first.c_str(), kWhole), expectedHash(first)) << n << " units";
        EXPECT_EQ(XMLString::hashN(text.c_str(), n, kWhole), expectedHash(first)) << n << " units";
    }
    // no unit past the string's end counts, nor any past the zero that ends it
    EXPECT_EQ(XMLString::hashN(u"abc", 10, kWhole), XMLString::hash(u"abc", kWhole));
    EXPECT_EQ(XMLString::hash(u"", kWhole), 0u);
    EXPECT_EQ(XMLString::hashN(u"abc", 0, kWhole), 0u);
    for (const std::string bytes : {"a", "abcdefgh", "xmlns:prefix"})
        EXPECT_EQ(XMLString::hash(bytes.c_str(), kWhole),
                  mirt::values::sipHash13(mirt::values::processHashKey(), bytes) % kWhole)
            << bytes;
    EXPECT_EQ(XMLString::hash("", kWhole), 0u);
}

// An identity constraint's tuple of values is hashed in its order: (a, b) and (b, a) differ.
TEST(ParserHash, TupleOfValuesIsHashedInItsOrder) {
    xml_test::ensureXerces();
    using namespace xercesc;
    IC_Field first(nullptr, nullptr), second(nullptr, nullptr);
    FieldValueMap ab, ba;
    ab.put(&first, nullptr, u"10");
    ab.put(&second, nullptr, u"2026-01-01");
    ba.put(&first, nullptr, u"2026-01-01");
    ba.put(&second, nullptr, u"10");
    const ICValueHasher hasher(XMLPlatformUtils::fgMemoryManager);
    EXPECT_NE(hasher.getHashVal(&ab, kWhole), hasher.getHashVal(&ba, kWhole));
    EXPECT_FALSE(hasher.equals(&ab, &ba));
}

// The pool of element declarations files one local name in many namespaces in many buckets, even
// where every name has one hash: bucket b holds the namespaces b and b + 29, the later first.
TEST(ParserHash, PoolOfElementsSpreadsOneNameOverItsNamespaces) {
    xml_test::ensureXerces();
    struct Declaration {
        XMLSize_t id = 0;
        void setId(XMLSize_t value) { id = value; }
        XMLSize_t getId() const { return id; }
    };
    struct OneHash {
        XMLSize_t getHashVal(const void*, XMLSize_t) const { return 0; }
        bool equals(const void* a, const void* b) const { return XMLString::equals((const XMLCh*)a, (const XMLCh*)b); }
    };
    constexpr int kBuckets = 29;
    xercesc::RefHash3KeysIdPool<Declaration, OneHash> pool(kBuckets, true, OneHash{});
    XMLCh name[] = u"a";
    for (int uri = 0; uri < 2 * kBuckets; ++uri) pool.put(name, uri, 0, new Declaration);
    std::vector<int> uris, expected;
    xercesc::RefHash3KeysIdPoolEnumerator<Declaration, OneHash> keys(&pool);
    for (keys.resetKey(); keys.hasMoreKeys();) {
        void* key1 = nullptr;
        int uri = 0, scope = 0;
        keys.nextElementKey(key1, uri, scope);
        uris.push_back(uri);
    }
    for (int bucket = 0; bucket < kBuckets; ++bucket) expected.insert(expected.end(), {bucket + kBuckets, bucket});
    EXPECT_EQ(uris, expected);
}

#ifdef MIRT_HASH_PROBE
// The hashes a process of its own prints.
std::string hashesOfAProcess(const std::string& environment) {
    const std::string command = "env -u MIRT_HASH_KEY " + environment + " '" MIRT_HASH_PROBE "'";
    std::FILE* out = ::popen(command.c_str(), "r");
    if (!out) return "";
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    ::pclose(out);
    return text.substr(0, text.find('\n'));
}

// Under the key of SipHash's published vectors (00 01 .. 0f), the parser's hashes are those of an
// implementation written apart; without a key fixed, every process draws its own.
TEST(ParserHash, KeyOfEveryProcessIsItsOwn) {
    EXPECT_EQ(hashesOfAProcess("MIRT_HASH_KEY=07060504030201000f0e0d0c0b0a0908"),
              "2c9ff5d5524e4e9f 36dc3d36908fdbde 67875d8cc70b800b 4492328f2a7d3716 1118298818ab4168 "
              "1118298818ab4168");
    const std::string once = hashesOfAProcess(""), again = hashesOfAProcess("");
    ASSERT_EQ(once.size(), 101u) << once;
    EXPECT_NE(once.substr(0, 16), again.substr(0, 16));
    EXPECT_NE(once.substr(85), again.substr(85));
}
#endif

}  // namespace
