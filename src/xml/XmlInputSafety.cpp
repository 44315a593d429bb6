#include "xml/XmlInputSafety.h"

#include "xml/XercesText.h"

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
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

// The hash Xerces-C files names by (XMLString::hash before the modulus of its table), over the
// units added one after another.
class ParserHash {
public:
    ParserHash& add(std::u16string_view units) {
        for (const char16_t unit : units) {
            value_ = started_ ? value_ * 38 + (value_ >> 24) + unit : unit;
            started_ = true;
        }
        return *this;
    }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0;
    bool started_ = false;
};

// A hash of names that a document cannot choose names to share: a polynomial over the units
// modulo 2^61 - 1 at a point drawn once a run.
std::uint64_t keyedHash(std::u16string_view units, std::uint64_t seed = 0) {
    constexpr std::uint64_t prime = (std::uint64_t{1} << 61) - 1;
    static const std::uint64_t point = [] {
        std::random_device device;
        return ((std::uint64_t{device()} << 32 | device()) % (prime - 2)) + 2;
    }();
    auto reduced = [](unsigned __int128 value) {
        const std::uint64_t folded = static_cast<std::uint64_t>(value & prime) + static_cast<std::uint64_t>(value >> 61);
        return folded >= prime ? folded - prime : folded;
    };
    std::uint64_t hash = reduced(seed);
    for (const char16_t unit : units) hash = reduced(static_cast<unsigned __int128>(hash) * point + unit + 1);
    return hash;
}

// A local name in its namespace, and a name as written under the scanner's key of its prefix.
struct NameKey {
    std::uint64_t of = 0;  // the namespace's id, or the key of the prefix
    std::u16string name;
    bool operator==(const NameKey&) const = default;
};
struct NameKeyHash {
    std::size_t operator()(const NameKey& key) const { return keyedHash(key.name, key.of); }
};

// The slots of one table of Xerces-C as a parse fills it: `modulus` slots by the parser's hash,
// which grow to 2M + 1 once the table holds 3M / 4 names, before the next is added
// (RefHashTableOf), or never (RefHash3KeysIdPool).
class SlotsOfTable {
public:
    enum class Full { No, Names, Units };

    SlotsOfTable(std::size_t modulus, bool grows) : first_(modulus), grows_(grows) { clear(); }

    // Files a name of the hash and units; whether a slot then holds more than the bounds allow.
    Full add(std::size_t hash, std::size_t units) {
        if (grows_ && names_.size() >= modulus_ * 3 / 4) {
            modulus_ = 2 * modulus_ + 1;
            slots_.assign(modulus_, {});
            for (const Name& name : names_)
                if (const Full full = file(name); full != Full::No) return full;
        }
        const Name name{hash, static_cast<std::uint32_t>(std::min<std::size_t>(units, kMaxUnitsInASlot + 1))};
        if (grows_) names_.push_back(name);
        return file(name);
    }
    void clear() {
        modulus_ = first_;
        slots_.assign(modulus_, {});
        names_.clear();
    }

private:
    struct Name {
        std::size_t hash;
        std::uint32_t units;
    };
    struct Slot {
        std::uint32_t names = 0;
        std::uint32_t units = 0;
    };

    Full file(const Name& name) {
        Slot& slot = slots_[name.hash % modulus_];
        ++slot.names;
        slot.units += name.units;
        if (slot.names < 2) return Full::No;
        if (slot.names > kMaxNamesInASlot) return Full::Names;
        return slot.units > kMaxUnitsInASlot ? Full::Units : Full::No;
    }

    std::size_t first_, modulus_ = 0;
    bool grows_;
    std::vector<Slot> slots_;
    std::vector<Name> names_;  // of a table that grows, to file again
};

// A start tag's name as the scanner gives it: its declaration, its namespace and its prefix (as
// one number where it has at most four units, or kLongPrefix with the scanner's number of it).
struct ElementName {
    const void* element = nullptr;
    std::uint64_t prefix = 0;
    unsigned uri = 0;
    bool operator==(const ElementName&) const = default;
};
inline constexpr std::uint64_t kLongPrefix = std::uint64_t{1} << 63;

// The start tags' names met, in a table of open addressing no more than half full: one look at
// the first slot finds a name met before, as most start tags do.
class NamesMet {
public:
    NamesMet() { clear(); }

    // Whether the name was met before (it is now).
    bool met(const ElementName& name) {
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
        const std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(name.element) >> 4) ^ name.prefix ^
                                    (std::uint64_t{name.uri} << 40);
        return mixed * 0x9E3779B97F4A7C15ull >> shift_;
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    [[gnu::noinline]] bool metFurther(const ElementName& name, std::size_t slot) {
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

// Counts open elements, the namespace declarations in scope and the names of elements of its
// reader's parse and refuses a document nested deeper, an element with more attributes or with
// more declarations in scope, or names past their bounds, before the scanner's per-tag work, which
// grows with the depth, with the declarations in scope and with the names it keeps, adds up. An
// element's attributes reach it only once the scanner has read them all: the bytes of a report are
// checked before its parse (tagBoundsRefusal).
//
// Each scanner keeps a declaration for a name of its own kind: the schema check's one for each
// local name in its namespace, filed by the hash of the local name in a table that never grows;
// the others one for each name as written, filed by the hash of the whole in a table that grows.
// Each parse counts the names of all of them, the same whichever its scanner is, and files them
// as each table would: a document is refused alike by every parse. A document that declares more
// than kMaxPrefixesOfTwoParses prefixes is read by the schema check's parse alone
// (declaresManyPrefixes), which keeps no declaration by the name as written: past that many
// prefixes it counts the names as written no more. Their number is bounded in a parse that keeps
// them; with no more prefixes than that, a document breaks the bound of names first.
class BoundsGuard final : public ScannerEventListener {
public:
    explicit BoundsGuard(const xercesc::XMLScanner& scanner) : scanner_(scanner) {}

    void startDocument() override { begin(); }
    void resetDocument() override { begin(); }
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int uri, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        if (depth_ >= kMaxElementDepth) refuseDepth();
        std::uint64_t key = manyPrefixes_ ? 0 : packed(prefix);
        if (key == kLongPrefix) key = longPrefixKey(element, prefix);
        if (!names_.met({&element, key, uri})) countName(element, uri, prefix, key);
        if (count != 0) countAttributes(attributes, count, isEmpty);
        if (!isEmpty) ++depth_;
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        if (depth_ == 0) return;
        std::size_t& declared = declared_[--depth_];
        if (declared != 0) inScope_ -= std::exchange(declared, 0);
    }

private:
    // The prefix as one number, or kLongPrefix for one of more than four units.
    static std::uint64_t packed(const XMLCh* prefix) {
        std::uint64_t value = 0;
        for (unsigned i = 0; prefix != nullptr && prefix[i] != 0; ++i) {
            if (i == 4) return kLongPrefix;
            value |= std::uint64_t{prefix[i]} << (16 * i);
        }
        return value;
    }

    // A declaration of a name as written tells its prefix; a prefix of the schema check's is told
    // by the number the scanner itself looks it up by.
    [[gnu::noinline]] std::uint64_t longPrefixKey(const xercesc::XMLElementDecl& element, const XMLCh* prefix) const {
        if (element.getObjectType() == xercesc::XMLElementDecl::DTD) return kLongPrefix;
        return kLongPrefix | scanner_.getPrefixId(prefix);
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void refuseDepth() {
        refuse("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth));
    }

    [[gnu::cold]] static void refuseIfFull(SlotsOfTable::Full full) {
        if (full == SlotsOfTable::Full::Names)
            refuse("Превышено допустимое число различных имён элементов в одной ячейке таблицы имён парсера: " +
                   std::to_string(kMaxNamesInASlot));
        if (full == SlotsOfTable::Full::Units)
            refuse("Превышена допустимая длина различных имён элементов в одной ячейке таблицы имён парсера: " +
                   std::to_string(kMaxUnitsInASlot) + " знаков");
    }

    // Counts a start tag's name met the first time: its local name in its namespace, and the name
    // as written where that is new too, and refuses past the bounds.
    [[gnu::noinline]] void countName(const xercesc::XMLElementDecl& element, unsigned uri, const XMLCh* prefix,
                                     std::uint64_t prefixKey) {
        const std::u16string_view prefixText = prefix != nullptr ? prefix : u"";
        const std::u16string_view separator = prefixText.empty() ? u"" : u":";
        const bool asWritten = element.getObjectType() == xercesc::XMLElementDecl::DTD;
        const std::u16string_view local = asWritten
                                              ? std::u16string_view(element.getFullName()).substr(
                                                    prefixText.size() + separator.size())
                                              : std::u16string_view(element.getBaseName());
        if (pairs_.insert({uri, std::u16string(local)}).second) {
            if (pairs_.size() > kMaxElementNames)
                refuse("Превышено допустимое число различных имён элементов: " + std::to_string(kMaxElementNames));
            refuseIfFull(localSlots_.add(ParserHash().add(local).value(), local.size()));
        }
        if (!asWritten && manyPrefixes_) return;
        const bool newAsWritten = asWritten ? declarations_.insert(&element).second
                                            : written_.insert({prefixKey, std::u16string(local)}).second;
        if (!newAsWritten) return;
        const std::size_t hash = ParserHash().add(prefixText).add(separator).add(local).value();
        const std::size_t units = prefixText.size() + separator.size() + local.size();
        for (SlotsOfTable& slots : writtenSlots_) refuseIfFull(slots.add(hash, units));
        if (declarations_.size() > kMaxWrittenElementNames)
            refuse("Превышено допустимое число различных имён элементов, как они написаны, с префиксами: " +
                   std::to_string(kMaxWrittenElementNames));
    }

    // Refuses an element past the bounds and puts its namespace declarations in scope until its
    // end. As the document spells them: a document type's defaults are no attributes of its bytes.
    // Out of line: most elements of a report have no attributes, and their start costs no more.
    [[gnu::noinline]] void countAttributes(const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count,
                                           bool isEmpty) {
        std::size_t given = 0, declared = 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            if (!attribute.getSpecified()) continue;
            ++given;
            const std::u16string_view name(attribute.getQName());
            if (!declaresNamespace(name)) continue;
            ++declared;
            if (!manyPrefixes_ && name.size() > 6) countPrefix(name.substr(6));
        }
        if (given > kMaxElementAttributes) refuse(tooManyAttributes());
        if (inScope_ + declared > kMaxNamespaceDeclarations) refuse(tooManyDeclarations());
        if (isEmpty) return;
        declared_[depth_] = declared;
        inScope_ += declared;
    }

    // Counts a prefix declared, up to more than a document read by two parses declares: past them
    // the names as written of the schema check's declarations are no more counted (no other parse
    // reads the document).
    void countPrefix(std::u16string_view prefix) {
        if (prefixes_.emplace(prefix).second && prefixes_.size() > kMaxPrefixesOfTwoParses) {
            manyPrefixes_ = true;
            prefixes_.clear();
            std::unordered_set<NameKey, NameKeyHash>().swap(written_);
        }
    }

    void begin() {
        manyPrefixes_ = false;
        prefixes_.clear();
        depth_ = inScope_ = 0;
        declared_.fill(0);
        names_.clear();
        pairs_.clear();
        written_.clear();
        declarations_.clear();
        localSlots_.clear();
        for (SlotsOfTable& slots : writtenSlots_) slots.clear();
    }

    const xercesc::XMLScanner& scanner_;
    std::size_t depth_ = 0;    // open elements
    std::size_t inScope_ = 0;  // their namespace declarations
    // the declarations of the open element at each depth, outermost first; none elsewhere
    std::array<std::size_t, kMaxElementDepth> declared_{};
    NamesMet names_;
    std::unordered_set<NameKey, NameKeyHash> pairs_;    // local names in their namespaces
    std::unordered_set<NameKey, NameKeyHash> written_;  // names as written, of declarations by local name
    std::unordered_set<const void*> declarations_;      // of names as written
    std::unordered_set<std::u16string> prefixes_;       // declared, while no more than the bound
    bool manyPrefixes_ = false;                         // more than kMaxPrefixesOfTwoParses declared
    // the schema check's declarations of names not in the schema (IGXMLScanner); the names as
    // written of the well-formedness scanner (WFXMLScanner) and of a parse without the schema
    SlotsOfTable localSlots_{29, false};
    std::array<SlotsOfTable, 2> writtenSlots_{SlotsOfTable(109, true), SlotsOfTable(29, true)};
};

// What the bounds of one parser's parses count.
class Safety final : public InputSafety {
public:
    explicit Safety(const xercesc::XMLScanner& scanner) : bounds(scanner) {}
    BoundsGuard bounds;
};

// The scanner a SAX2 reader keeps private, reached through an explicit instantiation, which may
// name a private member.
struct ScannerOfReader {
    using type = xercesc::XMLScanner* xercesc::SAX2XMLReaderImpl::*;
};
ScannerOfReader::type memberOf(ScannerOfReader);
template <class Tag, typename Tag::type Member>
struct Granted {
    friend typename Tag::type memberOf(Tag) { return Member; }
};
template struct Granted<ScannerOfReader, &xercesc::SAX2XMLReaderImpl::fScanner>;

class BoundedSecurityManager final : public xercesc::SecurityManager {
public:
    BoundedSecurityManager() { setEntityExpansionLimit(kEntityExpansionLimit); }
};

xercesc::SecurityManager& securityManager() {
    static BoundedSecurityManager manager;
    return manager;
}

}  // namespace

xercesc::XMLScanner& scannerOf(xercesc::SAX2XMLReaderImpl& reader) { return *(reader.*memberOf(ScannerOfReader{})); }

std::string tooManyAttributes() {
    return "Превышено допустимое число атрибутов элемента: " + std::to_string(kMaxElementAttributes);
}

std::string tooManyDeclarations() {
    return "Превышено допустимое число объявлений пространств имён: " + std::to_string(kMaxNamespaceDeclarations);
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
    auto safety = std::make_unique<Safety>(scannerOf(reader));
    reader.installAdvDocHandler(&safety->bounds);
    return safety;
}

}  // namespace mirt::xml
