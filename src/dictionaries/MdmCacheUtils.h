#pragma once

#include <string>

#include "dictionaries/MdmGenerateBuilder.h"

namespace mirt::dictionaries {

// Text key of a request's cache entry: type, key, "object" or target field, query text,
// "collection" for a whole-dictionary request, joined by "-". Throws MissingValueError
// when the type or a flag is absent.
std::string generateCacheKey(const MdmGenerateBuilder& request);

}  // namespace mirt::dictionaries
