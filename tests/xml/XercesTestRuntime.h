#pragma once

#include "xml/XercesRuntime.h"

namespace xml_test {

// The test binary's one Xerces initialisation, made on first use and kept to the end.
inline void ensureXerces() { static mirt::xml::XercesRuntime runtime; }

}  // namespace xml_test
