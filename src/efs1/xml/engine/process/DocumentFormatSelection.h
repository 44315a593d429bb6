#pragma once

#include "efs1/xml/engine/xml/DocumentFormat.h"

#include <string_view>

namespace efs1::xml::engine::process {

// Format selection of the reading entry: the recognition pass over the report's bytes, its code
// compared with the six formats. Every failure (not well-formed, no root, no namespace or date,
// an unknown code) ends in common::exception::XmlDocumentException
// "Данный формат неизвестен или не поддерживается: "; an unknown code is logged at ERROR.
xml::DocumentFormat getDocumentFormat(std::string_view document);

}  // namespace efs1::xml::engine::process
