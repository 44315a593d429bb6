/*
 * Writes dictionary records, or the message of a failed read, into a compact binary form and reads
 * that form back. Both writers build a payload and leave the header to form. The reader checks the
 * header and the payload's digest before it decodes anything, then rebuilds records field by field
 * in the type's order. A mismatch at any step gives an empty result, never a partial list, while a
 * stored failure is thrown.
 */
#include "dictionaries/PackedDictionary.h"

#include "values/DamageDigest.h"
#include "values/PackedBytes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mirt::dictionaries {

namespace {

constexpr std::string_view kMagic{"MIRTDIC1", 8};
// The numbers of Kind and Tag are written into the form, so changing one changes the layout.
enum class Kind : std::uint8_t { RECORDS = 0, FAILURE = 1 };
enum class Tag : std::uint8_t { ABSENT = 0, TEXT = 1, NO = 2, YES = 3 };

// Maps to the layout's own numbers, so the form does not depend on how FieldKind is numbered.
std::uint8_t kindOf(FieldKind kind) { return kind == FieldKind::Flag ? 1 : 0; }

// The header takes 29 bytes plus one per field. One record with the text "AB" and a true flag has
// a payload of 4 + (1 + 4 + 2) + 1 = 12 bytes and a header of 31, 43 in all. A failure has no type
// and so a field count of 0.
std::string form(Kind kind, const DictionaryClass* type, const std::string& payload) {
    std::string out(kMagic);
    out += static_cast<char>(kind);
    const std::size_t fields = type ? type->fields().size() : 0;
    values::appendLittleEndian(out, fields, 4);
    if (type) {
        for (const DictionaryField& field : type->fields()) out += static_cast<char>(kindOf(field.kind));
    }
    values::appendLittleEndian(out, payload.size(), 8);
    values::appendLittleEndian(out, values::damageDigest(payload), 8);
    return out + payload;
}

}  // namespace

std::string packDictionary(std::span<const DictionaryRecord> records, const DictionaryClass& type) {
    const auto fields = type.fields();
    std::string payload;
    values::appendLittleEndian(payload, records.size(), 4);
    for (const DictionaryRecord& record : records) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldValue value = type.get(record, i);
            if (const auto* text = std::get_if<std::string>(&value)) {
                // The length is stored in four bytes, so a longer text is refused rather than cut.
                if (text->size() > std::numeric_limits<std::uint32_t>::max())
                    throw std::length_error("dictionary text too long");
                payload += static_cast<char>(Tag::TEXT);
                values::appendLittleEndian(payload, text->size(), 4);
                payload += *text;
            } else if (const auto* flag = std::get_if<bool>(&value)) {
                payload += static_cast<char>(*flag ? Tag::YES : Tag::NO);
            } else {
                payload += static_cast<char>(Tag::ABSENT);
            }
        }
    }
    return form(Kind::RECORDS, &type, payload);
}

std::string packFailure(std::string_view message) { return form(Kind::FAILURE, nullptr, std::string(message)); }

std::optional<std::vector<DictionaryRecord>> unpackDictionary(std::string_view packed, const DictionaryClass& type) {
    values::PackedReader header(packed);
    std::string_view magic, kinds, kindByte;
    std::uint64_t fieldCount = 0, length = 0, digest = 0;
    // The reads must keep the order in which form writes; the first one that fails stops the
    // chain.
    if (!header.bytes(kMagic.size(), magic) || magic != kMagic || !header.bytes(1, kindByte) ||
        !header.integer(4, fieldCount) || !header.bytes(fieldCount, kinds) || !header.integer(8, length) ||
        !header.integer(8, digest))
        return std::nullopt;
    const std::string_view payload = header.rest();
    // The digest covers the payload alone; the kind, field count and field kinds are checked one
    // by one below.
    if (payload.size() != length || values::damageDigest(payload) != digest) return std::nullopt;
    const auto kind = static_cast<Kind>(static_cast<std::uint8_t>(kindByte[0]));
    if (kind == Kind::FAILURE) {
        if (fieldCount != 0) return std::nullopt;
        throw std::runtime_error(std::string(payload));
    }
    if (kind != Kind::RECORDS) return std::nullopt;
    const auto fields = type.fields();
    if (fieldCount != fields.size()) return std::nullopt;
    // Field names are not stored, so only the number, order and kinds of fields are compared with
    // the type.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (static_cast<std::uint8_t>(kinds[i]) != kindOf(fields[i].kind)) return std::nullopt;
    }

    values::PackedReader in(payload);
    std::uint64_t count = 0;
    if (!in.integer(4, count)) return std::nullopt;
    // every record takes a byte a field at least
    if (count > in.rest().size() / std::max<std::size_t>(fields.size(), 1)) return std::nullopt;
    // The count was held against the bytes left before memory is reserved for it: 10 bytes and 3
    // fields allow at most 3 records.
    std::vector<DictionaryRecord> records;
    records.reserve(count);
    for (std::uint64_t r = 0; r < count; ++r) {
        DictionaryRecord& record = type.emplaceInto(records);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string_view tagByte;
            if (!in.bytes(1, tagByte)) return std::nullopt;
            switch (static_cast<Tag>(static_cast<std::uint8_t>(tagByte[0]))) {
                // The field stays as emplaceInto left it.
                case Tag::ABSENT:
                    break;
                case Tag::TEXT: {
                    std::uint64_t size = 0;
                    std::string_view text;
                    // A text tag on a flag field rejects the whole form, as does a length that
                    // runs past the payload.
                    if (fields[i].kind != FieldKind::Text || !in.integer(4, size) || !in.bytes(size, text))
                        return std::nullopt;
                    type.setText(record, i, std::string(text));
                    break;
                }
                case Tag::NO:
                case Tag::YES:
                    if (fields[i].kind != FieldKind::Flag) return std::nullopt;
                    type.setFlag(record, i, static_cast<Tag>(static_cast<std::uint8_t>(tagByte[0])) == Tag::YES);
                    break;
                default:
                    return std::nullopt;
            }
        }
    }
    // Bytes left after the last record mean the count and the content disagree.
    if (!in.done()) return std::nullopt;
    return records;
}

}  // namespace mirt::dictionaries
