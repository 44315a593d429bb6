#pragma once

#include "xml/XercesRuntime.h"

namespace xml_test {

// The test binary's one Xerces initialisation (the process's), made on first use and kept to the end.
inline void ensureXerces() { mirt::xml::startXerces(); }

}  // namespace xml_test
