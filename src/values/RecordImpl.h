#pragma once

// Generation of hash and text form from a record's field list; include only in
// the .cpp of a record:
//   MIRT_RECORD_DEFINE(PersonDto, MIRT_PERSON_DTO_FIELDS)
//
// Hash: start at 1, then for every field value = value * 59 + hash(field) in
// wrapping 32-bit arithmetic; the 64-bit, 32-bit and truth-value fields first
// in declaration order, then all others. An absent field adds 43, true 1231,
// false 1237, a 64-bit integer the xor of its halves.
// Text form: Name(a=1, b=null, list=[X(...), X(...)]).

#include "values/Record.h"
#include "values/ValueText.h"
#include "values/DateTime.h"

#include <concepts>
#include <ostream>
#include <string_view>
#include <type_traits>

namespace mirt::values {

template <class T>
inline constexpr bool isNumberGroup =
    std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<std::int32_t>> ||
    std::is_same_v<T, std::optional<bool>>;

template <class T>
concept SelfHashing = requires(const T& v) {
    { v.hashCode() } -> std::convertible_to<std::int32_t>;
};

inline std::int32_t hashValue(std::int64_t v) {
    auto u = static_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32) ^ static_cast<std::uint32_t>(u));
}
inline std::int32_t hashValue(std::int32_t v) { return v; }
inline std::int32_t hashValue(bool v) { return v ? 1231 : 1237; }
inline std::int32_t hashValue(const std::string& v) {
    std::uint32_t h = 0;
    for (unsigned char c : v) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}
inline std::int32_t hashValue(const values::LocalDate& v) { return values::hashOf(v); }
inline std::int32_t hashValue(const values::LocalDateTime& v) { return values::hashOf(v); }
inline std::int32_t hashValue(const values::OffsetDateTime& v) { return values::hashOf(v); }
template <SelfHashing T>
std::int32_t hashValue(const T& v) {
    return v.hashCode();
}
template <class T>
std::int32_t hashValue(const std::vector<T>& list) {
    std::uint32_t h = 1;
    for (const auto& e : list) h = h * 31u + static_cast<std::uint32_t>(hashValue(e));
    return static_cast<std::int32_t>(h);
}
template <class T>
std::int32_t hashValue(const std::optional<T>& v) {
    return v ? hashValue(*v) : 43;
}

class Hasher {
public:
    template <class T>
    void add(const T& field) {
        h_ = h_ * 59u + static_cast<std::uint32_t>(hashValue(field));
    }
    std::int32_t value() const { return static_cast<std::int32_t>(h_); }

private:
    std::uint32_t h_ = 1;
};

}  // namespace mirt::values

#define MIRT_RECORD_HASH_NUMBER(type, name, ...) \
    if constexpr (::mirt::values::isNumberGroup<type>) hasher.add(name);
#define MIRT_RECORD_HASH_OTHER(type, name, ...) \
    if constexpr (!::mirt::values::isNumberGroup<type>) hasher.add(name);
#define MIRT_RECORD_TEXT_FIELD(type, name, ...) text.field(#name, name);

// Text of the fields only, for records whose text form has another name.
#define MIRT_RECORD_DEFINE_NAMED(Record, TextName, FIELDS) \
    std::int32_t Record::hashCode() const {                \
        ::mirt::values::Hasher hasher;                     \
        FIELDS(MIRT_RECORD_HASH_NUMBER)                    \
        FIELDS(MIRT_RECORD_HASH_OTHER)                     \
        return hasher.value();                             \
    }                                                      \
    void Record::appendTo(std::string& out) const {        \
        ::mirt::values::TextWriter text{out, TextName};    \
        FIELDS(MIRT_RECORD_TEXT_FIELD)                     \
        text.close();                                      \
    }                                                      \
    std::string Record::toString() const {                 \
        std::string s;                                     \
        appendTo(s);                                       \
        return s;                                          \
    }                                                      \
    void PrintTo(const Record& r, std::ostream* os) { *os << r.toString(); }

#define MIRT_RECORD_DEFINE(Record, FIELDS) MIRT_RECORD_DEFINE_NAMED(Record, #Record, FIELDS)
