#pragma once

// Name conversion of XML names (Cyrillic or Latin) into class, property and
// enumeration constant names.

#include <string>
#include <string_view>

namespace xsdbind {

// "СЗВ-СТАЖ" -> "SZVSTAZh"
std::string className(std::string_view xmlName);
// "СЗВ-СТАЖ" -> "szvstaZh"
std::string propertyName(std::string_view xmlName);
// property-style form of a class-style name: "SZVSTAZh" -> "szvstaZh"
std::string propertyOfClassName(std::string_view classStyle);
// "ч1.1с33фз79" -> "CH_1_1_S_33_FZ_79"
std::string constantName(std::string_view value);

}  // namespace xsdbind
