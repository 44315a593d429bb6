/*
 * Stores distinct UTF-16 texts compactly and finds them again by hash. A look-up probes the slot
 * table linearly and compares stored units only where the tag matches; a new text is copied into
 * the last chunk and its place packed into the empty slot where the probe ended. Growth refiles
 * the slots but leaves the chunks alone, so places stay valid.
 */
#include "values/TextSet.h"

#include "values/KeyedHash.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mirt::values {

namespace {

constexpr std::size_t kFirstChunk = 4096;  // units
constexpr std::size_t kChunk = std::size_t{1} << 20;

}  // namespace

std::uint64_t TextSet::keyedHash(std::u16string_view text) {
    return KeyedHash{}({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)});
}

std::u16string_view TextSet::textAt(std::uint64_t place) const {
    const char16_t* at = chunks_[place >> kOffsetBits].get() + (place & ((std::uint64_t{1} << kOffsetBits) - 1));
    std::size_t length = at[0];
    if (length < kShortLength) return {at + 1, length};
    // A length of 70000 is stored as 0x8001 and 4464, read back as (1 << 16) | 4464.
    length = ((length - kShortLength) << 16) | at[1];
    return {at + 2, length};
}

std::size_t TextSet::slotOf(std::u16string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> kTagShift;
    // The table size is a power of two, so the mask wraps the probe round; the loop ends because
    // mark keeps at least a quarter of the slots empty.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return i;
        if ((slot >> kTagShift) == tag && textOf(slot) == text) return i;
    }
}

std::uint64_t TextSet::keep(std::u16string_view text) {
    const std::size_t units = lengthUnits(text.size()) + text.size();
    if (chunks_.empty() || room_ - used_ < units) {
        // what a slot can say: 2^18 chunks, 512 GB of texts or more
        if (chunks_.size() >= (std::size_t{1} << (kMarkShift - kOffsetBits))) throw std::length_error("too many texts");
        // chunks double up to their largest size; a longer text takes one of its own
        room_ = std::max(units, chunks_.empty() ? kFirstChunk : std::min(2 * room_, kChunk));
        chunks_.push_back(std::make_unique_for_overwrite<char16_t[]>(room_));
        used_ = 0;
    }
    const std::uint64_t place = (std::uint64_t{chunks_.size() - 1} << kOffsetBits) | used_;
    char16_t* at = chunks_.back().get() + used_;
    if (text.size() < kShortLength) {
        *at++ = static_cast<char16_t>(text.size());
    } else {
        *at++ = static_cast<char16_t>(kShortLength + (text.size() >> 16));
        *at++ = static_cast<char16_t>(text.size() & 0xFFFF);
    }
    std::copy(text.begin(), text.end(), at);
    used_ += units;
    return place;
}

void TextSet::grow() {
    const std::vector<std::uint64_t> filed =
        std::exchange(slots_, std::vector<std::uint64_t>(slots_.empty() ? 64 : 2 * slots_.size(), 0));
    // every text filed is distinct: each goes into the first empty slot from its hash's
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : filed) {
        if (slot == 0) continue;
        // A slot keeps only the top 24 bits of the hash, while the index needs the low ones, so
        // the stored text is hashed again.
        std::size_t i = hasher_(textOf(slot)) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

std::optional<unsigned> TextSet::mark(std::u16string_view text, unsigned marks) {
    // at most three quarters of the slots taken
    if (4 * (count_ + 1) > 3 * slots_.size()) grow();
    const std::uint64_t hash = hasher_(text);
    // Probed only after any growth, which replaces the table and would leave this reference
    // dangling.
    std::uint64_t& slot = slots_[slotOf(text, hash)];
    if (slot != 0) {
        const auto had = static_cast<unsigned>(slot >> kMarkShift) & kAllMarks;
        slot |= std::uint64_t{marks & kAllMarks} << kMarkShift;
        return had;
    }
    // The plus one keeps a text at place 0 from looking like an empty slot. If keep throws, the
    // slot is still 0 and the count unchanged.
    slot = (hash >> kTagShift << kTagShift) | (std::uint64_t{marks & kAllMarks} << kMarkShift) | (keep(text) + 1);
    ++count_;
    return std::nullopt;
}

bool TextSet::contains(std::u16string_view text) const {
    // Before the first text there are no slots, and slotOf would read outside the table.
    return !slots_.empty() && slots_[slotOf(text, hasher_(text))] != 0;
}

void TextSet::clear() {
    chunks_.clear();
    room_ = used_ = 0;
    // Swapping with an empty vector releases the memory, which clear() would hold on to.
    std::vector<std::uint64_t>().swap(slots_);
    count_ = 0;
}

void TextSet::takeInOrder(unsigned marks, const std::function<void(std::u16string_view)>& visit) {
    // Empties the set even when visit throws, since the steps below break the probe order. The
    // views given to visit die with the chunks here.
    struct Emptied {
        TextSet& set;
        ~Emptied() { set.clear(); }
    } emptied{*this};
    const auto taken = std::remove_if(slots_.begin(), slots_.end(), [&](std::uint64_t slot) {
        return slot == 0 || ((slot >> kMarkShift) & kAllMarks) != marks;
    });
    std::sort(slots_.begin(), taken, [&](std::uint64_t a, std::uint64_t b) { return textOf(a) < textOf(b); });
    for (auto at = slots_.begin(); at != taken; ++at) visit(textOf(*at));
}

}  // namespace mirt::values
