#pragma once

// Unicode general categories of UTF-16 code units (the texts' units come from
// values/Utf16.h).

#include <cstdint>

namespace mirt::rules::framework {
namespace utf16 {

// Unicode general categories, numbered as Java's Character.getType.
enum class Category : std::uint8_t {
    Cn,
    Lu,
    Ll,
    Lt,
    Lm,
    Lo,
    Mn,
    Me,
    Mc,
    Nd,
    Nl,
    No,
    Zs,
    Zl,
    Zp,
    Cc,
    Cf,
    Co,
    Cs,
    Pd,
    Ps,
    Pe,
    Pc,
    Po,
    Sm,
    Sc,
    Sk,
    So,
    Pi,
    Pf
};

Category category(char16_t c);
// Decimal digit value of a Nd code unit, -1 otherwise.
int digitValue(char16_t c);

}  // namespace utf16
}  // namespace mirt::rules::framework
