#pragma once

#include <string_view>
#include <vector>

#include "dictionaries/DictionaryClass.h"

namespace mirt::dictionaries {

// Reads a dictionary document (a JSON array of objects, one per row) into records.
// Keys are matched exactly against the record type's field keys; other keys ("_system",
// nested arrays) are skipped with their values. A JSON number becomes its text as written,
// null leaves the field empty. Anything that does not fit fails the whole document with
// std::runtime_error. Stateless: one instance may be used from several threads.
class DictionaryJsonReader {
public:
    std::vector<DictionaryRecord> read(std::string_view json, const DictionaryClass& type) const;
};

}  // namespace mirt::dictionaries
