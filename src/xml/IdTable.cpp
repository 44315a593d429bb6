/*
 * Keeps declared XML IDs in a compact hash table and puts it in front of the parser's own
 * bookkeeping during a schema check. The texts lie in chunks, and a slot packs the upper bits of a
 * text's hash with the text's place plus one, zero meaning free. The context class files an ID in
 * this table when no reference came before it; otherwise the parser's list keeps it, so the two
 * tables don't share an ID. The last function swaps that context into the scanner, where it stays
 * for later parses and is emptied through clearIdRefList.
 */
#include "xml/IdTable.h"

#include "values/KeyedHash.h"
#include "xml/XercesInternals.h"

#include <xercesc/framework/ValidationContext.hpp>
#include <xercesc/framework/XMLRefInfo.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/RefHashTableOf.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/validators/datatype/InvalidDatatypeValueException.hpp>

#include <algorithm>

namespace mirt::xml {

namespace {

constexpr std::size_t kFirstChunk = 4096;  // units
constexpr std::size_t kChunk = std::size_t{1} << 20;
// a length below this takes one unit before the text, a longer one two
constexpr std::size_t kShortLength = 0x8000;

std::size_t lengthUnits(std::size_t length) { return length < kShortLength ? 1 : 2; }

}  // namespace

// Computed afresh on lookup and on growth, so equal texts must hash alike for as long as the table
// lives.
std::uint64_t IdTable::hashOf(std::u16string_view id) {
    // keyed: a document cannot choose IDs that share a slot
    return values::KeyedHash{}({reinterpret_cast<const char*>(id.data()), id.size() * sizeof(char16_t)});
}

// The view points into a chunk. Chunks are not moved when more are added, so it holds until clear.
std::u16string_view IdTable::textAt(std::uint64_t place) const {
    const char16_t* at = chunks_[place >> kOffsetBits].get() + (place & ((std::uint64_t{1} << kOffsetBits) - 1));
    std::size_t length = at[0];
    if (length < kShortLength) return {at + 1, length};
    // A length of 70000 (0x11170) is stored as 0x8001 and 0x1170; this joins them again. The form
    // covers lengths below 2^31 units.
    length = ((length - kShortLength) << 16) | at[1];
    return {at + 2, length};
}

// Returns the slot holding the text, or the free one where it belongs. The slot count must be a
// power of two for the mask, and one slot must be free or the search for an absent text would not
// end.
std::size_t IdTable::slotOf(std::u16string_view id, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> kPlaceBits;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return i;
        // The tag spares most text comparisons; equal tags alone prove nothing, so the text
        // decides.
        if ((slot >> kPlaceBits) == tag && textAt((slot & ((std::uint64_t{1} << kPlaceBits) - 1)) - 1) == id) return i;
    }
}

// Appends length and text to the last chunk and returns chunk number and offset in one value. Ten
// units of text take eleven, so the next text starts eleven further on.
std::uint64_t IdTable::keep(std::u16string_view id) {
    const std::size_t units = lengthUnits(id.size()) + id.size();
    if (chunks_.empty() || room_ - used_ < units) {
        // chunks double up to their largest size; a longer text takes one of its own
        room_ = std::max(units, chunks_.empty() ? kFirstChunk : std::min(2 * room_, kChunk));
        chunks_.push_back(std::make_unique_for_overwrite<char16_t[]>(room_));
        used_ = 0;
    }
    // Offsets stay below kChunk: a chunk larger than that holds a single text, at offset 0.
    const std::uint64_t place = (std::uint64_t{chunks_.size() - 1} << kOffsetBits) | used_;
    char16_t* at = chunks_.back().get() + used_;
    if (id.size() < kShortLength) {
        *at++ = static_cast<char16_t>(id.size());
    } else {
        *at++ = static_cast<char16_t>(kShortLength + (id.size() >> 16));
        *at++ = static_cast<char16_t>(id.size() & 0xFFFF);
    }
    std::copy(id.begin(), id.end(), at);
    used_ += units;
    return place;
}

void IdTable::grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? 64 : 2 * slots_.size(), 0);
    old.swap(slots_);
    const std::uint64_t placeMask = (std::uint64_t{1} << kPlaceBits) - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0) continue;
        const std::u16string_view id = textAt((slot & placeMask) - 1);
        // A slot keeps only the upper bits of the hash while the lower ones choose the position,
        // so the hash is taken from the text again. The texts stay where they are, and the slot's
        // value moves unchanged.
        slots_[slotOf(id, hashOf(id))] = slot;
    }
}

// Returns false for a text already present. With 64 slots the 48th text still fits, and the 49th
// doubles them first; growing later would make the found index stale.
bool IdTable::insert(std::u16string_view id) {
    // at most three quarters of the slots taken
    if (4 * (count_ + 1) > 3 * slots_.size()) grow();
    const std::uint64_t hash = hashOf(id);
    const std::size_t i = slotOf(id, hash);
    if (slots_[i] != 0) return false;
    // Without the added one, a text at place 0 whose tag is 0 would look like a free slot.
    slots_[i] = (hash >> kPlaceBits << kPlaceBits) | (keep(id) + 1);
    ++count_;
    return true;
}

// Before the first insert there are no slots to probe, hence the check for empty.
bool IdTable::contains(std::u16string_view id) const { return !slots_.empty() && slots_[slotOf(id, hashOf(id))] != 0; }

void IdTable::clear() {
    chunks_.clear();
    room_ = used_ = 0;
    // Swapping with an empty vector gives the memory back, which clearing would not.
    std::vector<std::uint64_t>().swap(slots_);
    count_ = 0;
}

namespace {

using xercesc::DatatypeValidator;
using xercesc::DTDEntityDecl;
using xercesc::ElemStack;
using xercesc::NameIdPool;
using xercesc::NamespaceScope;
using xercesc::RefHashTableOf;
using xercesc::XMLRefInfo;
using xercesc::XMLScanner;

// The scanner's validation context: the parser's own, to which it hands all but the IDs
// declared before any reference to them.
class CompactIdContext final : public xercesc::ValidationContext {
public:
    CompactIdContext(xercesc::ValidationContext* parser, xercesc::MemoryManager* manager)
        : ValidationContext(manager), parser_(parser) {}
    // The wrapped context is owned here, since the scanner now knows only this one.
    ~CompactIdContext() override { delete parser_; }
    CompactIdContext(const CompactIdContext&) = delete;
    CompactIdContext& operator=(const CompactIdContext&) = delete;

    void addId(const XMLCh* const id) override {
        RefHashTableOf<XMLRefInfo>* refs = parser_->getIdRefList();
        if (!refs || !checking_) return;
        // referred to already: the parser's entry is declared, or it is a second declaration
        if (refs->containsKey(id)) {
            parser_->addId(id);
            return;
        }
        if (!ids_.insert(std::u16string_view(id)))
            ThrowXMLwithMemMgr1(xercesc::InvalidDatatypeValueException, xercesc::XMLExcepts::VALUE_ID_Not_Unique, id,
                                fMemoryManager);
    }
    // A reference ahead of its declaration goes to the parser's list, which later sends addId for
    // that ID down the parser's path too.
    void addIdRef(const XMLCh* const id) override {
        if (!parser_->getIdRefList() || !checking_) return;
        // a reference to an ID declared is never said
        if (!ids_.contains(std::u16string_view(id))) parser_->addIdRef(id);
    }
    // Both tables must be emptied together: IDs left in ids_ would make the same IDs in the next
    // document count as duplicates.
    void clearIdRefList() override {
        parser_->clearIdRefList();
        ids_.clear();
    }
    void toCheckIdRefList(bool check) override {
        // Kept here as well because addId and addIdRef decide on it before reaching the parser's
        // context.
        checking_ = check;
        parser_->toCheckIdRefList(check);
    }

    // This list lacks the IDs filed in ids_, so it can't serve as a list of all declared IDs.
    RefHashTableOf<XMLRefInfo>* getIdRefList() const override { return parser_->getIdRefList(); }
    void setIdRefList(RefHashTableOf<XMLRefInfo>* const list) override { parser_->setIdRefList(list); }
    const NameIdPool<DTDEntityDecl>* getEntityDeclPool() const override { return parser_->getEntityDeclPool(); }
    const NameIdPool<DTDEntityDecl>* setEntityDeclPool(const NameIdPool<DTDEntityDecl>* const pool) override {
        return parser_->setEntityDeclPool(pool);
    }
    void checkEntity(const XMLCh* const name) const override { parser_->checkEntity(name); }
    DatatypeValidator* getValidatingMemberType() const override { return parser_->getValidatingMemberType(); }
    void setValidatingMemberType(DatatypeValidator* type) override { parser_->setValidatingMemberType(type); }
    bool isPrefixUnknown(XMLCh* prefix) override { return parser_->isPrefixUnknown(prefix); }
    void setElemStack(ElemStack* stack) override { parser_->setElemStack(stack); }
    const XMLCh* getURIForPrefix(XMLCh* prefix) override { return parser_->getURIForPrefix(prefix); }
    void setScanner(XMLScanner* scanner) override { parser_->setScanner(scanner); }
    void setNamespaceScope(NamespaceScope* scope) override { parser_->setNamespaceScope(scope); }

private:
    xercesc::ValidationContext* parser_;
    IdTable ids_;
    bool checking_ = true;  // as the parser's context begins
};

}  // namespace

void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader) {
    XMLScanner& scanner = scannerOf(reader);
    xercesc::ValidationContext*& context = validationContextOf(scanner);
    // A second call for the same reader changes nothing; wrapping again would stack one context on
    // another.
    if (!context || dynamic_cast<CompactIdContext*>(context)) return;
    // the scanner deletes its context as Xerces-C's memory manager allocated it
    xercesc::MemoryManager* manager = scanner.getMemoryManager();
    // The variable is a reference to the scanner's own pointer, so this assignment installs the
    // wrapper, which has taken over the old context.
    context = new (manager) CompactIdContext(context, manager);
}

}  // namespace mirt::xml
