#pragma once

#include <string>
#include <string_view>

namespace mirt::values {

// Letter case folded as the file systems that fold it take it: each UTF-16 unit to the small letter
// of its capital (Latin, Cyrillic, Greek, Armenian, Georgian and every other script with cases; the
// halves of a surrogate pair as they are), so that two names NTFS or Unicode's simple case folding
// takes for one fold alike. Coarser than either, never finer.
char16_t foldCase(char16_t unit);
std::u16string foldCase(std::u16string_view text);

}  // namespace mirt::values
