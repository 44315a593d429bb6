#pragma once

// The IDs a schema check meets (the objects of a signature, their manifests and properties carry
// them), filed in a few bytes beside their text. Xerces-C keeps an entry, a copy of the value and
// an element of a bucket for each, so that a report of 2,000,000 objects with IDs (52 MB) peaked
// at 293 MiB, now at 151 MiB. A reference to an ID not declared yet goes on into the parser's own
// table, which its check at the document's end reads.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {

// Has the schema check of `reader` file the IDs it meets in an IdTable, with the same findings:
// an ID declared twice is said where the second stands, a reference to one never declared at
// the document's end.
void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader);

// A set of strings: their units once each, after their length, in chunks that never move, found
// through an open-addressing table by the keyed hash of file text, of 8-byte slots at most three
// quarters full.
class IdTable {
public:
    // Whether `id` is new to the table; it holds it after.
    bool insert(std::u16string_view id);
    bool contains(std::u16string_view id) const;
    std::size_t size() const { return count_; }
    void clear();

private:
    // A slot: 0 when empty, else the top bits of the hash over where the text starts, plus one.
    static constexpr int kPlaceBits = 40;
    static constexpr int kOffsetBits = 20;  // a chunk's units: at most 2^20, or one text of its own

    static std::uint64_t hashOf(std::u16string_view id);
    std::u16string_view textAt(std::uint64_t place) const;
    // The slot of `id`, or the empty one where it would go.
    std::size_t slotOf(std::u16string_view id, std::uint64_t hash) const;
    std::uint64_t keep(std::u16string_view id);
    void grow();

    std::vector<std::unique_ptr<char16_t[]>> chunks_;
    std::size_t room_ = 0;  // units of the last chunk
    std::size_t used_ = 0;  // of them used
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace mirt::xml
