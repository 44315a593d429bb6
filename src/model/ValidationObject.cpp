/*
 * Renders a ValidationObject as one line of text, trying the held value against a fixed set of
 * types.
 */
#include "model/ValidationObject.h"

#include "values/Decimal.h"
#include "values/DateTime.h"

namespace mirt::model {

namespace {

std::string valueText(const std::any& v) {
    if (!v.has_value()) return "null";
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the
    // exact type only, hence separate tests for both integer widths.
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* d = std::any_cast<values::LocalDate>(&v)) return values::toIsoString(*d);
    if (const auto* n = std::any_cast<values::Decimal>(&v)) return n->toString();
    if (const auto* i = std::any_cast<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return std::to_string(*l);
    if (const auto* b = std::any_cast<bool>(&v)) return *b ? "true" : "false";
    // Other types, such as model blocks, show only a type name, whose spelling varies by compiler.
    return v.type().name();
}

}  // namespace

std::string ValidationObject::toString() const {
    std::string out = "ValidationObject(value=";
    out += valueText(value.any());
    out += ", meta=";
    // Tested first: dynamic_cast of a null pointer is null too, and the last branch would
    // dereference it.
    if (!meta)
        out += "null";
    else if (const auto* impl = dynamic_cast<const DocumentElementMetadataImpl*>(meta.get()))
        out += impl->toString();
    else
        out += "DocumentElementMetadata(line=" + (meta->getLine() ? std::to_string(*meta->getLine()) : "null") +
               ", path=" + meta->getPath() + ")";
    out += ", isStringValue=";
    out += isStringValue ? "true" : "false";
    out += ")";
    return out;
}

}  // namespace mirt::model
