#include "xml/RootElement.h"

#include "platform/File.h"
#include "values/Utf16.h"
#include "xml/LongTexts.h"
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
#include <xercesc/sax/SAXParseException.hpp>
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

// The document type declaration that the prolog of the bytes holds: where it begins and past its
// end (pastDocumentType, npos where it does not end in them).
struct DocumentTypeSpan {
    std::size_t at, end;
};

std::optional<DocumentTypeSpan> documentTypeIn(std::string_view bytes) {
    const auto markup = markupPastProlog(bytes, 0, syntaxOf(bytes));
    if (!markup || !isDocumentType(bytes, *markup)) return std::nullopt;
    return DocumentTypeSpan{markup->at, pastDocumentType(bytes, *markup)};
}

// Past the first start tag of the bytes (pastFirstStartTag), a document type declaration before it
// passed over; npos where they hold none.
std::size_t pastRootStartTag(std::string_view bytes) {
    const MarkupSyntax syntax = syntaxOf(bytes);
    const auto documentType = documentTypeIn(bytes);
    if (!documentType) return pastFirstStartTag(bytes, syntax);
    if (documentType->end == std::string_view::npos) return std::string_view::npos;
    const auto root = markupPastProlog(bytes, documentType->end, syntax);
    return root ? pastMarkup(bytes, *root, syntax) : std::string_view::npos;
}

// The bytes of the open file up to the end of its first start tag as the reader of markup finds
// it, or its first kRootLookBytes where they hold none, read in stretches that double, so that a
// file whose root stands near its start costs one small read; and whether the file goes on past
// bytes that hold no start tag.
struct BytesToTheRoot {
    std::string bytes;
    bool cut = false;
};

BytesToTheRoot bytesToTheRoot(std::FILE* file) {
    BytesToTheRoot read;
    std::string& bytes = read.bytes;
    for (std::size_t stretch = 4 * 1024; bytes.size() < kRootLookBytes; stretch *= 2) {
        const std::size_t had = bytes.size(), wanted = std::min(stretch, kRootLookBytes - had);
        bytes.resize(had + wanted);
        bytes.resize(had + std::fread(bytes.data() + had, 1, wanted, file));
        const std::size_t end = pastRootStartTag(bytes);
        if (end != std::string::npos) {
            bytes.resize(end);
            return read;
        }
        if (bytes.size() < had + wanted) return read;
    }
    read.cut = std::fgetc(file) != EOF;
    return read;
}

// The bytes cut at the look's bound without what the cut leaves unreadable at their end: a
// character of UTF-8 cut short, "<!" or "<!-" (the parse tells those at their '!', not at the end).
void dropWhatTheCutLeaves(std::string& bytes) {
    std::string_view kept = std::string_view(bytes).substr(0, values::cutBeforeCharacter(bytes, bytes.size()));
    for (const std::string_view opener : {"<!-", "<!"})
        if (kept.ends_with(opener)) {
            kept.remove_suffix(opener.size());
            break;
        }
    bytes.resize(kept.size());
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

// The root the bytes up to the root's start tag (bytesToTheRoot) hold, as a report parse reads it;
// `cut`: they are the look's first kRootLookBytes of a file that goes on.
RootLook rootIn(const std::string& bytes, bool cut) {
    // what the parse reads is checked as a report's bytes are
    if (tagBoundsRefusal(bytes)) return {};
    // a root written plainly, as a protocol's is, is read from its bytes
    if (auto root = plainRoot(bytes)) return {std::move(root)};
    startXerces();
    auto parser = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    RootHandler handler;
    return keptOnOutOfMemory(parser, [&]() -> RootLook {
        try {
            parseAsReport(*parser, bytes, u"file", &handler, &handler);
        } catch (const RootSeen&) {
        } catch (const xercesc::SAXParseException& e) {
            // bytes cut at the bound with no fault before their end: the root may follow
            if (!cut) return {};
            const std::string_view text = std::string_view(bytes).starts_with(kUtf8Bom)
                                              ? std::string_view(bytes).substr(kUtf8Bom.size())
                                              : std::string_view(bytes);
            const auto end = placeInMarkupOf(text, text.size(), syntaxOf(bytes));
            return {std::nullopt, e.getLineNumber() == end.first && e.getColumnNumber() == end.second};
        }
        return {std::move(handler.root)};
    });
}

}  // namespace

RootLook lookForRoot(std::FILE* file) {
    try {
        BytesToTheRoot read = bytesToTheRoot(file);
        std::string& bytes = read.bytes;
        const bool cut = read.cut;
        if (cut) dropWhatTheCutLeaves(bytes);
        // a document type, which no parse of a report reads, is passed over as white space: the
        // root past it is the file's all the same
        const auto documentType = documentTypeIn(bytes);
        if (documentType) {
            if (documentType->end == std::string::npos) return {std::nullopt, cut, true};
            std::fill(bytes.begin() + documentType->at, bytes.begin() + documentType->end, ' ');
        }
        RootLook look = rootIn(bytes, cut);
        look.pastDocumentType = documentType.has_value();
        return look;
    } catch (...) {
        // a file that could not be read for want of memory is not known to be no report
        passOutOfMemory();
        return {};
    }
}

std::optional<RootElement> readRootElement(const std::filesystem::path& file) {
    // a pipe or a device found there is neither waited on nor read
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(
        platform::openRegularFile(file, platform::OpenMode::READ, platform::AtLink::FOLLOW), std::fclose);
    if (!open) return std::nullopt;
    RootLook look = lookForRoot(open.get());
    return look.pastDocumentType ? std::nullopt : std::move(look.root);
}

}  // namespace mirt::xml
