#pragma once

// Closed code tables of the model. A table lists its constants once, X(NAME, field...);
// the class holds one constant, converts to its enumerator for switch and ==, and prints
// its name. Lookups walk the constants in declaration order and compare exactly.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#define MIRT_CT_CONST(NAME, ...) NAME,
#define MIRT_CT_NAME(NAME, ...) #NAME,
#define MIRT_CT_FIRST(NAME, A, ...) A,
#define MIRT_CT_SECOND(NAME, A, B) B,

#define MIRT_CODE_TABLE_BEGIN(Cls, LIST)                      \
    class Cls {                                               \
    public:                                                   \
        enum Value : std::uint8_t { LIST(MIRT_CT_CONST) };    \
        constexpr Cls(Value v) : v_(v) {}                     \
        constexpr operator Value() const { return v_; }       \
        int ordinal() const { return v_; }                    \
        std::string_view name() const;                        \
        /* All constants in declaration order, a new list. */ \
        static std::vector<Cls> values();                     \
                                                              \
    private:                                                  \
        Value v_;                                             \
                                                              \
    public:

#define MIRT_CODE_TABLE_END \
    }                       \
    ;

namespace mirt::model {
namespace detail {

// Index of the first entry equal to the text, or -1.
template <std::size_t N>
int indexOf(const std::string_view (&codes)[N], std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == text) return static_cast<int>(i);
    return -1;
}
template <std::size_t N>
int indexOf(const std::int32_t (&codes)[N], std::int32_t value) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == value) return static_cast<int>(i);
    return -1;
}

// The constant of the first entry equal to the key, or nothing.
template <class T, class Codes, class Key>
std::optional<T> find(const Codes& codes, const Key& key) {
    int i = indexOf(codes, key);
    if (i < 0) return std::nullopt;
    return T(static_cast<typename T::Value>(i));
}
// As find; nothing for an absent code.
template <class T, class Codes>
std::optional<T> findText(const Codes& codes, std::optional<std::string_view> code) {
    if (!code) return std::nullopt;
    return find<T>(codes, *code);
}

}  // namespace detail
}  // namespace mirt::model

// Definitions of name() and values() for a table in its .cpp file.
#define MIRT_CODE_TABLE_COMMON(Cls, LIST)                                                                \
    namespace {                                                                                          \
    constexpr std::string_view Cls##Names[] = {LIST(MIRT_CT_NAME)};                                      \
    }                                                                                                    \
    std::string_view Cls::name() const { return Cls##Names[v_]; }                                        \
    std::vector<Cls> Cls::values() {                                                                     \
        std::vector<Cls> all;                                                                            \
        for (std::size_t i = 0; i < std::size(Cls##Names); ++i) all.emplace_back(static_cast<Value>(i)); \
        return all;                                                                                      \
    }
