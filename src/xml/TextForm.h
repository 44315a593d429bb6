#pragma once

// Text form of the schema records, driven by their binding tables:
//   pkg.Outer$Inner@1a2b3c[name=value, other=<null>(default)]
// Lists print as {a,b}, bytes as signed numbers, element values as <{ns}local[value]>,
// enumeration constants by their constant name.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "xml/Schema.h"

namespace mirt::xml {

std::string toString(const ClassInfo& cls, const void* record);
template <class T>
std::string toString(const T& record) {
    return toString(T::kClass, &record);
}
// Appends the whole text form of a record (class name, identity code, fields).
void appendRecord(std::string& out, const ClassInfo& cls, const void* record);

void appendText(std::string& out, const std::string& v);
void appendText(std::string& out, const values::Decimal& v);
void appendText(std::string& out, const values::LocalDate& v);
void appendText(std::string& out, const values::OffsetDateTime& v);
void appendText(std::string& out, std::int32_t v);
void appendText(std::string& out, bool v);
void appendText(std::string& out, const Bytes& v);
void appendText(std::string& out, const ElementValue& v);

template <class E>
requires std::is_enum_v<E>
void appendText(std::string& out, E v) { out += Traits<E>::info().names[static_cast<std::uint16_t>(v)]; }

template <class T>
requires requires { T::kClass; }
void appendText(std::string& out, const T& v) { appendRecord(out, T::kClass, &v); }

template <class... Ts>
void appendText(std::string& out, const std::variant<Ts...>& v) {
    std::visit([&](const auto& x) { appendText(out, x); }, v);
}

// Value text of a field; returns whether the field counts as set.
template <class T>
bool appendField(std::string& out, const std::optional<T>& v) {
    if (!v) {
        out += "<null>";
        return false;
    }
    appendText(out, *v);
    return true;
}

template <class T>
bool appendField(std::string& out, const std::vector<T>& v) {
    if (v.empty()) {
        out += "<null>";
        return false;
    }
    out += '{';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        appendText(out, static_cast<const T&>(v[i]));
    }
    out += '}';
    return true;
}

inline bool appendField(std::string& out, const std::vector<bool>& v) {
    if (v.empty()) {
        out += "<null>";
        return false;
    }
    out += '{';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        appendText(out, static_cast<bool>(v[i]));
    }
    out += '}';
    return true;
}

// plain int and boolean: always set
template <class T>
requires(std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>) bool appendField(std::string& out, T v) {
    appendText(out, v);
    return true;
}

}  // namespace mirt::xml
