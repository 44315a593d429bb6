#include "ReadingShim.h"

#include <bit>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace fuzz {

namespace {

namespace xc = XERCES_CPP_NAMESPACE;

std::uint64_t hashOf(const XMLCh* s, std::uint64_t h = 1469598103934665603ull) {
    for (; s && *s; ++s) h = (h ^ static_cast<std::uint64_t>(*s)) * 1099511628211ull;
    return h;
}

// Non-validating SAX2 parse: no DTD or entity is ever fetched, expansions are limited.
class Handler : public xc::DefaultHandler {
public:
    explicit Handler(FeatureSink sink) : sink_(sink) {}

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const,
                      const xc::Attributes& attrs) override {
        ++depth_;
        if (depth_ > maxDepth_) {
            maxDepth_ = depth_;
            sink_(1 + std::bit_width(maxDepth_));  // nesting by powers of two
        }
        sink_(100 + hashOf(localname, hashOf(uri)) % 512);
        for (XMLSize_t i = 0; i < attrs.getLength() && i < 16; ++i) sink_(1000 + hashOf(attrs.getLocalName(i)) % 256);
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { --depth_; }
    void warning(const xc::SAXParseException& e) override { sink_(320000 + hashOf(e.getMessage()) % 4096); }
    void error(const xc::SAXParseException& e) override { sink_(330000 + hashOf(e.getMessage()) % 4096); }
    void fatalError(const xc::SAXParseException& e) override {
        sink_(340000 + hashOf(e.getMessage()) % 4096);
        throw e;
    }

private:
    FeatureSink sink_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = 0;
};

// Every outside entity or DTD resolves to nothing.
class NoOutsideResources : public xc::XMLEntityResolver {
public:
    xc::InputSource* resolveEntity(xc::XMLResourceIdentifier*) override {
        static const XMLByte kNothing[] = {0};
        return new xc::MemBufInputSource(kNothing, 0, u"refused", false);
    }
};

struct Platform {
    Platform() { xc::XMLPlatformUtils::Initialize(); }
};

}  // namespace

void readReport(std::string_view bytes, FeatureSink sink) {
    static Platform platform;
    xc::SAX2XMLReaderImpl reader;
    reader.setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(xc::XMLUni::fgXercesSchema, false);
    reader.setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    xc::SecurityManager security;
    security.setEntityExpansionLimit(10000);
    reader.setProperty(xc::XMLUni::fgXercesSecurityManager, &security);
    NoOutsideResources resolver;
    reader.setXMLEntityResolver(&resolver);
    Handler handler(sink);
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), u"report", false);
    try {
        reader.parse(source);
        sink(400000);
    } catch (const xc::SAXParseException&) {
        sink(400001);
    } catch (const xc::XMLException& e) {
        sink(400002 + static_cast<std::uint64_t>(e.getCode()) % 1024);
    } catch (const xc::OutOfMemoryException&) {
        sink(401100);
    }
}

}  // namespace fuzz
