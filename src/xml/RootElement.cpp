#include "xml/RootElement.h"

#include "platform/File.h"
#include "xml/Markup.h"
#include "xml/MarkupBounds.h"
#include "xml/ReportInput.h"
#include "xml/XercesRuntime.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace mirt::xml {

namespace {

// Ends the parse at the root's start tag.
class RootSeen final : public xercesc::SAXException {};

class RootHandler final : public xercesc::DefaultHandler {
public:
    std::optional<RootElement> root;

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const,
                      const xercesc::Attributes&) override {
        root = RootElement{toUtf8(localname), toUtf8(uri)};
        throw RootSeen();
    }
    void error(const xercesc::SAXParseException& e) override { throw e; }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
};

// The bytes of the open file up to the end of its first start tag as the reader of markup finds
// it, or its first kRootLookBytes where they hold none, read in stretches that double, so that a
// file whose root stands near its start costs one small read.
std::string bytesToTheRoot(std::FILE* file) {
    std::string bytes;
    for (std::size_t stretch = 64 * 1024; bytes.size() < kRootLookBytes; stretch *= 2) {
        const std::size_t had = bytes.size(), wanted = std::min(stretch, kRootLookBytes - had);
        bytes.resize(had + wanted);
        bytes.resize(had + std::fread(bytes.data() + had, 1, wanted, file));
        const std::size_t end = pastFirstStartTag(bytes, syntaxOf(bytes));
        if (end != std::string::npos) {
            bytes.resize(end);
            break;
        }
        if (bytes.size() < had + wanted) break;
    }
    return bytes;
}

}  // namespace

std::optional<RootElement> readRootElement(const std::filesystem::path& file) {
    // a pipe or a device found there is neither waited on nor read
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(
        platform::openRegularFile(file, platform::OpenMode::READ, platform::AtLink::FOLLOW), std::fclose);
    if (!open) return std::nullopt;
    try {
        const std::string bytes = bytesToTheRoot(open.get());
        // what the parse reads is checked as a report's bytes are
        if (tagBoundsRefusal(bytes)) return std::nullopt;
        startXerces();
        xercesc::SAX2XMLReaderImpl parser(xercesc::XMLPlatformUtils::fgMemoryManager);
        parser.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        parser.setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        parser.setFeature(xercesc::XMLUni::fgXercesSchema, false);
        RootHandler handler;
        try {
            parseAsReport(parser, bytes, u"file", &handler, &handler);
        } catch (const RootSeen&) {
        }
        return handler.root;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace mirt::xml
