#include "xml/XmlInputSafety.h"

#include "xml/Markup.h"
#include "xml/ReportInput.h"
#include "xml/XercesText.h"

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DeclHandler.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace mirt::xml {

namespace {

class RefusingEntityResolver final : public xercesc::XMLEntityResolver {
public:
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override {
        std::string text = "Внешний ресурс не загружается: ";
        if (resource != nullptr) {
            text += toUtf8(resource->getSystemId());
            if (resource->getPublicId() != nullptr && *resource->getPublicId() != 0) {
                text += " (" + toUtf8(resource->getPublicId()) + ")";
            }
        }
        throw xercesc::SAXException(fromUtf8(text).c_str());
    }
};

// Entity declarations and attribute declarations with a default or fixed value are refused as
// they are read: no report declares either, the text of an internal entity, referenced many times
// over, would expand without bound, and a default value is added to every element of its name,
// so that a few hundred of them multiply the attributes of a file many times over. A declaration
// of an attribute without a value (#IMPLIED, #REQUIRED) adds nothing and is read.
class RefusingDeclHandler final : public xercesc::DeclHandler {
public:
    void elementDecl(const XMLCh*, const XMLCh*) override {}
    void attributeDecl(const XMLCh* element, const XMLCh* attribute, const XMLCh*, const XMLCh*,
                       const XMLCh* value) override {
        if (value != nullptr)
            refuse("Объявление атрибута со значением по умолчанию в документе не допускается: " + toUtf8(element) +
                   "/" + toUtf8(attribute));
    }
    void internalEntityDecl(const XMLCh* name, const XMLCh*) override { refuseEntity(name); }
    void externalEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*) override { refuseEntity(name); }

private:
    [[noreturn]] static void refuseEntity(const XMLCh* name) {
        refuse("Объявление сущности в документе не допускается: " + toUtf8(name));
    }
    [[noreturn]] static void refuse(const std::string& reason) {
        throw xercesc::SAXException(fromUtf8(reason).c_str());
    }
};

std::string tooManyAttributes() {
    return "Превышено допустимое число атрибутов элемента: " + std::to_string(kMaxElementAttributes);
}

std::string tooManyDeclarations() {
    return "Превышено допустимое число объявлений пространств имён: " + std::to_string(kMaxNamespaceDeclarations);
}

std::string tooLongValue() {
    return "Превышена допустимая длина значения атрибута: " + std::to_string(kMaxAttributeValueBytes) + " байт";
}

std::string tooLongName() { return "Превышена допустимая длина имени: " + std::to_string(kMaxNameBytes) + " байт"; }

std::string tooLongInstruction() {
    return "Превышена допустимая длина инструкции обработки: " + std::to_string(kMaxInstructionBytes) + " байт";
}

std::string tooLongLiteral() {
    return "Превышена допустимая длина литерала в объявлении типа документа: " +
           std::to_string(kMaxDocumentTypeLiteralBytes) + " байт";
}

std::string tooManyNamespaceNames() {
    return "Превышено допустимое число различных пространств имён: " + std::to_string(kMaxNamespaceNames);
}

std::string tooMuchNamespaceText() {
    return "Превышен допустимый объём различных пространств имён и префиксов: " + std::to_string(kMaxNamespaceBytes) +
           " байт";
}

std::string tooManyNamespacePrefixes() {
    return "Превышено допустимое число различных префиксов пространств имён: " + std::to_string(kMaxNamespacePrefixes);
}

// Whether a name may hold the byte: an ASCII letter or digit, '.', '-', '_', ':' or a byte of a
// character beyond ASCII (in UTF-8 or in a single-byte encoding).
bool isNameByte(char c) {
    static constexpr auto kNameBytes = [] {
        std::array<bool, 256> bytes{};
        for (int b = 0; b < 256; ++b)
            bytes[b] = b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       b == '.' || b == '-' || b == '_' || b == ':';
        return bytes;
    }();
    return kNameBytes[static_cast<unsigned char>(c)];
}

// Past the bytes a name may hold from `from`.
std::size_t pastName(std::string_view document, std::size_t from) {
    while (from < document.size() && isNameByte(document[from])) ++from;
    return from;
}

bool declaresNamespace(std::u16string_view name) {
    return name.starts_with(u"xmlns") && (name.size() == 5 || name[5] == u':');
}

bool declaresNamespace(std::string_view name) {
    return name.starts_with("xmlns") && (name.size() == 5 || name[5] == ':');
}

// Counts open elements and the namespace declarations in scope of the parse on this thread and
// refuses a document nested deeper, an element with more attributes or with more declarations in
// scope than the bounds, before the scanner's per-tag work, which grows with the depth and with
// the declarations in scope, adds up. An element's attributes reach it only once the scanner has
// read them all: the bytes of a report are checked before its parse (tagBoundsRefusal).
class BoundsGuard final : public ScannerEventListener {
public:
    void startDocument() override { state_ = {}; }
    void resetDocument() override { state_ = {}; }
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        State& state = state_;
        if (state.depth + 1 > kMaxElementDepth)
            refuse("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth));
        if (count != 0) countAttributes(attributes, count, isEmpty, state);
        if (!isEmpty) ++state.depth;
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        State& state = state_;
        if (state.depth == 0) return;
        std::size_t& declared = state.declared[--state.depth];
        if (declared != 0) state.inScope -= std::exchange(declared, 0);
    }

private:
    struct State {
        std::size_t depth = 0;    // open elements
        std::size_t inScope = 0;  // their namespace declarations
        // the declarations of the open element at each depth, outermost first; none elsewhere
        std::array<std::size_t, kMaxElementDepth> declared{};
    };

    // Refuses an element past the bounds and puts its namespace declarations in scope until its
    // end. As the document spells them: a document type's defaults are no attributes of its bytes.
    // Out of line: most elements of a report have no attributes, and their start costs no more.
    [[gnu::noinline]] static void countAttributes(const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                                  XMLSize_t count, bool isEmpty, State& state) {
        std::size_t given = 0, declared = 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            if (!attribute.getSpecified()) continue;
            ++given;
            if (declaresNamespace(std::u16string_view(attribute.getQName()))) ++declared;
        }
        if (given > kMaxElementAttributes) refuse(tooManyAttributes());
        if (state.inScope + declared > kMaxNamespaceDeclarations) refuse(tooManyDeclarations());
        if (isEmpty) return;
        state.declared[state.depth] = declared;
        state.inScope += declared;
    }

    [[noreturn]] static void refuse(const std::string& reason) {
        throw xercesc::SAXException(fromUtf8(reason).c_str());
    }

    static thread_local State state_;
};

thread_local BoundsGuard::State BoundsGuard::state_;

// The name that ends `text` (before white space at its end), as a tag spells an attribute's
// name before the '='. Looks back no further than `text`.
std::string_view nameAtEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isXmlSpace(text[end - 1])) --end;
    std::size_t start = end;
    while (start > 0) {
        const char c = text[start - 1];
        if (isXmlSpace(c) || c == '"' || c == '\'' || c == '<' || c == '>') break;
        --start;
    }
    return text.substr(start, end - start);
}

// What the references of the text [from, to) between tags are refused for: a name past the bound.
std::optional<std::string> referencesRefusal(std::string_view document, std::size_t from, std::size_t to) {
    const std::string_view text = document.substr(0, to);
    for (std::size_t at = text.find('&', from); at != std::string_view::npos; at = text.find('&', at)) {
        const std::size_t end = pastName(text, ++at);
        if (end - at > kMaxNameBytes) return tooLongName();
        at = end;
    }
    return std::nullopt;
}

// What the processing instruction whose "<?" ends before `from` is refused for: a target or a
// text after it past the bounds (one without its "?>" runs to the document's end).
std::optional<std::string> instructionRefusal(std::string_view document, std::size_t from) {
    const std::size_t target = pastName(document, from);
    if (target - from > kMaxNameBytes) return tooLongName();
    const std::size_t end = document.find("?>", target);
    if ((end == std::string_view::npos ? document.size() : end) - target > kMaxInstructionBytes)
        return tooLongInstruction();
    return std::nullopt;
}

// What the names of [from, to), the text of a document type declaration, are refused for: one
// past the bound.
std::optional<std::string> namesRefusal(std::string_view document, std::size_t from, std::size_t to) {
    const std::string_view text = document.substr(0, to);
    for (std::size_t at = from; at < to; ++at) {
        if (!isNameByte(text[at])) continue;
        const std::size_t end = pastName(text, at);
        if (end - at > kMaxNameBytes) return tooLongName();
        at = end;
    }
    return std::nullopt;
}

// What the document type declaration whose "<!" ends before `from` is refused for: a literal, a
// name or a processing instruction past the bounds. `end` is set past it, or to npos.
std::optional<std::string> documentTypeRefusal(std::string_view document, std::size_t from, std::size_t& end) {
    std::optional<std::string> refusal;
    std::size_t text = from;  // where the declarations' own text goes on
    end = pastDocumentType(document, from, [&](DocumentTypePart part, std::size_t begin, std::size_t to) {
        if (!refusal) refusal = namesRefusal(document, text, begin);
        if (!refusal && part == DocumentTypePart::Literal && to - begin > kMaxDocumentTypeLiteralBytes)
            refusal = tooLongLiteral();
        if (!refusal && part == DocumentTypePart::Instruction) refusal = instructionRefusal(document, begin);
        text = to;
    });
    if (!refusal) refusal = namesRefusal(document, text, end == std::string_view::npos ? document.size() : end);
    return refusal;
}

// The exact count behind tagBoundsRefusal: every tag of the document read to its end.
std::optional<std::string> exactTagBoundsRefusal(std::string_view document) {
    constexpr auto npos = std::string_view::npos;
    // the open elements that declare a namespace: their depth and their declarations, innermost
    // last; no more of them than declarations in scope
    struct Declaring {
        std::size_t depth, declared;
    };
    std::vector<Declaring> declaring;
    std::size_t depth = 0, inScope = 0;
    // the namespace names declared, as spelt between their quotes, and the names that declare them
    std::unordered_set<std::string_view> names, prefixes;
    std::size_t namesBytes = 0;  // of both
    for (std::size_t text = 0, at = document.find('<');; text = at, at = document.find('<', at)) {
        if (auto refusal = referencesRefusal(document, text, at == npos ? document.size() : at)) return refusal;
        if (at == npos) break;
        const std::string_view rest = document.substr(at);
        if (rest.starts_with("<!--"))
            at = past(document, at + 4, "-->");
        else if (rest.starts_with("<?")) {
            if (auto refusal = instructionRefusal(document, at + 2)) return refusal;
            at = past(document, at + 2, "?>");
        } else if (rest.starts_with("<![CDATA["))
            at = past(document, at + 9, "]]>");
        else if (rest.starts_with("<!")) {
            if (auto refusal = documentTypeRefusal(document, at + 2, at)) return refusal;
        } else if (rest.starts_with("</")) {
            if (pastName(document, at + 2) - (at + 2) > kMaxNameBytes) return tooLongName();
            if (depth > 0) --depth;
            if (!declaring.empty() && declaring.back().depth > depth) {
                inScope -= declaring.back().declared;
                declaring.pop_back();
            }
            at += 2;
        } else {
            // a start tag: each '=' outside its quoted values follows an attribute's name
            std::size_t attributes = 0, declared = 0;
            std::size_t name = at + 1;  // where the text before the next '=' begins
            bool valueNext = false;     // an '=' was the last thing but white space
            bool declares = false;      // the name before the last '=' declares a namespace
            std::size_t run = 0;        // the bytes of a name just before
            std::size_t i = at + 1;
            for (; i < document.size(); ++i) {
                const char c = document[i];
                if (isNameByte(c)) {
                    if (++run > kMaxNameBytes) return tooLongName();
                    valueNext = false;
                    continue;
                }
                run = 0;
                if (c == '>' || c == '<') break;  // a '<' ends the parse, or begins the next tag here
                if (c == '"' || c == '\'') {
                    const std::size_t open = i;
                    i = document.find(c, i + 1);
                    // as the parser reads a value: after its '=', to its closing quote
                    const std::string_view value =
                        document.substr(open + 1, (i == npos ? document.size() : i) - open - 1);
                    if (valueNext && value.size() > kMaxAttributeValueBytes) return tooLongValue();
                    if (valueNext && declares && names.insert(value).second) {
                        if (names.size() > kMaxNamespaceNames) return tooManyNamespaceNames();
                        if ((namesBytes += value.size()) > kMaxNamespaceBytes) return tooMuchNamespaceText();
                    }
                    if (i == npos) break;
                    name = i + 1;
                } else if (c == '=') {
                    if (++attributes > kMaxElementAttributes) return tooManyAttributes();
                    const std::string_view attribute = nameAtEnd(document.substr(name, i - name));
                    declares = declaresNamespace(attribute);
                    if (declares) {
                        ++declared;
                        if (prefixes.insert(attribute).second) {
                            if (prefixes.size() > kMaxNamespacePrefixes) return tooManyNamespacePrefixes();
                            if ((namesBytes += attribute.size()) > kMaxNamespaceBytes) return tooMuchNamespaceText();
                        }
                    }
                    name = i + 1;
                    valueNext = true;
                    continue;
                }
                if (!isXmlSpace(c)) valueNext = false;
            }
            // as the parse counts them: once the element's attributes are all read
            if (inScope + declared > kMaxNamespaceDeclarations) return tooManyDeclarations();
            const bool empty = i != npos && i < document.size() && document[i] == '>' && document[i - 1] == '/';
            if (!empty) {
                ++depth;
                if (declared != 0) {
                    declaring.push_back({depth, declared});
                    inScope += declared;
                }
            }
            at = i;
        }
        if (at == npos || at >= document.size()) break;
    }
    return std::nullopt;
}

class BoundedSecurityManager final : public xercesc::SecurityManager {
public:
    BoundedSecurityManager() { setEntityExpansionLimit(kEntityExpansionLimit); }
};

xercesc::SecurityManager& securityManager() {
    static BoundedSecurityManager manager;
    return manager;
}

}  // namespace

xercesc::XMLEntityResolver& refusingEntityResolver() {
    static RefusingEntityResolver resolver;
    return resolver;
}

void applyInputSafety(xercesc::SAX2XMLReaderImpl& reader) {
    using xercesc::XMLUni;
    reader.setXMLEntityResolver(&refusingEntityResolver());
    // a resolver's "no answer" never falls back to opening the location itself
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // xsi:schemaLocation and xsi:noNamespaceSchemaLocation of the document are not followed
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesSkipDTDValidation, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    static RefusingDeclHandler declarations;
    reader.setDeclarationHandler(&declarations);
    static BoundsGuard bounds;
    reader.installAdvDocHandler(&bounds);
}

bool mayExceedTagBounds(std::string_view document, std::size_t attributes, std::size_t declarations) {
    std::size_t run = 0;       // '=' since the last '<'
    std::size_t declared = 0;  // '=' after a name that declares a namespace
    std::size_t from = 0;      // past the last '=' counted
    for (std::size_t eq = document.find('='); eq != std::string_view::npos; eq = document.find('=', eq + 1)) {
        const std::string_view before = document.substr(from, eq - from);
        if (before.find('<') != std::string_view::npos) run = 0;
        if (++run > attributes) return true;
        if (declaresNamespace(nameAtEnd(before)) && ++declared > declarations) return true;
        from = eq + 1;
    }
    return false;
}

bool mayHoldLongAttributeValue(std::string_view document, std::size_t bytes) {
    constexpr auto npos = std::string_view::npos;
    // the next quote of each kind at or after where it was last looked for: each is looked for
    // once past every quote, so that the whole look costs one pass over the text
    std::size_t nextDouble = 0, nextSingle = 0;
    auto nextQuote = [&](char quote, std::size_t from) {
        std::size_t& next = quote == '"' ? nextDouble : nextSingle;
        if (next != npos && next < from) next = document.find(quote, from);
        return next;
    };
    for (std::size_t eq = document.find('='); eq != npos; eq = document.find('=', eq + 1)) {
        std::size_t open = eq + 1;
        while (open < document.size() && isXmlSpace(document[open])) ++open;
        if (open >= document.size()) break;
        const char quote = document[open];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t close = nextQuote(quote, open + 1);
        if ((close == npos ? document.size() : close) - open - 1 > bytes) return true;
    }
    return false;
}

bool mayHoldLongName(std::string_view document, std::size_t bytes) {
    const std::size_t step = std::max<std::size_t>(bytes, 1);
    for (std::size_t at = 0; at < document.size();) {
        if (!isNameByte(document[at])) {
            at += step;
            continue;
        }
        std::size_t from = at;
        while (from > 0 && isNameByte(document[from - 1])) --from;
        const std::size_t to = pastName(document, at);
        if (to - from > bytes) return true;
        at = (to / step + 1) * step;  // the first offset looked at past the run
    }
    return false;
}

bool mayHoldLongDeclaration(std::string_view document, std::size_t bytes) {
    constexpr auto npos = std::string_view::npos;
    for (std::size_t at = document.find('?'); at != npos; at = document.find('?', at + 1)) {
        if (at == 0 || document[at - 1] != '<') continue;
        const std::size_t end = document.find("?>", at + 1);
        if ((end == npos ? document.size() : end) - (at + 1) > bytes) return true;
        if (end == npos) break;
        at = end;
    }
    for (std::size_t at = document.find('!'); at != npos; at = document.find('!', at + 1)) {
        if (at == 0 || document[at - 1] != '<') continue;
        const std::string_view rest = document.substr(at + 1);
        if (!rest.starts_with("--") && !rest.starts_with("[CDATA[")) return true;
    }
    return false;
}

std::optional<std::string> tagBoundsRefusal(std::string_view document) {
    // more declarations in the document than these make mayExceedTagBounds look: as many of the
    // longest names and values stay within kMaxNamespaceBytes
    constexpr std::size_t declarations =
        std::min(kMaxNamespaceDeclarations, kMaxNamespaceBytes / (kMaxNameBytes + kMaxAttributeValueBytes));
    static_assert(kMaxNamespaceNames >= declarations && kMaxNamespacePrefixes >= declarations);
    if (!spellsMarkupInAscii(document)) return std::nullopt;
    if (!mayExceedTagBounds(document, kMaxElementAttributes, declarations) &&
        !mayHoldLongAttributeValue(document, kMaxAttributeValueBytes) && !mayHoldLongName(document, kMaxNameBytes) &&
        !mayHoldLongDeclaration(document, kMaxInstructionBytes))
        return std::nullopt;
    return exactTagBoundsRefusal(document);
}

}  // namespace mirt::xml
