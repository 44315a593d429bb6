// A parser that ran out of memory within an identity constraint's scope is destroyed soundly:
// every block it allocated is freed once, whichever allocation of the parse failed, in a scope's
// start as in the growth of a constraint's table of values.

#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using xercesc::XMLUni;

// Fails its n-th allocation from `failAfter` on, as the library's own manager does where memory runs
// out (OutOfMemoryException). What is freed stays allocated, and is freed only by the manager's end
// (with whatever a parse that ran out left): a block freed twice is counted, never handed back
// twice, so that a clean-up that goes wrong is told, not a crash further on.
class FailingMemoryManager final : public xercesc::MemoryManager {
public:
    ~FailingMemoryManager() override {
        for (const auto& [block, freed] : blocks_) std::free(block);
    }

    void failAfter(long n) { failAt_ = allocations_ + n; }
    long allocations() const { return allocations_; }
    long freedTwice() const { return freedTwice_; }

    MemoryManager* getExceptionMemoryManager() override { return xercesc::XMLPlatformUtils::fgMemoryManager; }

    void* allocate(XMLSize_t size) override {
        if (++allocations_ == failAt_) throw xercesc::OutOfMemoryException();
        void* block = std::malloc(size == 0 ? 1 : size);
        if (block == nullptr) throw xercesc::OutOfMemoryException();
        blocks_.emplace(block, false);
        return block;
    }

    void deallocate(void* block) override {
        if (block == nullptr) return;
        const auto it = blocks_.find(block);
        if (it == blocks_.end() || it->second)
            ++freedTwice_;
        else
            it->second = true;
    }

private:
    std::unordered_map<void*, bool> blocks_;  // freed or not
    long allocations_ = 0;
    long failAt_ = 0;
    long freedTwice_ = 0;
};

class QuietHandler final : public xercesc::DefaultHandler {
public:
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
};

// A unique constraint at the root over its children, each of which holds one over its own: every
// element of the document is within a constraint's scope, some within two.
constexpr std::string_view kSchema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="r">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="p" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="q" minOccurs="0" maxOccurs="unbounded">
                <xs:complexType><xs:attribute name="id" type="xs:string"/></xs:complexType>
              </xs:element>
            </xs:sequence>
            <xs:attribute name="id" type="xs:string"/>
          </xs:complexType>
          <xs:unique name="q-ids"><xs:selector xpath="q"/><xs:field xpath="@id"/></xs:unique>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
    <xs:unique name="p-ids"><xs:selector xpath="p"/><xs:field xpath="@id"/></xs:unique>
  </xs:element>
</xs:schema>)";

// A root of `count` children with ids of their own: the root's table of ids, of 107 buckets, grows
// at its 81st.
std::string manyValues(int count) {
    std::string document = "<r>";
    for (int i = 1; i <= count; ++i) document += "<p id=\"" + std::to_string(i) + "\"/>";
    return document + "</r>";
}

std::unique_ptr<xercesc::SAX2XMLReaderImpl> readerOver(FailingMemoryManager& manager, QuietHandler& handler) {
    auto reader = std::make_unique<xercesc::SAX2XMLReaderImpl>(&manager);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
    reader->setFeature(XMLUni::fgXercesSchema, true);
    reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    reader->setFeature(XMLUni::fgXercesIdentityConstraintChecking, true);
    reader->setErrorHandler(&handler);
    xercesc::MemBufInputSource schema(reinterpret_cast<const XMLByte*>(kSchema.data()), kSchema.size(), u"s.xsd", false,
                                      &manager);
    reader->loadGrammar(schema, xercesc::Grammar::SchemaGrammarType, true);
    return reader;
}

struct Case {
    const char* what;
    std::string document;
};

// Each allocation of the document's parse fails in turn, and the parser is destroyed after it. The
// map of values a scope's start made used to be pushed before the next was allocated: where that
// allocation failed, the clean-up deleted the pushed map twice. A table of values that grew moved
// its entries as it hashed them (a hash of a value allocates): where a hash failed, the entries
// moved and those not yet moved shared links, and the clean-up deleted some of them twice.
TEST(IdentityScopeOutOfMemory, AParserThatRanOutIsDestroyedFreeingEachBlockOnce) {
    xml_test::ensureXerces();
    const Case cases[] = {
        {"scopes within scopes", R"(<r><p id="1"><q id="a"/><q id="b"/></p><p id="2"><q id="a"/></p><p id="3"/></r>)"},
        {"a table grown at its 81st value", manyValues(101)},
    };
    for (const auto& [what, document] : cases) {
        SCOPED_TRACE(what);
        std::vector<long> freedTwiceAt;
        long failedPoints = 0;
        for (long n = 1;; ++n) {
            FailingMemoryManager manager;
            QuietHandler handler;
            auto reader = readerOver(manager, handler);
            manager.failAfter(n);
            bool ranOut = false;
            try {
                // its stream too, which a parse that ran out leaves undeleted
                xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                                 u"d.xml", false, &manager);
                reader->parse(input);
            } catch (const xercesc::OutOfMemoryException&) {
                ranOut = true;
            }
            reader.reset();
            if (manager.freedTwice() != 0) freedTwiceAt.push_back(n);
            if (!ranOut) break;
            ++failedPoints;
        }
        EXPECT_GT(failedPoints, 100) << "the parse made too few allocations to fail";
        std::string points;
        for (const long n : freedTwiceAt) points.append(" ").append(std::to_string(n));
        EXPECT_TRUE(freedTwiceAt.empty()) << "a block freed twice where the parse's allocation failed:" << points;
    }
}

}  // namespace
