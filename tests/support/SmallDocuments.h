#pragma once

// Small documents of the 2026 format, made of pieces, and strings that the parser's tables once
// filed in one slot.

#include <cstddef>
#include <string>

namespace mirt::testing {

inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
inline const std::string kRoot = "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\" xmlns:p=\"urn:p\">";

// `count` pieces `piece(i)`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += piece(i);
    return out;
}

// A document of the root (which declares the prefix "p") holding `body`.
inline std::string report(const std::string& body) { return kDeclaration + kRoot + body + "</ЭДКДЛ>"; }

// The i-th of the strings of `blocks` blocks "az" and "bT": the unkeyed hash Xerces-C had (38 times
// the hash so far, its bits from the 24th on, and the next unit) gave them all one value, for the
// blocks move it alike (38 * 'a' + 'z' = 38 * 'b' + 'T').
inline std::string sharingTheOldHash(std::size_t i, std::size_t blocks) {
    std::string out;
    for (std::size_t b = 0; b < blocks; ++b) out += (i >> b & 1) != 0 ? "bT" : "az";
    return out;
}

}  // namespace mirt::testing
