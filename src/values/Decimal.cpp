/*
 * Calculates exactly with decimals by keeping the unscaled value in 64 bits where it fits and in a
 * shared big integer otherwise. Sums, comparisons and products try 128-bit arithmetic first and
 * fall back to big integers. Results that may leave 64 bits go through DecimalOps::make, which
 * picks the form, so an unscaled value has just one representation; equality, the zero test and
 * the hash depend on that. The parsing functions share one scanner and one digit converter, and
 * both text forms get their digits from the same helper.
 */
#include "values/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <ostream>
#include <stdexcept>

namespace mirt::values {

using BigInt = boost::multiprecision::cpp_int;
using Int128 = __int128;

// Defined here so that the header needs only a forward declaration and no Boost include.
struct Decimal::Big {
    BigInt value;
};

namespace {

// Powers 10^0 to 10^18, the largest that fits a signed 64-bit integer.
constexpr std::array<std::int64_t, 19> pow10Small = [] {
    std::array<std::int64_t, 19> p{};
    std::int64_t v = 1;
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = v;
        // Skips the multiplication after the last entry, since 10^19 would overflow and the
        // constant would not compile.
        if (i + 1 < p.size()) v *= 10;
    }
    return p;
}();

// n must not be negative; callers pass the size of a scale difference. The reference stays valid
// after the lock is released, because both stores are static and their entries are not removed or
// changed once made.
const BigInt& pow10Big(std::int64_t n) {
    static const std::array<BigInt, 64> cache = [] {
        std::array<BigInt, 64> c;
        BigInt v = 1;
        for (auto& e : c) {
            e = v;
            v *= 10;
        }
        return c;
    }();
    if (n < 64) return cache[static_cast<std::size_t>(n)];
    // larger powers are kept once made (a map keeps its elements in place); not per thread:
    // MinGW's emulated thread-local storage is freed before the destructors of its objects run
    static std::mutex mutex;
    static std::map<std::int64_t, BigInt> larger;
    // Held while the power is computed too, so another thread asking for the same n waits and
    // cannot see the new entry before it has its value.
    std::lock_guard lock(mutex);
    auto [it, made] = larger.try_emplace(n);
    if (made) it->second = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(n));
    return it->second;
}

// Callers compute scales in 64 bits and narrow them here, so that an overflow throws and does not
// wrap.
std::int32_t checkedScale(std::int64_t scale) {
    if (scale > std::numeric_limits<std::int32_t>::max() || scale < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("Decimal scale out of range");
    return static_cast<std::int32_t>(scale);
}

bool fits64(Int128 v) {
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

[[noreturn]] void badNumber(std::string_view text) {
    // An overlong text is reported by its length only, which keeps the message short.
    if (text.size() > Decimal::kMaxText)
        throw std::invalid_argument(
            "Character array is longer than a decimal number may be: " + std::to_string(text.size()) + " characters");
    throw std::invalid_argument("Character array is not a valid decimal number: \"" + std::string(text) + "\"");
}

// Digits and scale of the decimal part of a text; pos ends after the number part.
struct Scanned {
    bool negative = false;
    // Both parts are views into the scanned text and must not outlive it.
    std::string_view intDigits;
    std::string_view fracDigits;
    std::size_t end = 0;
};

// Reads an optional sign and digits with at most one point, and leaves it to the caller whether
// anything may follow out.end. "5." and ".5" pass with one part empty; "." alone or a bare sign
// returns false.
bool scanNumber(std::string_view text, Scanned& out) {
    if (text.size() > Decimal::kMaxText) return false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    out.intDigits = text.substr(intStart, i - intStart);
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fracStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        out.fracDigits = text.substr(fracStart, i - fracStart);
    }
    out.end = i;
    return !out.intDigits.empty() || !out.fracDigits.empty();
}

}  // namespace

// Helpers that need the private constructor and fields of Decimal, kept out of the header because
// their signatures use Boost and 128-bit types.
struct DecimalOps {
    static BigInt big(const Decimal& d) { return d.big_ ? d.big_->value : BigInt(d.small_); }

    // The only place that sets big_, and only for a value outside 64 bits. A big integer that has
    // shrunk returns to the inline form here; any new code path must keep this rule.
    static Decimal make(const BigInt& v, std::int32_t scale) {
        if (v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max())
            return Decimal(static_cast<std::int64_t>(v), scale);
        Decimal d(0, scale);
        d.big_ = std::make_shared<const Decimal::Big>(Decimal::Big{v});
        return d;
    }

    static Decimal make(Int128 v, std::int32_t scale) {
        if (fits64(v)) return Decimal(static_cast<std::int64_t>(v), scale);
        bool neg = v < 0;
        // Adding 1 before negating and again afterwards gives the magnitude even of the smallest
        // 128-bit value, whose plain negation would overflow.
        unsigned __int128 u = neg ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
        // Rebuilds the magnitude from its upper and lower 64 bits: 2^64 + 5 arrives as 1 and 5.
        BigInt b = static_cast<std::uint64_t>(u >> 64);
        b <<= 64;
        b += static_cast<std::uint64_t>(u);
        if (neg) b = -b;
        return make(b, scale);
    }

    static Decimal fromDigits(bool negative, std::string_view intDigits, std::string_view fracDigits,
                              std::int64_t scale) {
        std::int32_t s = checkedScale(scale);
        std::size_t significant = 0;
        bool started = false;
        std::uint64_t acc = 0;
        auto feed = [&](std::string_view digits) {
            for (char c : digits) {
                // Leading zeros do not count as significant, across the point as well: "0.05" has
                // one significant digit.
                if (!started && c == '0') continue;
                started = true;
                ++significant;
                // Stops accumulating after 18 digits, as more could overflow later; significant
                // still counts on, and the test below then ignores acc.
                if (significant <= 18) acc = acc * 10 + static_cast<unsigned>(c - '0');
            }
        };
        feed(intDigits);
        feed(fracDigits);
        // Any 18 digits fit 64 bits, while 19 may not. "-0.05" ends here with acc 5 and becomes -5
        // with scale 2.
        if (significant <= 18) {
            auto v = static_cast<std::int64_t>(acc);
            return Decimal(negative ? -v : v, s);
        }
        std::string digits;
        digits.reserve(intDigits.size() + fracDigits.size());
        digits.append(intDigits);
        digits.append(fracDigits);
        BigInt v(digits);
        if (negative) v = -v;
        return make(v, s);
    }

    // Unscaled values of a and b brought to the larger scale, if both fit 128 bits.
    static bool aligned128(const Decimal& a, const Decimal& b, Int128& x, Int128& y, std::int32_t& scale) {
        if (a.big_ || b.big_) return false;
        std::int64_t diff = static_cast<std::int64_t>(a.scale_) - b.scale_;
        // With a shift of at most 18 a 64-bit value times 10^18 stays below 2^123, so the products
        // and their later sum both fit 128 bits. On false the outputs are not set and must not be
        // read.
        if (diff > 18 || diff < -18) return false;
        x = a.small_;
        y = b.small_;
        // The operand with the smaller scale is multiplied up: for 1.5 and 0.25, x becomes 150, y
        // stays 25 and the scale is 2.
        if (diff > 0)
            y *= pow10Small[static_cast<std::size_t>(diff)];
        else if (diff < 0)
            x *= pow10Small[static_cast<std::size_t>(-diff)];
        scale = std::max(a.scale_, b.scale_);
        return true;
    }

    // The same alignment without a limit on size or scale difference; x and y are copies, so the
    // operands stay unchanged.
    static void alignedBig(const Decimal& a, const Decimal& b, BigInt& x, BigInt& y, std::int32_t& scale) {
        x = big(a);
        y = big(b);
        std::int64_t diff = static_cast<std::int64_t>(a.scale_) - b.scale_;
        if (diff > 0)
            y *= pow10Big(diff);
        else if (diff < 0)
            x *= pow10Big(-diff);
        scale = std::max(a.scale_, b.scale_);
    }

    // num / den rounded to an integer by mode; den != 0.
    static BigInt roundedQuotient(const BigInt& num, const BigInt& den, RoundingMode mode) {
        BigInt q, r;
        boost::multiprecision::divide_qr(num, den, q, r);
        // An exact quotient returns before the mode is looked at, so UNNECESSARY throws only when
        // a remainder is left.
        if (r == 0) return q;
        // Taken from the operands, because the quotient is cut towards zero and can lose its sign:
        // -1 / 3 gives q = 0, yet FLOOR must reach -1.
        int sign = (num.sign() < 0) != (den.sign() < 0) ? -1 : 1;
        BigInt twice = BigInt(abs(r)) * 2;
        int half = twice.compare(BigInt(abs(den)));  // <0 below half, 0 tie, >0 above
        bool up = false;                             // away from zero
        switch (mode) {
            case RoundingMode::UP:
                up = true;
                break;
            case RoundingMode::DOWN:
                up = false;
                break;
            case RoundingMode::CEILING:
                up = sign > 0;
                break;
            case RoundingMode::FLOOR:
                up = sign < 0;
                break;
            case RoundingMode::HALF_UP:
                up = half >= 0;
                break;
            case RoundingMode::HALF_DOWN:
                up = half > 0;
                break;
            case RoundingMode::HALF_EVEN:
                // A tie goes to the even neighbour: 25 / 10 has q = 2 and stays, 35 / 10 has q = 3
                // and becomes 4.
                up = half > 0 || (half == 0 && bit_test(BigInt(abs(q)), 0));
                break;
            case RoundingMode::UNNECESSARY:
                throw std::domain_error("Rounding necessary");
        }
        // One step away from zero: -25 / 10 with HALF_UP goes from -2 to -3.
        if (up) q += sign;
        return q;
    }
};

Decimal Decimal::parse(std::string_view text) {
    Scanned s;
    // The number must reach the end of the text, so an exponent or a trailing blank is refused
    // here.
    if (!scanNumber(text, s) || s.end != text.size()) badNumber(text);
    return DecimalOps::fromDigits(s.negative, s.intDigits, s.fracDigits,
                                  static_cast<std::int64_t>(s.fracDigits.size()));
}

std::optional<Decimal> Decimal::tryParse(std::string_view text) {
    Scanned s;
    if (!scanNumber(text, s) || s.end != text.size()) return std::nullopt;
    return DecimalOps::fromDigits(s.negative, s.intDigits, s.fracDigits,
                                  static_cast<std::int64_t>(s.fracDigits.size()));
}

Decimal Decimal::parseScientific(std::string_view text) {
    Scanned s;
    if (!scanNumber(text, s)) badNumber(text);
    std::int64_t exponent = 0;
    std::size_t i = s.end;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') badNumber(text);
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        // Refuses an exponent mark without digits, such as "1E" or "1E+".
        if (i == text.size()) badNumber(text);
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') badNumber(text);
            exponent = exponent * 10 + (text[i] - '0');
            // Keeps the running exponent far from 64-bit overflow on a long row of digits. One
            // below this limit but beyond the scale range, such as "1E3000000000", fails later in
            // checkedScale with std::overflow_error.
            if (exponent > (std::int64_t{1} << 40)) badNumber(text);
        }
        if (negative) exponent = -exponent;
    }
    // The exponent lowers the scale and leaves the digits alone: "1.5E3" has digits 15 and scale 1
    // - 3 = -2, which is 1500.
    return DecimalOps::fromDigits(s.negative, s.intDigits, s.fracDigits,
                                  static_cast<std::int64_t>(s.fracDigits.size()) - exponent);
}

int Decimal::signum() const {
    if (big_) return big_->value.sign();
    return small_ > 0 ? 1 : (small_ < 0 ? -1 : 0);
}

std::optional<std::int64_t> Decimal::unscaledInt64() const {
    if (big_) return std::nullopt;
    return small_;
}

std::optional<std::int64_t> Decimal::toInt64Exact() const {
    // Stripping first lets "5.00" count as whole. It can also take the scale below zero: 10.0
    // turns into 1 with scale -1, and the multiplication further down restores 10.
    Decimal whole = scale_ > 0 ? stripTrailingZeros() : *this;
    if (whole.scale_ > 0) return std::nullopt;
    if (whole.scale_ == 0) return whole.unscaledInt64();
    BigInt v = DecimalOps::big(whole) * pow10Big(-static_cast<std::int64_t>(whole.scale_));
    if (v < std::numeric_limits<std::int64_t>::min() || v > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

bool Decimal::operator==(const Decimal& other) const {
    if (scale_ != other.scale_) return false;
    if (!big_ && !other.big_) return small_ == other.small_;
    // One inline and one big value cannot be equal, because a big one is kept only when it does
    // not fit 64 bits.
    if (!big_ || !other.big_) return false;
    return big_->value == other.big_->value;
}

int Decimal::compareTo(const Decimal& other) const {
    if (!big_ && !other.big_ && scale_ == other.scale_)
        return small_ < other.small_ ? -1 : (small_ > other.small_ ? 1 : 0);
    // Different signs settle the order without scaling either number.
    int sa = signum(), sb = other.signum();
    if (sa != sb) return sa < sb ? -1 : 1;
    Int128 x, y;
    std::int32_t scale;
    // At a common scale the integers order like the numbers: 1.5 and 1.50 both become 150 and
    // compare as 0.
    if (DecimalOps::aligned128(*this, other, x, y, scale)) return x < y ? -1 : (x > y ? 1 : 0);
    BigInt bx, by;
    DecimalOps::alignedBig(*this, other, bx, by, scale);
    int c = bx.compare(by);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Decimal Decimal::add(const Decimal& other) const {
    Int128 x, y;
    std::int32_t scale;
    if (DecimalOps::aligned128(*this, other, x, y, scale)) return DecimalOps::make(x + y, scale);
    BigInt bx, by;
    DecimalOps::alignedBig(*this, other, bx, by, scale);
    return DecimalOps::make(BigInt(bx + by), scale);
}

Decimal Decimal::subtract(const Decimal& other) const { return add(other.negate()); }

Decimal Decimal::negate() const {
    if (!big_) {
        if (small_ != std::numeric_limits<std::int64_t>::min()) return Decimal(-small_, scale_);
        // The smallest 64-bit value has no positive counterpart in 64 bits, so it is negated in
        // 128 bits and ends up as a big integer.
        return DecimalOps::make(-static_cast<Int128>(small_), scale_);
    }
    return DecimalOps::make(BigInt(-big_->value), scale_);
}

Decimal Decimal::multiply(const Decimal& other) const {
    std::int32_t scale = checkedScale(static_cast<std::int64_t>(scale_) + other.scale_);
    // The product of two 64-bit values is at most 2^126 in size and fits: 1.5 * 0.25 is 15 * 25 =
    // 375 with scale 3.
    if (!big_ && !other.big_) return DecimalOps::make(static_cast<Int128>(small_) * other.small_, scale);
    return DecimalOps::make(BigInt(DecimalOps::big(*this) * DecimalOps::big(other)), scale);
}

Decimal Decimal::divide(const Decimal& divisor, std::int32_t scale, RoundingMode mode) const {
    if (divisor.isZero()) throw std::domain_error("Division by zero");
    // result unscaled = this.unscaled * 10^(scale - this.scale + divisor.scale) / divisor.unscaled
    std::int64_t e = static_cast<std::int64_t>(scale) - scale_ + divisor.scale_;
    BigInt num = DecimalOps::big(*this);
    BigInt den = DecimalOps::big(divisor);
    // The power of ten goes to whichever side keeps both integers whole, so rounding happens once,
    // at the end. 1 / 8 at scale 2 has e = 2 and divides 100 by 8: 12 with a tie left, so HALF_UP
    // gives 0.13.
    if (e >= 0)
        num *= pow10Big(e);
    else
        den *= pow10Big(-e);
    return DecimalOps::make(DecimalOps::roundedQuotient(num, den, mode), scale);
}

Decimal Decimal::setScale(std::int32_t scale, RoundingMode mode) const {
    if (scale == scale_) return *this;
    std::int64_t diff = static_cast<std::int64_t>(scale) - scale_;
    // A larger scale only appends zeros, so mode has no effect: 1.5 at scale 3 becomes 1500.
    if (diff > 0) {
        if (!big_ && diff <= 18) return DecimalOps::make(static_cast<Int128>(small_) * pow10Small[diff], scale);
        return DecimalOps::make(BigInt(DecimalOps::big(*this) * pow10Big(diff)), scale);
    }
    // A smaller scale drops digits and may round: 1.25 at scale 1 with HALF_EVEN gives 1.2. With
    // the default mode 1.50 passes and 1.55 throws.
    return DecimalOps::make(DecimalOps::roundedQuotient(DecimalOps::big(*this), pow10Big(-diff), mode), scale);
}

Decimal Decimal::stripTrailingZeros() const {
    // Zero must leave here, as it divides by ten without remainder forever and the loops below
    // would not end.
    if (isZero()) return Decimal(0, 0);
    if (!big_) {
        std::int64_t v = small_;
        std::int64_t s = scale_;
        // Zeros before the point go too, so 100 becomes 1 with scale -2 and prints as "1E+2".
        while (v % 10 == 0) {
            v /= 10;
            --s;
        }
        return Decimal(v, checkedScale(s));
    }
    BigInt v = big_->value;
    std::int64_t s = scale_;
    BigInt q, r;
    for (;;) {
        boost::multiprecision::divide_qr(v, BigInt(10), q, r);
        if (r != 0) break;
        v = q;
        --s;
    }
    // The stripped value may fit 64 bits again: 10^20 ends as an inline 1 with scale -20.
    return DecimalOps::make(v, checkedScale(s));
}

namespace {

// Returns the digits without sign and reports the sign separately. big is read only when small is
// empty and must then not be null.
std::string unscaledDigits(bool& negative, const std::optional<std::int64_t>& small, const BigInt* big) {
    if (small) {
        negative = *small < 0;
        // Avoids overflow for the smallest 64-bit value, whose magnitude fits only the unsigned
        // type.
        auto u = negative ? static_cast<std::uint64_t>(-(*small + 1)) + 1 : static_cast<std::uint64_t>(*small);
        return std::to_string(u);
    }
    negative = big->sign() < 0;
    return BigInt(abs(*big)).str();
}

}  // namespace

void Decimal::appendTo(std::string& out) const {
    bool negative = false;
    BigInt bigValue;
    if (big_) bigValue = big_->value;
    std::string digits = unscaledDigits(negative, unscaledInt64(), big_ ? &bigValue : nullptr);
    // Power of ten of the first digit: 123 with scale 5 is 0.00123 and gives -5 + 3 - 1 = -3.
    std::int64_t adjusted = -static_cast<std::int64_t>(scale_) + static_cast<std::int64_t>(digits.size()) - 1;
    if (negative) out += '-';
    // 1 with scale 6 has the exponent -6 and still prints as "0.000001"; with scale 7 it becomes
    // "1E-7".
    if (scale_ >= 0 && adjusted >= -6) {
        if (scale_ == 0) {
            out += digits;
        } else if (static_cast<std::int64_t>(digits.size()) > scale_) {
            std::size_t point = digits.size() - static_cast<std::size_t>(scale_);
            out.append(digits, 0, point);
            out += '.';
            out.append(digits, point);
        } else {
            out += "0.";
            // Fills the gap between the point and the first digit: 5 with scale 2 needs one zero,
            // "0.05". With as many digits as the scale none is added: 15 gives "0.15".
            out.append(static_cast<std::size_t>(scale_) - digits.size(), '0');
            out += digits;
        }
        return;
    }
    // One digit stands before the point: 15 with scale -3 has the exponent 4 and prints as
    // "1.5E+4".
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'E';
    // Only the plus is added by hand, since to_string writes the minus itself.
    if (adjusted >= 0) out += '+';
    out += std::to_string(adjusted);
}

std::string Decimal::toString() const {
    std::string s;
    appendTo(s);
    return s;
}

std::string Decimal::toPlainString() const {
    if (scale_ >= 0) {
        std::string s;
        bool negative = false;
        BigInt bigValue;
        if (big_) bigValue = big_->value;
        std::string digits = unscaledDigits(negative, unscaledInt64(), big_ ? &bigValue : nullptr);
        if (negative) s += '-';
        if (scale_ == 0) return s + digits;
        if (static_cast<std::int64_t>(digits.size()) > scale_) {
            std::size_t point = digits.size() - static_cast<std::size_t>(scale_);
            return s + digits.substr(0, point) + "." + digits.substr(point);
        }
        return s + "0." + std::string(static_cast<std::size_t>(scale_) - digits.size(), '0') + digits;
    }
    if (isZero()) return "0";
    // The scale is negative here, so setScale only multiplies and cannot throw for rounding; at
    // scale 0 toString uses no exponent.
    return setScale(0).toString();
}

// Agrees with operator==, not with compareTo: 1.5 hashes to 15 * 31 + 1 = 466 and 1.50 to 150 * 31
// + 2 = 4652.
std::int32_t Decimal::hashCode() const {
    std::uint32_t h;
    if (!big_) {
        auto u = static_cast<std::uint64_t>(small_);
        h = static_cast<std::uint32_t>(u >> 32) ^ static_cast<std::uint32_t>(u);
    } else {
        // std::hash may give other results with another standard library, so the hash of a big
        // value should not be stored or exchanged.
        h = static_cast<std::uint32_t>(std::hash<std::string>{}(big_->value.str()));
    }
    return static_cast<std::int32_t>(h * 31u + static_cast<std::uint32_t>(scale_));
}

void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString(); }

std::string_view name(RoundingMode mode) {
    // The order must follow the RoundingMode enumerators, whose values index this table.
    static constexpr std::array<std::string_view, 8> names = {"UP",      "DOWN",      "CEILING",   "FLOOR",
                                                              "HALF_UP", "HALF_DOWN", "HALF_EVEN", "UNNECESSARY"};
    return names[static_cast<std::size_t>(mode)];
}

}  // namespace mirt::values
