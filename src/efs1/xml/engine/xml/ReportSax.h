#pragma once

#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

namespace efs1::xml::engine::xml {

// Local name as UTF-8 (names of the report are short: no allocation past the small buffer).
std::string_view localNameUtf8(const XMLCh* name, std::string& buffer);

}  // namespace efs1::xml::engine::xml
