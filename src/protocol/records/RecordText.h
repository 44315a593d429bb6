#pragma once

// Equality-consistent hash and text form of the protocol records, from each record's
// field visitor: hash 1, then h * 59 + field hash (43 when absent), integer fields first;
// text "Name(field=value, ...)" in declaration order, "null" when absent.

#include "values/ValueText.h"
#include "values/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirt::protocol::records {
namespace text {

// Hash over the UTF-16 code units of a UTF-8 text: h = 31 * h + unit.
std::int32_t hashText(std::string_view utf8);

template <class T>
concept Record = requires(const T& r) {
    r.hashCode();
};

template <class T>
std::int32_t hashValue(const std::vector<T>& list);
template <class T>
std::int32_t hashValue(const std::optional<T>& v);

inline std::int32_t hashValue(const std::string& v) { return hashText(v); }
inline std::int32_t hashValue(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32) ^ static_cast<std::uint32_t>(u));
}
inline std::int32_t hashValue(std::int32_t v) { return v; }
inline std::int32_t hashValue(const values::OffsetDateTime& v) { return values::hashOf(v); }
inline std::int32_t hashValue(const values::LocalDate& v) { return values::hashOf(v); }
template <Record T>
std::int32_t hashValue(const T& v) {
    return v.hashCode();
}
template <class T>
std::int32_t hashValue(const std::optional<T>& v) {
    return v ? hashValue(*v) : 43;
}

// Identity of a shared record that has no value equality (a protocol root): the pointer.
inline std::int32_t identityHash(const void* p) {
    const auto u = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32) ^ static_cast<std::uint32_t>(u));
}
// A null pointer is an absent field.
template <class T>
std::int32_t hashValue(const std::shared_ptr<T>& v) {
    return v ? identityHash(v.get()) : 43;
}
// "Name@hex" of the identity hash.
void appendIdentity(std::string& out, std::string_view name, const void* p);

// An absent list item counts 0.
template <class T>
std::int32_t itemHash(const T& v) {
    return hashValue(v);
}
template <class T>
std::int32_t itemHash(const std::optional<T>& v) {
    return v ? hashValue(*v) : 0;
}
template <class T>
std::int32_t hashValue(const std::vector<T>& list) {
    std::uint32_t h = 1;
    for (const auto& e : list) h = h * 31u + static_cast<std::uint32_t>(itemHash(e));
    return static_cast<std::int32_t>(h);
}

template <class T>
inline constexpr bool isInteger =
    std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<std::int32_t>>;

template <class R>
std::int32_t hashOf(const R& record) {
    std::uint32_t h = 1;
    record.visitFields([&](std::string_view, const auto& f) {
        if constexpr (isInteger<std::decay_t<decltype(f)>>) h = h * 59u + static_cast<std::uint32_t>(hashValue(f));
    });
    record.visitFields([&](std::string_view, const auto& f) {
        if constexpr (!isInteger<std::decay_t<decltype(f)>>) h = h * 59u + static_cast<std::uint32_t>(hashValue(f));
    });
    return static_cast<std::int32_t>(h);
}

template <class R>
void appendRecord(std::string& out, const R& record, std::string_view name) {
    values::TextWriter text{out, name};
    record.visitFields([&](std::string_view field, const auto& f) { text.field(field, f); });
    text.close();
}

}  // namespace text
}  // namespace mirt::protocol::records

// The hash and text form of a protocol record with a member visitFields(v) that calls
// v(name, field) for every field in declaration order.
#define MIRT_PROTOCOL_RECORD(Name) MIRT_PROTOCOL_RECORD_NAMED(#Name)

// The same, with the simple class name given as a constant expression (a form's name).
#define MIRT_PROTOCOL_RECORD_NAMED(nameExpr)                                                                         \
    static constexpr std::string_view recordName = nameExpr;                                                         \
    std::int32_t hashCode() const { return ::mirt::protocol::records::text::hashOf(*this); }                         \
    void appendTo(std::string& out) const { ::mirt::protocol::records::text::appendRecord(out, *this, recordName); } \
    std::string toString() const {                                                                                   \
        std::string s;                                                                                               \
        appendTo(s);                                                                                                 \
        return s;                                                                                                    \
    }
