#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/DictionaryClass.h"

namespace mirt::dictionaries {

// The packed form of one embedded dictionary file: what DictionaryJsonReader gives for it, written
// at build time (tools/dictionary-pack) and read at start in its place, so that a start parses no
// JSON. It holds the records the reader gives (their own fields; the base record stays empty, as
// the reader leaves it), or the message of the reader's failure, which reading the form fails with
// as the reader did. The JSON files stay the source; the form is made from them by every build.
//
// Layout, little-endian: magic "MIRTDIC1", the form's kind (u8: 0 records, 1 failure), the count
// of the type's own fields (u32) and their kinds (u8 each: 0 text, 1 flag), the payload's length
// (u64) and its digest (u64, values::damageDigest); then the payload: records, the count (u32) and each record's
// fields in the type's order, a tag each (u8: 0 absent, 1 text, 2 false, 3 true) and a text's
// length (u32) and bytes; or the failure's message.
std::string packDictionary(std::span<const DictionaryRecord> records, const DictionaryClass& type);
std::string packFailure(std::string_view message);

// The records of a packed form. Throws std::runtime_error with the message the form holds for a
// failure. Empty when the form cannot be used here: damaged (its digest, its lengths), of another
// layout, or made for a type of other fields; the caller then reads the JSON itself.
std::optional<std::vector<DictionaryRecord>> unpackDictionary(std::string_view packed, const DictionaryClass& type);

}  // namespace mirt::dictionaries
