#pragma once

#include <string>
#include <string_view>

namespace common::platform {

// UTF-16 code units as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

}  // namespace common::platform
