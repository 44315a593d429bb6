#pragma once

#include "xml/metadata/ElementPositionIndex.h"

namespace validation::core::document::meta {

// One element of the report's element positions, held through the index that keeps them alive.
using MetaRecord = ::xml::metadata::ElementPositionRef;

}  // namespace validation::core::document::meta
