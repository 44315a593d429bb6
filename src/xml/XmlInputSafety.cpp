#include "xml/XmlInputSafety.h"

#include "values/KeyedHash.h"
#include "xml/Markup.h"
#include "xml/XercesInternals.h"
#include "xml/XercesText.h"

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>
#include <xercesc/validators/datatype/ListDatatypeValidator.hpp>
#include <xercesc/validators/datatype/UnionDatatypeValidator.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
        throw InputRefusal(fromUtf8(text).c_str());
    }
};

[[noreturn]] void refuse(const std::string& reason) { throw InputRefusal(fromUtf8(reason).c_str()); }

// A local name in its namespace.
struct NameKey {
    std::uint64_t of = 0;  // the namespace's id
    std::u16string name;
    bool operator==(const NameKey&) const = default;
};
// By the keyed hash of the name's units and the namespace's id.
struct NameKeyHash {
    std::size_t operator()(const NameKey& key) const {
        const std::string_view units(reinterpret_cast<const char*>(key.name.data()),
                                     key.name.size() * sizeof(char16_t));
        return values::KeyedHash{}(units) ^ (key.of * 0x9E3779B97F4A7C15ull);
    }
};

// A start tag's name as the scanner gives it: its declaration and its namespace.
struct ElementName {
    const void* element = nullptr;
    unsigned uri = 0;
    bool operator==(const ElementName&) const = default;
};

// The start tags' names met, in a table of open addressing no more than half full: one look at
// the first slot finds a name met before, as most start tags do.
class NamesMet {
public:
    NamesMet() { clear(); }

    // Whether the name was met before (it is now).
    bool met(ElementName name) {
        const std::size_t slot = slotOf(name);
        return slots_[slot] == name ? true : metFurther(name, slot);
    }
    void clear() {
        if (count_ == 0 && slots_.size() == kFirstSlots) return;
        slots_.assign(kFirstSlots, {});
        shift_ = 64 - kFirstBits;
        count_ = 0;
    }

private:
    static constexpr unsigned kFirstBits = 12;
    static constexpr std::size_t kFirstSlots = std::size_t{1} << kFirstBits;

    std::size_t slotOf(const ElementName& name) const {
        const std::uint64_t mixed =
            (reinterpret_cast<std::uintptr_t>(name.element) >> 4) ^ (std::uint64_t{name.uri} << 40);
        return mixed * 0x9E3779B97F4A7C15ull >> shift_;
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    [[gnu::noinline]] bool metFurther(ElementName name, std::size_t slot) {
        for (;; slot = next(slot)) {
            if (slots_[slot] == name) return true;
            if (slots_[slot].element == nullptr) break;
        }
        if (2 * (count_ + 1) > slots_.size()) {
            grow();
            slot = slotOf(name);
            while (slots_[slot].element != nullptr) slot = next(slot);
        }
        slots_[slot] = name;
        ++count_;
        return false;
    }
    void grow() {
        std::vector<ElementName> old(2 * slots_.size());
        old.swap(slots_);
        --shift_;
        for (const ElementName& name : old) {
            if (name.element == nullptr) continue;
            std::size_t slot = slotOf(name);
            while (slots_[slot].element != nullptr) slot = next(slot);
            slots_[slot] = name;
        }
    }

    std::vector<ElementName> slots_;
    unsigned shift_ = 0;  // 64 less the bits of a slot's number
    std::size_t count_ = 0;
};

// The reasons of the bounds that only a parse counts.
std::string tooDeep() {
    return "Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth);
}

// Out of line, as every refusal of a listener: a start tag's own work holds no text.
[[noreturn, gnu::noinline, gnu::cold]] void refuseTooDeep() { refuse(tooDeep()); }

std::string tooManyElementNames() {
    return "Превышено допустимое число различных имён элементов: " + std::to_string(kMaxElementNames);
}

// How the text of an element is bounded: not at all, as one value, or item by item (a list's).
enum class TextBound : std::uint8_t { None, Value, Items };

using Kind = xercesc::DatatypeValidator::ValidatorType;

// The kinds of the types Xerces-C takes as text, which have no bound.
constexpr Kind kTextKinds[] = {xercesc::DatatypeValidator::String,      xercesc::DatatypeValidator::Name,
                               xercesc::DatatypeValidator::NCName,      xercesc::DatatypeValidator::ENTITY,
                               xercesc::DatatypeValidator::Boolean,     xercesc::DatatypeValidator::HexBinary,
                               xercesc::DatatypeValidator::Base64Binary};

// The table below holds the kinds before List, which must be all the atomic ones: those taken as
// text among them, and the kinds that are no atomic type's (a list, a union, anySimpleType) past it.
static_assert(std::ranges::all_of(kTextKinds, [](Kind kind) { return kind < xercesc::DatatypeValidator::List; }));
static_assert(xercesc::DatatypeValidator::NOTATION < xercesc::DatatypeValidator::List &&
              xercesc::DatatypeValidator::Union > xercesc::DatatypeValidator::List &&
              xercesc::DatatypeValidator::AnySimpleType > xercesc::DatatypeValidator::List);

// The bound of a text of a type that is no list or union, by its kind: all but those Xerces-C
// takes as text.
constexpr std::array<TextBound, xercesc::DatatypeValidator::List> kAtomicBounds = [] {
    std::array<TextBound, xercesc::DatatypeValidator::List> bounds{};
    bounds.fill(TextBound::Value);
    for (const Kind kind : kTextKinds) bounds[kind] = TextBound::None;
    return bounds;
}();

TextBound composedBoundOf(const xercesc::DatatypeValidator* type);

// The bound of a text of `type` (kMaxTypedValueCharacters): of a type that Xerces-C takes apart, or
// a list or a union of one. Most types are of a kind, looked up at once.
inline TextBound boundOf(const xercesc::DatatypeValidator* type) {
    if (type == nullptr) return TextBound::None;
    const auto kind = type->getType();
    return kind < kAtomicBounds.size() ? kAtomicBounds[kind] : composedBoundOf(type);
}

// The same of a list, a union and anySimpleType.
TextBound composedBoundOf(const xercesc::DatatypeValidator* type) {
    using xercesc::DatatypeValidator;
    switch (type->getType()) {
        case DatatypeValidator::List:
            return boundOf(static_cast<const xercesc::ListDatatypeValidator*>(type)->getItemTypeDTV()) ==
                           TextBound::None
                       ? TextBound::None
                       : TextBound::Items;
        case DatatypeValidator::Union: {
            const auto* members = static_cast<const xercesc::UnionDatatypeValidator*>(type)->getMemberTypeValidators();
            for (XMLSize_t i = 0; members != nullptr && i < members->size(); ++i)
                if (boundOf(members->elementAt(i)) != TextBound::None) return TextBound::Value;
            return TextBound::None;
        }
        case DatatypeValidator::AnySimpleType:
            return TextBound::None;
        default:
            return TextBound::Value;
    }
}

// The local name of the built-in type `type` is or derives from (of its items, for a list).
std::string builtInNameOf(const xercesc::DatatypeValidator* type) {
    if (type->getType() == xercesc::DatatypeValidator::List)
        type = static_cast<const xercesc::ListDatatypeValidator*>(type)->getItemTypeDTV();
    for (; type != nullptr; type = type->getBaseValidator()) {
        const XMLCh* uri = type->getTypeUri();
        if (uri != nullptr && xercesc::XMLString::equals(uri, xercesc::SchemaSymbols::fgURI_SCHEMAFORSCHEMA))
            return toUtf8(type->getTypeLocalName());
    }
    return "anySimpleType";
}

// Whether a unit of UTF-16 is the second of a surrogate pair, which with the first is one
// character (the scanner passes on no unpaired surrogate).
inline bool isSecondOfPair(XMLCh unit) { return (unit & 0xFC00) == 0xDC00; }

// The text of an open element the schema check takes as a value of a type it bounds: the
// characters counted so far, of the whole text or of the item it is in.
struct TypedText {
    TextBound bound = TextBound::None;
    const xercesc::DatatypeValidator* type = nullptr;
    std::size_t characters = 0;
};

// Counts open elements, the namespace declarations in scope and the names of elements of its
// reader's parse and refuses a document nested deeper, an element with more attributes or with
// more declarations in scope, or more names than the bound, before the scanner's per-tag work,
// which grows with the depth, with the declarations in scope and with the names it keeps in a
// table that never grows, adds up. An element's attributes reach it only once the scanner has read
// them all: the bytes of a report are checked before its parse (tagBoundsRefusal).
//
// Each scanner keeps a declaration for a name of its own kind: the schema check's one for each
// local name in its namespace, the others one for each name as written. Each parse counts local
// names in their namespaces, the same whichever its scanner is: a document is refused alike by
// every parse.
class BoundsGuard : public ScannerEventListener {
public:
    void startDocument() override { begin(); }
    void resetDocument() override { begin(); }
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int uri, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        if (depth_ >= kMaxElementDepth) refuseTooDeep();
        if (!names_.met({&element, uri})) countName(element, uri, prefix);
        if (count != 0) countAttributes(attributes, count, isEmpty);
        if (!isEmpty) ++depth_;
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        if (depth_ == 0) return;
        std::size_t& declared = declared_[--depth_];
        if (declared != 0) inScope_ -= std::exchange(declared, 0);
    }

protected:
    // The elements open, the one begun last among them.
    std::size_t depth() const { return depth_; }

private:
    // Counts the local name in its namespace of a start tag's declaration met the first time, and
    // refuses past the bound.
    [[gnu::noinline]] void countName(const xercesc::XMLElementDecl& element, unsigned uri, const XMLCh* prefix) {
        const std::size_t prefixUnits = prefix != nullptr && *prefix != 0 ? std::u16string_view(prefix).size() + 1 : 0;
        const std::u16string_view local = element.getObjectType() == xercesc::XMLElementDecl::DTD
                                              ? std::u16string_view(element.getFullName()).substr(prefixUnits)
                                              : std::u16string_view(element.getBaseName());
        if (pairs_.insert({uri, std::u16string(local)}).second && pairs_.size() > kMaxElementNames)
            refuse(tooManyElementNames());
    }

    // Refuses an element past the bounds and puts its namespace declarations in scope until its
    // end. As the document spells them: a document type's defaults are no attributes of its bytes.
    // Out of line: most elements of a report have no attributes, and their start costs no more.
    [[gnu::noinline]] void countAttributes(const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count,
                                           bool isEmpty) {
        std::size_t specified = 0, declared = 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            if (!attribute.getSpecified()) continue;
            ++specified;
            if (declaresNamespace(std::u16string_view(attribute.getQName()))) ++declared;
        }
        if (specified > kMaxElementAttributes) refuse(tooManyAttributes());
        if (inScope_ + declared > kMaxNamespaceDeclarations) refuse(tooManyDeclarations());
        if (isEmpty) return;
        declared_[depth_] = declared;
        inScope_ += declared;
    }

    void begin() {
        depth_ = inScope_ = 0;
        declared_.fill(0);
        names_.clear();
        pairs_.clear();
    }

    std::size_t depth_ = 0;    // open elements
    std::size_t inScope_ = 0;  // their namespace declarations
    // the declarations of the open element at each depth, outermost first; none elsewhere
    std::array<std::size_t, kMaxElementDepth> declared_{};
    NamesMet names_;
    std::unordered_set<NameKey, NameKeyHash> pairs_;  // local names in their namespaces
};

// Beside the bounds of BoundsGuard, whose depth it keeps a text for, counts the text of each
// element that the schema check of its scanner takes as a value of a type it bounds (boundOf), as
// the scanner hands it on in pieces, and refuses it past kMaxTypedValueCharacters before the
// validator copies it at the element's end: the text of an element with children, which the
// validator takes whole too, is counted across them. White space is not counted (the scanner hands
// on the text as the document has it, or with white space collapsed as the type has it, and both
// count alike), and ends an item of a list.
class TypedTextGuard final : public BoundsGuard {
public:
    explicit TypedTextGuard(xercesc::XMLScanner& scanner) : scanner_(scanner) {}

    void startElement(const xercesc::XMLElementDecl& element, const unsigned int uri, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool root) override {
        BoundsGuard::startElement(element, uri, prefix, attributes, count, isEmpty, root);
        if (!isEmpty) texts_[depth() - 1] = typedText();
    }
    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool) override {
        if (depth() == 0) return;
        TypedText& text = texts_[depth() - 1];
        switch (text.bound) {
            case TextBound::None:
                return;
            case TextBound::Value: {
                // the fast path, inline: most typed texts are values of a few characters in one piece
                std::size_t skipped = 0;
                for (XMLSize_t i = 0; i < length; ++i) skipped += isXmlSpace(chars[i]) | isSecondOfPair(chars[i]);
                text.characters += length - skipped;
                if (text.characters > kMaxTypedValueCharacters) refuseText(text);
                return;
            }
            case TextBound::Items:
                countItems(text, chars, length);
        }
    }

private:
    // The bound of the text of the element the scanner has just begun.
    TypedText typedText() const {
        const xercesc::DatatypeValidator* type = textTypeOf(scanner_);
        const TextBound bound = boundOf(type);
        return bound == TextBound::None ? TypedText{} : TypedText{bound, type, 0};
    }

    // Counts a piece of a list's text, the characters of the item it is in, and refuses the
    // document past the bound.
    [[gnu::noinline]] static void countItems(TypedText& text, const XMLCh* chars, XMLSize_t length) {
        for (XMLSize_t i = 0; i < length && text.characters <= kMaxTypedValueCharacters; ++i)
            text.characters = isXmlSpace(chars[i]) ? 0 : text.characters + !isSecondOfPair(chars[i]);
        if (text.characters > kMaxTypedValueCharacters) refuseText(text);
    }

    [[noreturn, gnu::noinline]] static void refuseText(const TypedText& text) {
        refuse(tooLongTypedValue(builtInNameOf(text.type), text.bound == TextBound::Items));
    }

    xercesc::XMLScanner& scanner_;
    // the text of the open element at each depth, outermost first
    std::array<TypedText, kMaxElementDepth> texts_{};
};

// Whether a parse of `reader` checks a schema.
bool checksSchema(xercesc::SAX2XMLReaderImpl& reader) {
    return reader.getFeature(xercesc::XMLUni::fgSAX2CoreValidation) &&
           reader.getFeature(xercesc::XMLUni::fgXercesSchema);
}

// What the bounds of one parser's parses count, listening to its scanner while it lives: the
// markup's in every parse, the typed texts' too in a parse that checks a schema.
class Safety final : public InputSafety {
public:
    explicit Safety(xercesc::SAX2XMLReaderImpl& reader)
        : reader_(reader),
          guard_(checksSchema(reader) ? std::make_unique<TypedTextGuard>(scannerOf(reader))
                                      : std::make_unique<BoundsGuard>()) {
        reader_.installAdvDocHandler(guard_.get());
    }
    ~Safety() override { reader_.removeAdvDocHandler(guard_.get()); }

private:
    xercesc::SAX2XMLReaderImpl& reader_;
    std::unique_ptr<BoundsGuard> guard_;
};

class BoundedSecurityManager final : public xercesc::SecurityManager {
public:
    BoundedSecurityManager() { setEntityExpansionLimit(kEntityExpansionLimit); }
};

xercesc::SecurityManager& securityManager() {
    static BoundedSecurityManager manager;
    return manager;
}

}  // namespace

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

std::string tooLongTypedValue(std::string_view type, bool item) {
    return "Превышена допустимая длина значения типа xs:" + std::string(type) + (item ? " в списке" : "") + ": " +
           std::to_string(kMaxTypedValueCharacters) + " символов";
}

std::string tooManyNamespaceNames(std::size_t bound) {
    return "Превышено допустимое число различных пространств имён: " + std::to_string(bound);
}

std::string tooManyNamespacePrefixes(std::size_t bound) {
    return "Превышено допустимое число различных префиксов пространств имён: " + std::to_string(bound);
}

std::string tooMuchNamespaceText(std::size_t bound) {
    return "Превышен допустимый объём различных пространств имён и префиксов: " + std::to_string(bound) + " байт";
}

xercesc::XMLEntityResolver& refusingEntityResolver() {
    static RefusingEntityResolver resolver;
    return resolver;
}

std::unique_ptr<InputSafety> applyInputSafety(xercesc::SAX2XMLReaderImpl& reader) {
    using xercesc::XMLUni;
    reader.setXMLEntityResolver(&refusingEntityResolver());
    // a resolver's "no answer" never falls back to opening the location itself
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // xsi:schemaLocation and xsi:noNamespaceSchemaLocation of the document are not followed
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesSkipDTDValidation, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    // beside the gate of the input, which lets no document type reach a parser
    scannerOf(reader).setDisallowDTD(true);
    return std::make_unique<Safety>(reader);
}

}  // namespace mirt::xml
