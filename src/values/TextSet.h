#pragma once

// A set of texts, each kept in a few bytes beside its units with two bits of marks its user sets:
// the units once each, after their length, in chunks that never move, found through an
// open-addressing table of 8-byte slots at most three quarters full. A slot holds the top 24 bits
// of the text's hash (its tag), the marks and where the text starts; a look-up compares the text
// of every slot of its tag. Filed by the keyed hash of file text, so that a file cannot choose
// texts that share a slot, or by a hasher a test gives.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mirt::values {

class TextSet {
public:
    using Hasher = std::uint64_t (*)(std::u16string_view text);
    // The keyed hash of the text's units (KeyedHash, under the process's key).
    static std::uint64_t keyedHash(std::u16string_view text);

    // Marks go up to this one; a text is filed with none unless given some.
    static constexpr unsigned kAllMarks = 3;

    explicit TextSet(Hasher hasher = keyedHash) : hasher_(hasher) {}

    // Whether `text` is new to the set; it holds it after.
    bool insert(std::u16string_view text) { return !mark(text, 0).has_value(); }
    // The marks `text` had, nothing where it was new; it holds it after, with `marks` added to them.
    std::optional<unsigned> mark(std::u16string_view text, unsigned marks);
    bool contains(std::u16string_view text) const;
    std::size_t size() const { return count_; }
    void clear();

    // The most bytes the set holds for a text of `units` it files: the units, after their length,
    // and a slot in a table at least three eighths full, beside the old table as it doubles.
    static constexpr std::size_t mostBytesOf(std::size_t units) {
        return sizeof(char16_t) * (lengthUnits(units) + units) + kMostSlotBytes;
    }

    // Gives `visit` each text whose marks are `marks` exactly, in the order of their units (as
    // numbers, a text before those it begins), then empties the set: the texts are sorted where
    // their slots were, in no memory of their own.
    void takeInOrder(unsigned marks, const std::function<void(std::u16string_view)>& visit);

private:
    // a length below this takes one unit before the text, a longer one two
    static constexpr std::size_t kShortLength = 0x8000;
    static constexpr std::size_t lengthUnits(std::size_t length) { return length < kShortLength ? 1 : 2; }
    // the slots' bytes for each text: a slot's over the three eighths taken, and as much again
    // by half for the old slots as the table doubles
    static constexpr std::size_t kMostSlotBytes = sizeof(std::uint64_t) * 8 * 3 / (3 * 2);

    // A slot: 0 when empty, else the tag, the marks and where the text starts plus one.
    static constexpr int kTagShift = 40;
    static constexpr int kMarkShift = 38;
    static constexpr int kOffsetBits = 20;  // a chunk's units: at most 2^20, or one text of its own
    static constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kMarkShift) - 1;

    std::u16string_view textAt(std::uint64_t place) const;
    std::u16string_view textOf(std::uint64_t slot) const { return textAt((slot & kPlaceMask) - 1); }
    // The slot of `text`, or the empty one where it would go.
    std::size_t slotOf(std::u16string_view text, std::uint64_t hash) const;
    std::uint64_t keep(std::u16string_view text);
    void grow();

    Hasher hasher_;
    std::vector<std::unique_ptr<char16_t[]>> chunks_;
    std::size_t room_ = 0;  // units of the last chunk
    std::size_t used_ = 0;  // of them used
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace mirt::values
