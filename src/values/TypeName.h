#pragma once

#include <string>
#include <typeinfo>

namespace mirt::values {

// The type's name as the source writes it ("mirt::xml::XmlDocumentValidationException"). A name
// that finds no memory throws std::bad_alloc, never the compiler's mangled name in its place.
std::string typeName(const std::type_info& type);

}  // namespace mirt::values
