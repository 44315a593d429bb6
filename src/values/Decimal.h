#pragma once

// Exact decimal number: an arbitrary-precision unscaled integer and a scale,
// value = unscaled / 10^scale. Values that fit 64 bits are kept inline; larger
// ones live in a shared immutable big integer (Boost.Multiprecision cpp_int,
// used only in Decimal.cpp).
//
// operator== compares value and scale (1.5 != 1.50); compareTo and the
// ordering operators compare values only (1.5 == 1.50 by compareTo).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

enum class RoundingMode : std::uint8_t { UP, DOWN, CEILING, FLOOR, HALF_UP, HALF_DOWN, HALF_EVEN, UNNECESSARY };

class Decimal {
public:
    struct Big;

    Decimal() = default;  // 0, scale 0

    // unscaled / 10^scale
    static Decimal of(std::int64_t unscaled, std::int32_t scale = 0) { return Decimal(unscaled, scale); }
    // The longest text the parses take: the digits of a longer one would cost time growing with
    // their square. No amount, count or rate of a report comes near it, and the schema check
    // refuses a report with such a number before its rules run.
    static constexpr std::size_t kMaxText = 4096;

    // XML Schema decimal lexical form: optional sign, digits with at most one
    // point, at least one digit ("5.", ".5", "-0.00"). Scale = fraction digits
    // written; no blanks, no exponent; at most kMaxText characters.
    // std::invalid_argument otherwise.
    static Decimal parse(std::string_view text);
    static std::optional<Decimal> tryParse(std::string_view text);
    // As parse, plus an optional exponent "e"/"E" with optional sign (1E+2 has scale -2).
    static Decimal parseScientific(std::string_view text);

    std::int32_t scale() const { return scale_; }
    int signum() const;
    bool isZero() const { return !big_ && small_ == 0; }
    // Unscaled value when it fits 64 bits.
    std::optional<std::int64_t> unscaledInt64() const;
    // Integer value when the number is whole and fits 64 bits.
    std::optional<std::int64_t> toInt64Exact() const;

    int compareTo(const Decimal& other) const;
    bool operator==(const Decimal& other) const;
    friend bool operator<(const Decimal& a, const Decimal& b) { return a.compareTo(b) < 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return a.compareTo(b) > 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return a.compareTo(b) <= 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return a.compareTo(b) >= 0; }
    bool equalsByValue(const Decimal& other) const { return compareTo(other) == 0; }

    // Scale of a sum or difference is the larger scale; of a product the sum of scales.
    Decimal add(const Decimal& other) const;
    Decimal subtract(const Decimal& other) const;
    Decimal multiply(const Decimal& other) const;
    Decimal negate() const;
    Decimal abs() const { return signum() < 0 ? negate() : *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.add(b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.subtract(b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.multiply(b); }
    Decimal operator-() const { return negate(); }

    // Quotient at the given scale, rounded; std::domain_error on a zero divisor
    // or when UNNECESSARY would need rounding.
    Decimal divide(const Decimal& divisor, std::int32_t scale, RoundingMode mode) const;
    // Quotient at this number's scale.
    Decimal divide(const Decimal& divisor, RoundingMode mode) const { return divide(divisor, scale_, mode); }
    Decimal setScale(std::int32_t scale, RoundingMode mode = RoundingMode::UNNECESSARY) const;
    // Same value with trailing fraction zeros removed (zero becomes scale 0).
    Decimal stripTrailingZeros() const;

    // Canonical text: plain with the scale kept ("1.50", "-0.05", "100"),
    // exponent form only for a negative scale or very small values ("1E+2", "1E-7").
    std::string toString() const;
    void appendTo(std::string& out) const;
    // Never an exponent: "100" for 1E+2.
    std::string toPlainString() const;
    std::int32_t hashCode() const;
    friend void PrintTo(const Decimal& d, std::ostream* os);

private:
    Decimal(std::int64_t unscaled, std::int32_t scale) : small_(unscaled), scale_(scale) {}
    friend struct DecimalOps;

    std::int64_t small_ = 0;
    std::int32_t scale_ = 0;
    std::shared_ptr<const Big> big_;  // set only when the unscaled value does not fit 64 bits
};

std::string_view name(RoundingMode mode);

}  // namespace mirt::values
