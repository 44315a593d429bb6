#include "xml/Binder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "values/Utf16.h"
#include "values/NameKey.h"
#include "xml/OutOfMemory.h"
#include "xml/ReportInput.h"
#include "xml/ReportPasses.h"
#include "xml/XercesRuntime.h"
#include "xml/XmlInputSafety.h"

namespace mirt::xml {

using namespace XERCES_CPP_NAMESPACE;

namespace {

// An element's text as it arrives. A short one is kept as the parser gives it and converted once
// at its end (toUtf8); a long one goes over to UTF-8 as it arrives, held once in the form its value
// takes, not first as UTF-16 and then again converted, a high surrogate that ends a piece waiting
// for the unit after it as toUtf8 pairs them. A very long text is kept in chunks, joined once at
// its end as each chunk is let go: it is never copied whole into a grown buffer beside itself.
class ElementText {
public:
    bool empty() const { return units_.empty() && !long_; }
    bool blank() const {
        auto white = [](auto&& text) {
            return std::all_of(text.begin(), text.end(), [](auto c) { return xml::isXmlSpace(c); });
        };
        if (!long_) return white(units_);
        return !high_ && white(bytes_) && std::all_of(chunks_.begin(), chunks_.end(), white);
    }
    void clear() {
        units_.clear();
        if (long_) dropLong();
    }

    void append(const char16_t* units, std::size_t length) {
        if (!long_ && units_.size() + length <= kShort) {
            units_.append(units, length);
            return;
        }
        if (!long_) {
            long_ = true;
            appendUtf8(units_.data(), units_.size());
            units_.clear();
        }
        appendUtf8(units, length);
    }

    // The text, and the accumulator emptied; a short text's room is kept for the next.
    std::string take() {
        std::string out = long_ ? takeLong() : toUtf8(units_);
        units_.clear();
        return out;
    }

private:
    std::string takeLong() {
        if (high_) {
            char out[3];
            bytes_.append(out, write({&high_, 1}, out));
        }
        std::string out;
        if (chunks_.empty()) {
            out = std::move(bytes_);
        } else {
            std::size_t size = bytes_.size();
            for (const std::string& chunk : chunks_) size += chunk.size();
            out.reserve(size);
            for (std::string& chunk : chunks_) {
                out += chunk;
                std::string().swap(chunk);
            }
            out += bytes_;
        }
        dropLong();
        return out;
    }

    // the units a short text keeps before it goes over to UTF-8
    static constexpr std::size_t kShort = 4096;
    static constexpr std::size_t kPiece = 256;
    static constexpr std::size_t kPieceBytes = kPiece * 3 + 4;
    // Just above the largest block the C library takes from its heap: a chunk's memory is
    // returned to the system as the chunk goes.
    static constexpr std::size_t kChunk = std::size_t{33} << 20;
    static constexpr std::size_t kChunkRoom = kChunk + kPieceBytes;
    static constexpr std::size_t kLong = std::size_t{1} << 20;

    void dropLong() {
        std::string().swap(bytes_);
        chunks_.clear();
        high_ = 0;
        long_ = false;
    }

    void appendUtf8(const char16_t* units, std::size_t length) {
        std::size_t i = 0;
        char buffer[kPieceBytes];
        if (high_ && length > 0) {
            const char16_t pair[2] = {high_, units[0]};
            bytes_.append(buffer, write({pair, 2}, buffer));
            high_ = 0;
            i = 1;
        }
        // in pieces through a buffer of their largest size (a pair that ends a piece takes one more unit)
        while (i < length) {
            std::size_t end = std::min(length, i + kPiece);
            const std::size_t next = end < length && isHigh(units[end - 1]) ? ++end : end;
            if (end == length && isHigh(units[end - 1])) high_ = units[--end];  // its pair may come next
            bytes_.append(buffer, write({units + i, end - i}, buffer));
            i = next;
            if (bytes_.size() >= kChunk) {
                chunks_.push_back(std::move(bytes_));
                std::string().swap(bytes_);
                bytes_.reserve(kChunkRoom);
            } else if (bytes_.size() >= kLong && bytes_.capacity() < kChunkRoom) {
                // a very long text, it seems: room for the rest of its chunk, not grown and copied on the way
                bytes_.reserve(kChunkRoom);
            }
        }
    }

    static bool isHigh(char16_t unit) { return unit >= 0xd800 && unit < 0xdc00; }
    // the units as UTF-8 into `out`: the bytes written
    static std::size_t write(std::u16string_view units, char* out) {
        return static_cast<std::size_t>(values::utf16ToUtf8(units, out, values::LoneSurrogate::Keep) - out);
    }

    std::u16string units_;  // a short text
    bool long_ = false;     // the text is long: what came is in bytes_ and chunks_
    std::string bytes_;
    std::vector<std::string> chunks_;
    char16_t high_ = 0;
};

std::u16string_view view(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

// char_traits<char16_t>::compare is a loop; names are compared bytewise
inline bool same(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0));
}

template <class V>
void put(const PropertyInfo& p, void* f, V&& v) {
    using T = std::decay_t<V>;
    if (p.list)
        static_cast<std::vector<T>*>(f)->push_back(std::forward<V>(v));
    else if (p.plain)
        *static_cast<T*>(f) = std::forward<V>(v);
    else
        *static_cast<std::optional<T>*>(f) = std::forward<V>(v);
}

std::string describe(std::string_view ns, std::string_view local) {
    return "element {" + std::string(ns) + "}" + std::string(local);
}

std::uint16_t enumIndex(const EnumInfo& e, const std::string& text, std::string_view ns, std::string_view local) {
    int i = findEnumValue(e, text);
    if (i < 0)
        throw BindError("value \"" + text + "\" of " + describe(ns, local) + " is no constant of " +
                        std::string(e.name));
    return static_cast<std::uint16_t>(i);
}

// Converts text into a value of the kind and hands it to sink (absent values are not handed on).
template <class Sink>
void convert(ValueKind kind, std::string&& text, Sink&& sink) {
    switch (kind) {
        case ValueKind::Text:
        case ValueKind::Untyped:
            sink(std::move(text));
            return;
        case ValueKind::NormalizedText:
            sink(normalize(std::move(text)));
            return;
        case ValueKind::CollapsedText:
            sink(collapse(text));
            return;
        case ValueKind::Year:
            sink(parseYear(text));
            return;
        case ValueKind::Time:
            sink(std::string(trimSpace(text)));
            return;
        case ValueKind::Date:
            if (auto d = parseDate(text)) sink(*d);
            return;
        case ValueKind::DateTime:
            if (auto d = parseDateTime(text)) sink(*d);
            return;
        case ValueKind::Decimal:
            sink(parseDecimal(text));
            return;
        case ValueKind::BigInteger:
            sink(parseInteger(text));
            return;
        case ValueKind::Int32:
            sink(parseInt32(text));
            return;
        case ValueKind::Boolean:
            sink(parseBoolean(text));
            return;
        case ValueKind::Bytes:
            sink(parseBase64(text));
            return;
        case ValueKind::Enum:
        case ValueKind::Record:
            return;
    }
}

void storeProperty(const PropertyInfo& p, void* field, std::string&& text) {
    if (p.valueKind == ValueKind::Enum) {
        p.putEnum(field, enumIndex(*p.enumeration, text, p.ns, p.localName));
        return;
    }
    try {
        convert(p.valueKind, std::move(text), [&](auto&& v) { put(p, field, std::forward<decltype(v)>(v)); });
    } catch (const BindError& e) {
        throw BindError(std::string(e.what()) + " in " + describe(p.ns, p.localName));
    }
}

std::any convertAny(const ElementDecl& d, std::string&& text) {
    if (d.kind == ValueKind::Enum) return d.enumeration->toAny(enumIndex(*d.enumeration, text, d.ns, d.localName));
    std::any out;
    try {
        convert(d.kind, std::move(text), [&](auto&& v) { out = std::forward<decltype(v)>(v); });
    } catch (const BindError& e) {
        throw BindError(std::string(e.what()) + " in " + describe(d.ns, d.localName));
    }
    return out;
}

// The text an element's value is read from (the accumulator emptied): an empty element takes its
// declaration's fixed or default value, as the schema check does; so does a blank one where the
// type collapses white space.
std::string contentText(ElementText& text, std::string_view emptyValue, bool blankIsEmpty) {
    if (!emptyValue.empty() && (text.empty() || (blankIsEmpty && text.blank()))) {
        text.clear();
        return std::string(emptyValue);
    }
    return text.take();
}

struct Matcher {
    std::u16string ns, local;
    bool matches(std::u16string_view u, std::u16string_view l) const { return same(l, local) && same(u, ns); }
};

using values::nameKey;

// What the binder needs of a record class, worked out once per binder: the child elements it takes
// (own properties and its bases', in the order they are looked for), its wildcards and the property
// that collects its own text.
struct ClassPlan {
    struct Candidate {
        std::u16string_view ns, local;
        const PropertyInfo* property = nullptr;
        std::uint16_t level = 0;  // 0: the class itself, 1: its base, ...
        std::uint16_t k = 0;      // the property's place among its class's properties
        std::uint16_t a = 0;      // Element: 0; choice: the alternative; general list: the admitted declaration
        const ClassInfo* record = nullptr;              // the child's record class, if any
        mutable const ClassPlan* recordPlan = nullptr;  // its plan, once asked for
    };
    struct Wildcard {
        const PropertyInfo* property;
        std::uint16_t level, k;
    };

    const ClassInfo* cls = nullptr;
    std::uint16_t ownCount = 0;              // properties of the class itself
    std::vector<Candidate> candidates;       // by bucket, each bucket in look-up order
    std::vector<std::uint32_t> bucketStart;  // bucket b: candidates [bucketStart[b], bucketStart[b + 1])
    std::uint32_t mask = 0;
    std::vector<Wildcard> wildcards;              // look-up order
    const PropertyInfo* valueProperty = nullptr;  // simple content, or mixed content's list
    std::uint16_t valueLevel = 0;

    explicit ClassPlan(const ClassInfo* c) : cls(c), ownCount(c->propertyCount) {
        std::vector<Candidate> all;
        std::uint16_t level = 0;
        for (const ClassInfo* at = c; at; at = at->base, ++level) {
            for (std::uint16_t k = 0; k < at->propertyCount; ++k) {
                const PropertyInfo& p = at->properties[k];
                auto add = [&](std::u16string_view ns, std::u16string_view local, std::uint16_t a,
                               const ClassInfo* record) {
                    all.push_back(Candidate{ns, local, &p, level, k, a, record});
                };
                switch (p.kind) {
                    case PropertyKind::Element:
                        add(p.ns16, p.localName16, 0, p.valueKind == ValueKind::Record ? p.record : nullptr);
                        break;
                    case PropertyKind::RecordChoiceList:
                        for (std::uint16_t a = 0; a < p.alternativeCount; ++a)
                            add(p.alternatives[a].ns16, p.alternatives[a].localName16, a, p.alternatives[a].record);
                        break;
                    case PropertyKind::GeneralList:
                        for (std::uint16_t a = 0; a < p.admitCount; ++a) {
                            const ElementDecl* d = p.admits[a];
                            add(d->ns16, d->localName16, a, d->kind == ValueKind::Record ? d->record : nullptr);
                        }
                        if (p.wildcard) wildcards.push_back({&p, level, k});
                        break;
                    case PropertyKind::Any:
                        wildcards.push_back({&p, level, k});
                        break;
                    default:
                        break;
                }
                if (p.kind == PropertyKind::Value || (p.kind == PropertyKind::GeneralList && p.mixed)) {
                    valueProperty = &p;
                    valueLevel = level;
                }
            }
        }
        std::uint32_t buckets = 8;
        while (buckets < all.size() * 2) buckets *= 2;
        mask = buckets - 1;
        bucketStart.assign(buckets + std::size_t{1}, 0);
        for (const Candidate& c : all) ++bucketStart[(nameKey(c.local) & mask) + 1];
        for (std::uint32_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
        candidates.resize(all.size());
        std::vector<std::uint32_t> fill(bucketStart.begin(), bucketStart.end() - 1);
        for (const Candidate& c : all) candidates[fill[nameKey(c.local) & mask]++] = c;
    }
};

}  // namespace

struct RecordBinder::State {
    enum class Type { Record, Text, Item };
    struct Frame {
        Type type;
        const ClassInfo* cls = nullptr;
        void* rec = nullptr;
        const PropertyInfo* prop = nullptr;  // Text: target property; Record: value or mixed property
        void* field = nullptr;
        std::size_t item = 0;  // Item: index in the list at field
        const ElementDecl* decl = nullptr;
        const ClassPlan* plan = nullptr;  // Record
        std::uint16_t hint = 0;           // Record: own property matched last; elements mostly come in schema order
        std::string_view emptyValue;      // Text, Item, Record: the element declaration's fixed or default value
        bool blankIsEmpty = false;
    };
    std::vector<Frame> stack;
    ElementText text;
    int skip = 0;
    bool pending = false;
    const ClassInfo* rootCls = nullptr;
    void* rootRec = nullptr;
    std::vector<Matcher> leaveOut;
    std::vector<QName> leaveOutNames;  // what leaveOut was made of
    // the namespace of the element that started last and its length, from begin() on
    const char16_t* uriSeen = nullptr;
    std::size_t uriSeenLength = 0;
    std::u16string_view uriTable;  // a binding table's text found equal to that namespace
    std::unordered_map<const ClassInfo*, std::unique_ptr<ClassPlan>> plans;  // kept from one record to the next

    // The part of a record that a class `level` bases up holds.
    static void* baseAt(const ClassInfo* cls, void* rec, std::uint16_t level) {
        for (; level > 0; --level) {
            rec = cls->toBase(rec);
            cls = cls->base;
        }
        return rec;
    }

    void applyAttributes(const ClassInfo* cls, void* rec, const Attributes& attrs) {
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
            std::u16string_view u = view(attrs.getURI(i)), l = view(attrs.getLocalName(i));
            for (const ClassInfo* c = cls; c;) {
                for (std::uint16_t k = 0; k < c->propertyCount; ++k) {
                    const PropertyInfo& p = c->properties[k];
                    if (p.kind == PropertyKind::Attribute && same(p.localName16, l) && same(p.ns16, u))
                        storeProperty(p, p.field(rec), toUtf8(view(attrs.getValue(i))));
                }
                if (!c->base) break;
                rec = c->toBase(rec);
                c = c->base;
            }
        }
    }

    const ClassPlan& planOf(const ClassInfo* cls) {
        std::unique_ptr<ClassPlan>& plan = plans[cls];
        if (!plan) plan = std::make_unique<ClassPlan>(cls);
        return *plan;
    }

    Frame recordFrame(const ClassPlan& plan, void* rec, std::string_view emptyValue, bool blankIsEmpty) {
        Frame f{Type::Record, plan.cls, rec};
        f.plan = &plan;
        f.emptyValue = emptyValue;
        f.blankIsEmpty = blankIsEmpty;
        // simple content or mixed content collects the element's own text
        if (plan.valueProperty) {
            f.prop = plan.valueProperty;
            f.field = plan.valueProperty->field(baseAt(plan.cls, rec, plan.valueLevel));
        }
        return f;
    }

    void pushRecord(const ClassPlan& plan, void* rec, const Attributes& attrs, std::string_view emptyValue = {},
                    bool blankIsEmpty = false) {
        applyAttributes(plan.cls, rec, attrs);
        stack.push_back(recordFrame(plan, rec, emptyValue, blankIsEmpty));
        text.clear();
    }

    const ClassPlan& recordPlan(const ClassPlan::Candidate& c) {
        if (!c.recordPlan) c.recordPlan = &planOf(c.record);
        return *c.recordPlan;
    }

    void flushMixed(Frame& f) {
        if (f.prop && f.prop->kind == PropertyKind::GeneralList && !text.empty()) {
            if (!text.blank()) {
                ElementValue v;
                v.value = text.take();
                static_cast<std::vector<ElementValue>*>(f.field)->push_back(std::move(v));
            }
            text.clear();
        }
    }

    // The first of the class's candidates for the name as the look-up goes: its own properties
    // from the one matched last on (wrapping round), then its bases' in order.
    const ClassPlan::Candidate* find(const ClassPlan& plan, std::uint16_t start, std::u16string_view u,
                                     std::u16string_view l) {
        const std::uint32_t b = nameKey(l) & plan.mask;
        const ClassPlan::Candidate* best = nullptr;
        std::uint32_t bestDistance = 0;
        for (std::uint32_t i = plan.bucketStart[b], end = plan.bucketStart[b + 1]; i < end; ++i) {
            const ClassPlan::Candidate& c = plan.candidates[i];
            if (!same(c.local, l)) continue;
            // the tables' namespace texts are few: one found equal to the element's is not compared again
            if (uriTable.empty() || c.ns.data() != uriTable.data() || c.ns.size() != uriTable.size()) {
                if (!same(c.ns, u)) continue;
                uriTable = c.ns;
            }
            if (c.level == 0) {
                const std::uint32_t distance = c.k >= start ? c.k - start : c.k + plan.ownCount - start;
                if (!best || distance < bestDistance) {
                    best = &c;
                    bestDistance = distance;
                }
            } else if (!best) {
                best = &c;  // the class's own candidates come first in a bucket
            }
        }
        return best;
    }

    void child(std::u16string_view u, std::u16string_view l, const Attributes& attrs) {
        Frame& top = stack.back();
        if (top.type != Type::Record) {  // an element inside a simple value
            ++skip;
            return;
        }
        flushMixed(top);
        for (const Matcher& m : leaveOut)
            if (m.matches(u, l)) {
                ++skip;
                return;
            }
        const ClassPlan& plan = *top.plan;
        const std::uint16_t start = top.hint;
        const ClassPlan::Candidate* found = find(plan, start, u, l);
        // the hint rests on the property matched, or else on the last one looked at
        if (plan.ownCount)
            top.hint = found && found->level == 0
                           ? found->k
                           : static_cast<std::uint16_t>((start + plan.ownCount - 1) % plan.ownCount);
        if (found) {
            void* rec = baseAt(top.cls, top.rec, found->level);
            const PropertyInfo& p = *found->property;
            switch (p.kind) {
                case PropertyKind::Element: {
                    void* field = p.field(rec);
                    if (p.valueKind == ValueKind::Record) {
                        pushRecord(recordPlan(*found), p.addRecord(field), attrs, p.emptyValue, p.blankIsEmpty);
                    } else {
                        Frame f{Type::Text, nullptr, nullptr, &p, field};
                        f.emptyValue = p.emptyValue;
                        f.blankIsEmpty = p.blankIsEmpty;
                        stack.push_back(f);
                        text.clear();
                    }
                    return;
                }
                case PropertyKind::RecordChoiceList: {
                    const Alternative& alt = p.alternatives[found->a];
                    pushRecord(recordPlan(*found), alt.add(p.field(rec)), attrs);
                    return;
                }
                case PropertyKind::GeneralList: {
                    const ElementDecl* d = p.admits[found->a];
                    auto& list = *static_cast<std::vector<ElementValue>*>(p.field(rec));
                    ElementValue& v = list.emplace_back();
                    v.decl = d;
                    if (d->kind == ValueKind::Record) {
                        v.value = d->record->makeAny();
                        pushRecord(recordPlan(*found), d->record->anyPtr(v.value), attrs, d->emptyValue,
                                   d->blankIsEmpty);
                    } else {
                        Frame f{Type::Item, nullptr, nullptr, &p, &list, list.size() - 1, d};
                        f.emptyValue = d->emptyValue;
                        f.blankIsEmpty = d->blankIsEmpty;
                        stack.push_back(f);
                        text.clear();
                    }
                    return;
                }
                default:
                    break;
            }
        }
        // the first wildcard as the look-up goes
        const ClassPlan::Wildcard* wildcard = nullptr;
        std::uint32_t bestDistance = 0;
        for (const ClassPlan::Wildcard& w : plan.wildcards) {
            if (w.level != 0) {
                if (!wildcard) wildcard = &w;
                break;
            }
            const std::uint32_t distance = w.k >= start ? w.k - start : w.k + plan.ownCount - start;
            if (!wildcard || distance < bestDistance) {
                wildcard = &w;
                bestDistance = distance;
            }
        }
        if (wildcard) {
            void* wildcardRec = baseAt(top.cls, top.rec, wildcard->level);
            // lax: the element's name is kept, its content is not bound
            ElementValue v;
            v.ns = toUtf8(u);
            v.localName = toUtf8(l);
            void* field = wildcard->property->field(wildcardRec);
            if (wildcard->property->list)
                static_cast<std::vector<ElementValue>*>(field)->push_back(std::move(v));
            else
                *static_cast<std::optional<ElementValue>*>(field) = std::move(v);
        }
        ++skip;
    }

    bool end() {
        if (skip > 0) {
            --skip;
            return false;
        }
        // the frame is read in place and leaves the stack however its value ends
        struct Pop {
            std::vector<Frame>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{stack};
        Frame& f = stack.back();
        switch (f.type) {
            case Type::Text:
                storeProperty(*f.prop, f.field, contentText(text, f.emptyValue, f.blankIsEmpty));
                break;
            case Type::Item: {
                auto& list = *static_cast<std::vector<ElementValue>*>(f.field);
                list[f.item].value = convertAny(*f.decl, contentText(text, f.emptyValue, f.blankIsEmpty));
                break;
            }
            case Type::Record:
                if (f.prop && f.prop->kind == PropertyKind::Value)
                    storeProperty(*f.prop, f.field, contentText(text, f.emptyValue, f.blankIsEmpty));
                else
                    flushMixed(f);
                break;
        }
        text.clear();
        return stack.size() == 1;
    }
};

// Brings the binder's answers up to date once an event has been taken, or has failed.
struct RecordBinder::Synced {
    RecordBinder& binder;
    ~Synced() { binder.sync(); }
};

RecordBinder::RecordBinder() : state_(std::make_unique<State>()) {}
RecordBinder::~RecordBinder() = default;

void RecordBinder::begin(const ClassInfo& cls, void* record, const BindOptions* options) {
    Synced synced{*this};
    State& s = *state_;
    s.stack.clear();
    s.text.clear();
    s.skip = 0;
    s.pending = true;
    s.uriSeen = nullptr;
    s.uriSeenLength = 0;
    s.uriTable = {};
    s.rootCls = &cls;
    s.rootRec = record;
    // a block reader begins each block with the same options: their names are converted once
    const std::vector<QName> none;
    const std::vector<QName>& leaveOut = options ? options->leaveOut : none;
    auto sameNames = [](const QName& a, const QName& b) { return a.ns == b.ns && a.localName == b.localName; };
    if (leaveOut.size() == s.leaveOutNames.size() &&
        std::equal(leaveOut.begin(), leaveOut.end(), s.leaveOutNames.begin(), sameNames))
        return;
    s.leaveOutNames = leaveOut;
    s.leaveOut.clear();
    for (const QName& q : leaveOut) s.leaveOut.push_back({values::utf8ToUtf16(q.ns), values::utf8ToUtf16(q.localName)});
}

void RecordBinder::sync() {
    const State& s = *state_;
    active_ = s.pending || !s.stack.empty();
    skipping_ = s.skip > 0;
    readsText_ = !skipping_ && !s.stack.empty() && (s.stack.back().type != State::Type::Record || s.stack.back().prop);
}

void RecordBinder::startElement(const char16_t* uri, const char16_t* localName, const Attributes& attrs) {
    Synced synced{*this};
    State& s = *state_;
    if (s.pending) {
        s.pending = false;
        s.pushRecord(s.planOf(s.rootCls), s.rootRec, attrs);
        return;
    }
    if (s.skip > 0) {
        ++s.skip;
        return;
    }
    if (s.stack.empty()) return;  // not begun, or the record's element has ended
    // the parser hands the few namespaces of a record out of its own pool: each measured once
    if (uri != s.uriSeen) {
        s.uriSeen = uri;
        s.uriSeenLength = view(uri).size();
        s.uriTable = {};
    }
    s.child(std::u16string_view(uri, s.uriSeenLength), view(localName), attrs);
}

void RecordBinder::characters(const char16_t* chars, std::size_t length) {
    if (readsText()) state_->text.append(chars, length);
}

bool RecordBinder::endElement() {
    Synced synced{*this};
    if (state_->skip == 0 && state_->stack.empty()) return true;
    return state_->end();
}

namespace {

class Handler : public xml::ReportPass {
public:
    // What the parser itself threw as the binder's own failure.
    std::exception_ptr failure(std::exception_ptr thrown) const override {
        try {
            std::rethrow_exception(thrown);
        } catch (const SAXException& e) {
            return std::make_exception_ptr(BindError("XML not read: " + toUtf8(view(e.getMessage()))));
        } catch (const XMLException& e) {
            return std::make_exception_ptr(BindError("XML not read: " + toUtf8(view(e.getMessage()))));
        } catch (...) {
            return thrown;
        }
    }

    void fatalError(const SAXParseException& e) override {
        throw BindError("malformed XML at line " + std::to_string(e.getLineNumber()) + ", column " +
                        std::to_string(e.getColumnNumber()) + ": " + toUtf8(view(e.getMessage())));
    }
    void error(const SAXParseException& e) override { fatalError(e); }
};

void parse(std::string_view xml, DefaultHandler& handler) {
    xml::startXerces();  // once, without network access
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    xml::keptOnOutOfMemory(reader, [&] {
        try {
            xml::parseAsReport(static_cast<SAX2XMLReaderImpl&>(*reader), xml, u"report", &handler, &handler);
        } catch (const SAXException& e) {
            throw BindError("XML not read: " + toUtf8(view(e.getMessage())));
        } catch (const XMLException& e) {
            throw BindError("XML not read: " + toUtf8(view(e.getMessage())));
        }
    });
}

class DocumentHandler final : public Handler {
public:
    DocumentHandler(const ClassInfo& cls, void* record, const BindOptions& options) : cls_(cls) {
        binder_.begin(cls, record, &options);
        setReadsText(false);
    }
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh*, const Attributes& attrs) override {
        if (first_) {
            first_ = false;
            if (!cls_.rootName.empty() && (toUtf8(view(local)) != cls_.rootName || toUtf8(view(uri)) != cls_.rootNs))
                throw BindError("root element {" + toUtf8(view(uri)) + "}" + toUtf8(view(local)) + " is not {" +
                                std::string(cls_.rootNs) + "}" + std::string(cls_.rootName));
        }
        binder_.startElement(uri, local, attrs);
        if (binder_.skipping()) skipSubtree();
        setReadsText(binder_.readsText());
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override { binder_.characters(chars, length); }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        binder_.endElement();
        setReadsText(binder_.readsText());
    }

private:
    const ClassInfo& cls_;
    RecordBinder binder_;
    bool first_ = true;
};

}  // namespace

void bindDocument(std::string_view xml, const ClassInfo& cls, void* record, const BindOptions& options) {
    DocumentHandler handler(cls, record, options);
    parse(xml, handler);
}

std::unique_ptr<xml::ReportPass> documentPass(const ClassInfo& cls, void* record, const BindOptions& options) {
    return std::make_unique<DocumentHandler>(cls, record, options);
}

}  // namespace mirt::xml
