#pragma once

// UTF-16 code units of UTF-8 texts and their Unicode general categories.

#include <cstdint>
#include <string>
#include <string_view>

namespace validation::core::validators::utf16 {

// Unicode general categories, numbered as Java's Character.getType.
enum class Category : std::uint8_t {
    Cn, Lu, Ll, Lt, Lm, Lo, Mn, Me, Mc, Nd, Nl, No, Zs, Zl, Zp, Cc, Cf, Co, Cs, Pd, Ps, Pe, Pc, Po, Sm, Sc, Sk, So, Pi, Pf
};

Category category(char16_t c);
// Decimal digit value of a Nd code unit, -1 otherwise.
int digitValue(char16_t c);
// Invalid UTF-8 bytes become U+FFFD.
std::u16string fromUtf8(std::string_view text);
std::string toUtf8(std::u16string_view text);

}  // namespace validation::core::validators::utf16
