#pragma once

#include "efs1/xml/engine/port/input/InputDocumentLoaderPort.h"

namespace mirt::offline {

// Reads the whole input file; only valid UTF-8 (a byte-order mark allowed) is
// passed on, byte for byte. Otherwise common::file::IoException
// "Failed to read input file: <path>".
class InMemoryInputDocumentLoaderPort : public efs1::xml::engine::port::input::InputDocumentLoaderPort {
public:
    common::file::MemoryDocumentFile loadFile(const std::string& path) const override;
};

// Position of the first byte that is not part of a well-formed UTF-8
// sequence (overlong forms, surrogates and code points above U+10FFFF
// included), or npos.
std::size_t findInvalidUtf8(std::string_view bytes);

}  // namespace mirt::offline
