/*
 * Stores an optional without a separate flag by giving up one value of the type: the lowest
 * integer, or a null pointer for interned text. Presence is worked out from the stored value on
 * each call, and conversions to and from std::optional translate that value.
 */
#pragma once

// An optional integer kept in the integer's own size: the type's lowest value stands for
// "absent". For records stored by the million whose fields never take that value (ids, lines,
// positions). Reads like std::optional and converts to it. The interned-text form keeps
// "absent" as a null text.

#include "values/InternedString.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace mirt::values {

template <class T>
class PackedOptional {
    // An unsigned type is refused because its lowest value is 0, which ordinary fields do take.
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    static constexpr T kAbsent = std::numeric_limits<T>::min();

public:
    using value_type = T;

    constexpr PackedOptional() = default;
    constexpr PackedOptional(std::nullopt_t) {}
    // A value equal to kAbsent is stored as absent: for a 32-bit T, -2147483648 reads back as
    // none. A wider U is narrowed by the cast without a check.
    template <class U, std::enable_if_t<std::is_integral_v<U>, int> = 0>
    constexpr PackedOptional(U v) : v_(static_cast<T>(v)) {}
    template <class U>
    constexpr PackedOptional(const std::optional<U>& v) : v_(v ? static_cast<T>(*v) : kAbsent) {}

    constexpr bool has_value() const { return v_ != kAbsent; }
    constexpr explicit operator bool() const { return has_value(); }
    // Makes no check: on an absent value it returns kAbsent itself.
    constexpr T operator*() const { return v_; }
    constexpr T value_or(T fallback) const { return has_value() ? v_ : fallback; }
    constexpr std::optional<T> get() const { return has_value() ? std::optional<T>(v_) : std::nullopt; }
    constexpr operator std::optional<T>() const { return get(); }
    void reset() { v_ = kAbsent; }

    friend constexpr bool operator==(PackedOptional a, PackedOptional b) { return a.v_ == b.v_; }
    friend constexpr bool operator==(PackedOptional a, std::nullopt_t) { return !a.has_value(); }
    template <class U>
    friend constexpr bool operator==(PackedOptional a, const std::optional<U>& b) {
        return b ? a.has_value() && a.v_ == *b : !a.has_value();
    }
    template <class U, std::enable_if_t<std::is_integral_v<U>, int> = 0>
    friend constexpr bool operator==(PackedOptional a, U b) {
        // Presence is tested first, so an absent value differs even from a plain integer equal to
        // kAbsent.
        return a.has_value() && a.v_ == b;
    }

private:
    T v_ = kAbsent;
};

// Keeps the pointer's size for interned text. The empty text has an address in the pool, so it
// stays distinct from absent.
template <>
class PackedOptional<values::InternedString> {
    using Text = values::InternedString;

public:
    using value_type = Text;

    PackedOptional() = default;
    PackedOptional(std::nullopt_t) {}
    PackedOptional(Text v) : v_(v) {}
    PackedOptional(const std::optional<Text>& v) {
        if (v) v_ = *v;
    }

    bool has_value() const { return pointer(v_) != nullptr; }
    explicit operator bool() const { return has_value(); }
    const Text& operator*() const { return v_; }
    // Test has_value first: when absent this still points to v_, whose text pointer is null, and
    // str() or view() would dereference it.
    const Text* operator->() const { return &v_; }
    std::optional<Text> get() const { return has_value() ? std::optional<Text>(v_) : std::nullopt; }
    operator std::optional<Text>() const { return get(); }
    void reset() { v_ = Text(static_cast<const std::string*>(nullptr)); }

    // Comparing addresses is enough, as equal texts share one pooled string, and it reads no text,
    // so absent values compare too.
    friend bool operator==(const PackedOptional& a, const PackedOptional& b) { return pointer(a.v_) == pointer(b.v_); }
    friend bool operator==(const PackedOptional& a, const Text& b) { return pointer(a.v_) == pointer(b); }

private:
    static const std::string* pointer(const Text& t) { return t.text_; }

    // The null must be given explicitly: InternedString's default constructor points to the pooled
    // empty text, which would count as present.
    Text v_{static_cast<const std::string*>(nullptr)};
};

}  // namespace mirt::values
