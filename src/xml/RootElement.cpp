#include "xml/RootElement.h"

#include "platform/File.h"
#include "xml/Markup.h"
#include "xml/MarkupBounds.h"
#include "xml/OutOfMemory.h"
#include "xml/PlainRootTag.h"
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
#include <string_view>
#include <utility>
#include <vector>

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
    for (std::size_t stretch = 4 * 1024; bytes.size() < kRootLookBytes; stretch *= 2) {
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

// The root a namespace-aware parse reads from the plain start tag of the bytes (plainRootTag), where
// its names are plain for it too: no prefix is xml or xmlns or declared empty or for the namespace of
// either, every prefix is declared on the tag, and no two attributes have one name in one namespace.
// Absent where they are not: the parser tells then.
std::optional<RootElement> plainRoot(std::string_view bytes) {
    const auto tag = plainRootTag(bytes);
    if (!tag) return std::nullopt;
    constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace", kXmlns = "http://www.w3.org/2000/xmlns/";
    std::string_view defaultNamespace;
    std::vector<std::pair<std::string_view, std::string_view>> declared;  // prefix, namespace
    for (const auto& [name, value] : tag->attributes) {
        if (value == kXml || value == kXmlns) return std::nullopt;
        if (name == "xmlns") defaultNamespace = value;
        if (!name.starts_with("xmlns:")) continue;
        const std::string_view prefix = name.substr(6);
        if (prefix == "xml" || prefix == "xmlns" || value.empty()) return std::nullopt;
        declared.emplace_back(prefix, value);
    }
    const auto namespaceOf = [&](std::string_view prefix) -> std::optional<std::string_view> {
        for (const auto& [given, uri] : declared)
            if (given == prefix) return uri;
        return std::nullopt;
    };
    std::vector<std::pair<std::string_view, std::string_view>> named;  // namespace, local name
    for (const auto& [name, _] : tag->attributes) {
        const std::size_t colon = name.find(':');
        if (colon == std::string_view::npos || name.starts_with("xmlns:")) continue;
        const auto uri = namespaceOf(name.substr(0, colon));
        if (!uri) return std::nullopt;
        const std::pair expanded{*uri, name.substr(colon + 1)};
        if (std::find(named.begin(), named.end(), expanded) != named.end()) return std::nullopt;
        named.push_back(expanded);
    }
    const std::size_t colon = tag->name.find(':');
    if (colon == std::string_view::npos) return RootElement{std::string(tag->name), std::string(defaultNamespace)};
    const auto uri = namespaceOf(tag->name.substr(0, colon));
    if (!uri) return std::nullopt;
    return RootElement{std::string(tag->name.substr(colon + 1)), std::string(*uri)};
}

}  // namespace

std::optional<RootElement> readRootElement(std::FILE* file) {
    try {
        const std::string bytes = bytesToTheRoot(file);
        // what the parse reads is checked as a report's bytes are
        if (tagBoundsRefusal(bytes)) return std::nullopt;
        // a root written plainly, as a protocol's is, is read from its bytes
        if (auto root = plainRoot(bytes)) return root;
        startXerces();
        auto parser = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
        RootHandler handler;
        keptOnOutOfMemory(parser, [&] {
            try {
                parseAsReport(*parser, bytes, u"file", &handler, &handler);
            } catch (const RootSeen&) {
            }
        });
        return handler.root;
    } catch (...) {
        // a file that could not be read for want of memory is not known to be no report
        passOutOfMemory();
        return std::nullopt;
    }
}

std::optional<RootElement> readRootElement(const std::filesystem::path& file) {
    // a pipe or a device found there is neither waited on nor read
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(
        platform::openRegularFile(file, platform::OpenMode::READ, platform::AtLink::FOLLOW), std::fclose);
    if (!open) return std::nullopt;
    return readRootElement(open.get());
}

}  // namespace mirt::xml
