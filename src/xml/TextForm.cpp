/*
 * Renders records and values as text, appending everything to the caller's string. A record walks
 * its property table, and each property writes its own value through the table's function. An
 * element value goes by the type its std::any holds, with the declaration supplying the table for
 * records and enumerations, so nested records come back through appendRecord.
 */
#include "xml/TextForm.h"

#include <cstdio>

namespace mirt::xml {
namespace {

void appendFields(std::string& out, const ClassInfo& cls, const void* record) {
    // Inherited fields come first, from the root class down; toBase turns the pointer into the one
    // the base's table expects.
    if (cls.base) appendFields(out, *cls.base, cls.toBase(const_cast<void*>(record)));
    for (std::uint16_t i = 0; i < cls.propertyCount; ++i) {
        const PropertyInfo& p = cls.properties[i];
        out += p.name;
        out += '=';
        if (!p.appendText(out, record)) out += "(default)";
        // Every field leaves a separator behind; appendRecord takes off the last one.
        out += ", ";
    }
}

void appendAny(std::string& out, const ElementDecl* decl, const std::any& value) {
    if (!value.has_value()) {
        out += "<null>";
        return;
    }
    // The pointer form of any_cast gives null unless exactly this type is held, so a mismatch
    // falls through to the next test.
    if (const auto* s = std::any_cast<std::string>(&value)) return appendText(out, *s);
    if (const auto* d = std::any_cast<values::Decimal>(&value)) return appendText(out, *d);
    if (const auto* d = std::any_cast<values::LocalDate>(&value)) return appendText(out, *d);
    if (const auto* d = std::any_cast<values::OffsetDateTime>(&value)) return appendText(out, *d);
    if (const auto* i = std::any_cast<std::int32_t>(&value)) return appendText(out, *i);
    if (const auto* b = std::any_cast<bool>(&value)) return appendText(out, *b);
    if (const auto* b = std::any_cast<Bytes>(&value)) return appendText(out, *b);
    if (decl && decl->kind == ValueKind::Record && decl->record) {
        std::any& a = const_cast<std::any&>(value);
        if (void* r = decl->record->anyPtr(a)) return appendRecord(out, *decl->record, r);
    }
    if (decl && decl->kind == ValueKind::Enum && decl->enumeration && decl->enumeration->ofAny) {
        int i = decl->enumeration->ofAny(value);
        if (i >= 0) {
            out += decl->enumeration->names[i];
            return;
        }
    }
    // Reached when no type above matches and the declaration gives no usable record or constant.
    out += "?";
}

}  // namespace

void appendRecord(std::string& out, const ClassInfo& cls, const void* record) {
    out += cls.textName;
    char id[16];
    auto bits = reinterpret_cast<std::uintptr_t>(record);
    // Folds the address to 32 bits, at most eight hex digits: 0x7f0012345670 gives 0x7f001234567 ^
    // 0x7f0, printed as @1234297.
    std::snprintf(id, sizeof id, "@%x", static_cast<unsigned>((bits >> 4) ^ (bits >> 36)));
    out += id;
    out += '[';
    appendFields(out, cls, record);
    // Without fields the text ends in '[' and stays whole.
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, ", ") == 0) out.resize(out.size() - 2);
    out += ']';
}

std::string toString(const ClassInfo& cls, const void* record) {
    std::string out;
    appendRecord(out, cls, record);
    return out;
}

void appendText(std::string& out, const std::string& v) { out += v; }
void appendText(std::string& out, const values::Decimal& v) { out += v.toString(); }
void appendText(std::string& out, const values::LocalDate& v) { values::appendIso(out, v); }
void appendText(std::string& out, const values::OffsetDateTime& v) { values::appendIso(out, v); }
void appendText(std::string& out, std::int32_t v) { out += std::to_string(v); }
void appendText(std::string& out, bool v) { out += v ? "true" : "false"; }

void appendText(std::string& out, const Bytes& v) {
    out += '{';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        // Bytes print signed: 0x7F as 127, 0xFF as -1.
        out += std::to_string(static_cast<int>(static_cast<std::int8_t>(v[i])));
    }
    out += '}';
}

void appendText(std::string& out, const ElementValue& v) {
    out += '<';
    std::string_view ns = v.decl ? v.decl->ns : std::string_view(v.ns);
    std::string_view local = v.decl ? v.decl->localName : std::string_view(v.localName);
    if (!v.decl && v.localName.empty()) {  // a text piece of mixed content
        // Takes back the '<' already written, as text pieces stand without brackets.
        out.pop_back();
        appendAny(out, nullptr, v.value);
        return;
    }
    if (!ns.empty()) {
        out += '{';
        out += ns;
        out += '}';
    }
    out += local;
    out += '[';
    appendAny(out, v.decl, v.value);
    out += "]>";
}

}  // namespace mirt::xml
