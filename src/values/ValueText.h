#pragma once

// Text form of record field values: numbers in decimal, truth values as true/false, code
// enums by name, dates in ISO form, records through their appendTo, lists as [a, b], absent as null;
// TextWriter writes "Name(field=value, ...)".

#include "values/DateTime.h"

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirt::values {

template <class T>
concept SelfPrinting = requires(const T& v, std::string& out) {
    v.appendTo(out);
};

template <class T>
void appendValue(std::string& out, const std::optional<T>& v);

template <std::integral T>
void appendValue(std::string& out, T v) {
    if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
}
// Code enums by the name of their constant.
template <class T>
requires std::is_enum_v<T> && requires(T v) { name(v); }
void appendValue(std::string& out, T v) { out += name(v); }
inline void appendValue(std::string& out, const std::string& v) { out += v; }
inline void appendValue(std::string& out, const values::LocalDate& v) { values::appendIso(out, v); }
inline void appendValue(std::string& out, const values::LocalDateTime& v) { values::appendIso(out, v); }
inline void appendValue(std::string& out, const values::OffsetDateTime& v) { values::appendIso(out, v); }
template <SelfPrinting T>
void appendValue(std::string& out, const T& v) {
    v.appendTo(out);
}
template <class T>
void appendValue(std::string& out, const std::vector<T>& list) {
    out += '[';
    bool first = true;
    for (const auto& e : list) {
        if (!first) out += ", ";
        first = false;
        appendValue(out, e);
    }
    out += ']';
}
template <class T>
void appendValue(std::string& out, const std::optional<T>& v) {
    if (v)
        appendValue(out, *v);
    else
        out += "null";
}

// The text form of one value.
template <class T>
std::string valueText(const T& value) {
    std::string out;
    appendValue(out, value);
    return out;
}

class TextWriter {
public:
    TextWriter(std::string& out, std::string_view name) : out_(out) {
        out_ += name;
        out_ += '(';
    }
    template <class T>
    void field(std::string_view name, const T& value) {
        if (!first_) out_ += ", ";
        first_ = false;
        out_ += name;
        out_ += '=';
        appendValue(out_, value);
    }
    void close() { out_ += ')'; }

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace mirt::values
