// Prints, on one line, the parser's hashes of a few strings and the checker's own of one, under the
// process's key (MIRT_HASH_KEY's where it is set), for the tests of the key that each process draws.

#include "support/ProbeHashKey.h"
#include "values/KeyedHash.h"
#include "xml/XercesRuntime.h"

#include <xercesc/util/XMLString.hpp>

#include <cstdio>
#include <cstdlib>
#include <limits>

int main() {
    using xercesc::XMLString;
    if (!mirt::testing::settleProbeHashKey()) return 2;
    const mirt::xml::XercesRuntime xerces;
    constexpr XMLSize_t whole = std::numeric_limits<XMLSize_t>::max();
    std::printf("%016llx %016llx %016llx %016llx %016llx %016llx\n",
                static_cast<unsigned long long>(XMLString::hash(u"a", whole)),
                static_cast<unsigned long long>(XMLString::hash(u"abcde", whole)),
                static_cast<unsigned long long>(XMLString::hashN(u"abcdefgh", 4, whole)),
                static_cast<unsigned long long>(XMLString::hash(u"ЕФС-1", whole)),
                static_cast<unsigned long long>(XMLString::hash("xmlns:q", whole)),
                static_cast<unsigned long long>(mirt::values::KeyedHash{}("xmlns:q")));
}
