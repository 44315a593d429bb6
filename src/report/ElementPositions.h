#pragma once

#include "values/ChunkedList.h"
#include "report/ElementPathTable.h"
#include "report/XmlElementMetadataDto.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace mirt::report {

// Document type code of EFS-1 in the element positions.
inline constexpr std::int32_t kEfs1DocumentType = 11;

// One element as the walk records it, in document order: its number (from 1), its parent
// record's number (0: none), the table node that names it, the line of the end of its start
// tag, its position in the innermost repeated block and the step it adds to its parent
// record's path (closed by "[position]" when positionedStep).
struct ElementPosition {
    std::int64_t line = -1;
    const ElementPathTable::Node* node = nullptr;
    values::InternedString step;
    std::uint32_t idInDocument = 0;
    std::uint32_t parentId = 0;
    std::int32_t position = 1;
    bool positionedStep = false;
};

// The element positions of one report: one compact entry per recorded element in the order
// the walk saw them (document order), the texts that repeat (report, document type, attribute
// name, element name, path step) kept once per kind. The parent link is resolved when an entry
// is appended; paths are built from the parent chain only when asked for. One writer appends
// (serialised by the owner); any thread may read the entries below size() meanwhile.
class ElementPositions {
public:
    using Record = report::XmlElementMetadataDto;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    ElementPositions() = default;
    ElementPositions(const ElementPositions&) = delete;
    ElementPositions& operator=(const ElementPositions&) = delete;

    static constexpr std::size_t max_size() { return Entries::max_size(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The record's parent is the latest entry of the same report whose idInDocument is the
    // record's parentId (none when no such entry came before).
    void append(const Record& record);
    // A walk's element of the report with that id (document type 11, no record id); the table
    // that names it must live while it is appended.
    void append(const ElementPosition& element, std::optional<std::int64_t> aggregateId);
    // Every entry of `from`, in its order, as if its elements were appended here one by one.
    void append(const ElementPositions& from);
    // The report id of positions a walk recorded before it was known: every kind carries it.
    // Made by the one writer, before any reader.
    void setAggregateId(std::int64_t aggregateId);

    values::PackedOptional<std::int64_t> id(std::uint32_t i) const { return kind(i).id; }
    values::PackedOptional<std::int64_t> aggregateId(std::uint32_t i) const { return kind(i).aggregateId; }
    values::PackedOptional<std::int32_t> documentType(std::uint32_t i) const { return kind(i).documentType; }
    values::PackedOptional<std::int64_t> idInDocument(std::uint32_t i) const {
        const Entry& e = entry(i);
        return e.flags & kWide ? wide_[e.line].idInDocument : std::int64_t{i} + 1;
    }
    const values::PackedOptional<values::InternedString>& attribute(std::uint32_t i) const { return kind(i).attribute; }
    values::PackedOptional<std::int32_t> position(std::uint32_t i) const { return entry(i).position; }
    values::PackedOptional<std::int64_t> line(std::uint32_t i) const {
        const Entry& e = entry(i);
        return e.flags & kWide ? wide_[e.line].line : std::int64_t{e.line};
    }
    const values::PackedOptional<values::InternedString>& name(std::uint32_t i) const { return kind(i).name; }
    values::PackedOptional<std::int64_t> parentId(std::uint32_t i) const;
    // The entry the parent link names, or kNone.
    std::uint32_t parent(std::uint32_t i) const {
        const Entry& e = entry(i);
        return e.flags & kOrphan ? kNone : e.parent;
    }

    // The kind of the entry: entries of one kind share report, document type, names and step.
    std::uint32_t kindOf(std::uint32_t i) const { return entry(i).kind; }

    // The indexed path, e.g. "/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[1]/СНИЛС"; absent when the entry has no path step.
    std::optional<std::string> path(std::uint32_t i) const;
    void appendPathTo(std::uint32_t i, std::string& out) const;

    // The entry in its stored form (without parent link or path step) and its text form, path included.
    Record record(std::uint32_t i) const;
    void appendRecordTo(std::uint32_t i, std::string& out) const;

private:
    friend class ElementPositionIndex;  // reads the entries in bulk while it is built

    static constexpr std::uint8_t kPositioned = 1;  // the position closes the path step as "[n]"
    static constexpr std::uint8_t kOrphan = 2;      // parent holds a slot of orphanParentIds_
    static constexpr std::uint8_t kWide = 4;        // line holds a slot of wide_

    struct Kind {
        values::PackedOptional<std::int64_t> id;
        values::PackedOptional<std::int64_t> aggregateId;
        values::PackedOptional<std::int32_t> documentType;
        values::PackedOptional<values::InternedString> attribute;
        values::PackedOptional<values::InternedString> name;
        values::InternedString step;

        bool operator==(const Kind&) const = default;
    };
    struct KindHash {
        std::size_t operator()(const Kind& k) const;
    };
    // Sixteen bytes: an entry whose idInDocument is its number (its index + 1, as the walk numbers
    // them) and whose line fits 32 bits keeps the line itself; any other keeps both in wide_.
    struct Entry {
        std::uint32_t kind : 24 = 0;
        std::uint32_t flags : 8 = 0;
        std::uint32_t parent = kNone;  // entry index, or an orphanParentIds_ slot
        values::PackedOptional<std::int32_t> position;
        std::uint32_t line = 0;  // the line, or a wide_ slot
    };
    static_assert(sizeof(Entry) == 16);
    struct Wide {
        values::PackedOptional<std::int64_t> idInDocument;
        values::PackedOptional<std::int64_t> line;
    };
    using Entries = values::ChunkedList<Entry, 4096, 16384>;

    const Entry& entry(std::uint32_t i) const { return entries_[i]; }
    const Kind& kind(std::uint32_t i) const { return kinds_[entries_[i].kind]; }
    std::uint32_t findParent(std::int64_t parentId, values::PackedOptional<std::int64_t> aggregateId) const;
    std::uint32_t kindIndex(const Kind& kind);
    // `index`: the number the entry gets (size()); the entry's flags and line set for its id and line.
    void placeIdAndLine(Entry& entry, std::uint32_t index, values::PackedOptional<std::int64_t> idInDocument,
                        values::PackedOptional<std::int64_t> line) {
        if (idInDocument == std::int64_t{index} + 1 && line && *line >= 0 && *line <= std::int64_t{0xFFFFFFFF}) {
            entry.line = static_cast<std::uint32_t>(*line);
            return;
        }
        placeWide(entry, idInDocument, line);
    }
    void placeWide(Entry& entry, values::PackedOptional<std::int64_t> idInDocument,
                   values::PackedOptional<std::int64_t> line);
    void add(const Kind& kind, Entry entry, values::PackedOptional<std::int64_t> idInDocument,
             values::PackedOptional<std::int64_t> line, std::optional<std::int64_t> parentId);
    // entry.kind set
    void add(Entry entry, values::PackedOptional<std::int64_t> idInDocument, values::PackedOptional<std::int64_t> line,
             std::optional<std::int64_t> parentId);

    Entries entries_;
    values::ChunkedList<Kind, 256, 65536> kinds_;
    // parentIds that name no earlier entry
    values::ChunkedList<std::int64_t, 256, 65536> orphanParentIds_;
    // ids and lines of the entries that do not keep them themselves
    values::ChunkedList<Wide, 4096, 16384> wide_;
    // writer only
    std::unordered_map<Kind, std::uint32_t, KindHash> kindIndex_;
    // the kinds of a walk's elements last seen, by table node and step
    struct WalkKind {
        const ElementPathTable::Node* node = nullptr;
        std::uintptr_t step = 0;
        std::optional<std::int64_t> aggregateId;
        std::uint32_t kind = 0;
    };
    static constexpr std::size_t kWalkKinds = 256;
    std::array<WalkKind, kWalkKinds> walkKinds_{};
    // the latest entry of an idInDocument that is not its entry's number (the walk numbers from 1)
    std::unordered_map<std::int64_t, std::uint32_t> irregularIds_;
};

}  // namespace mirt::report
