#pragma once

// Declaration helpers for value records. A record lists its fields once in an
// X-macro, FIELDS(F) with F(type, name[, default value]); the header declares the
// members from it and the record's .cpp generates hash and text form from it
// (see RecordImpl.h).

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#define MIRT_RECORD_MEMBER(type, name, ...) type name{__VA_ARGS__};

// Field-by-field equality, the hash and the text form "Name(field=value, ...)";
// PrintTo lets test failures show the text form.
#define MIRT_RECORD_METHODS(Record)                 \
    bool operator==(const Record&) const = default; \
    std::int32_t hashCode() const;                  \
    std::string toString() const;                   \
    void appendTo(std::string& out) const;          \
    friend void PrintTo(const Record& r, std::ostream* os);
