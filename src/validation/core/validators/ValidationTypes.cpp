/*
 * Turns the value types of the validators into text, hash codes and equality answers. A tested
 * value is rendered together with its place and its string flag, and a section cause becomes the
 * name of its enumerator. Group equality and group hash read the same two parts, name and parent,
 * so groups that compare equal also hash alike; a part added to one has to be added to the other.
 */
#include <functional>

#include "common/math/Decimal.h"
#include "common/record/RecordImpl.h"
#include "common/time/DateTime.h"
#include "validation/core/validators/SectionInvalidCause.h"
#include "validation/core/validators/ValidationGroup.h"
#include "validation/core/validators/ValidationObject.h"

namespace validation::core::validators {

namespace {

// std::any_cast matches the stored type exactly, without conversions, so the order of the tests
// does not matter and an unlisted type ends up as its implementation-defined type name.
std::string valueText(const std::any& v) {
    if (!v.has_value()) return "null";
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* d = std::any_cast<common::time::LocalDate>(&v)) return common::time::toIsoString(*d);
    if (const auto* n = std::any_cast<common::math::Decimal>(&v)) return n->toString();
    if (const auto* i = std::any_cast<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return std::to_string(*l);
    if (const auto* b = std::any_cast<bool>(&v)) return *b ? "true" : "false";
    return v.type().name();
}

}  // namespace

std::string_view toString(SectionInvalidCause cause) {
    switch (cause) {
        case SectionInvalidCause::ZL: return "ZL";
        case SectionInvalidCause::TD: return "TD";
        case SectionInvalidCause::STAJ: return "STAJ";
        case SectionInvalidCause::GOS: return "GOS";
        case SectionInvalidCause::TD_STATEMENT: return "TD_STATEMENT";
        case SectionInvalidCause::ALL_TD_IN_ZL: return "ALL_TD_IN_ZL";
        case SectionInvalidCause::All_GOS_IN_REPORT: return "All_GOS_IN_REPORT";
        case SectionInvalidCause::ALL_ZL_IN_REPORT: return "ALL_ZL_IN_REPORT";
    }
    return "";
}

bool ValidationGroup::operator==(const ValidationGroup& other) const {
    if (name != other.name) return false;
    if (!parent || !other.parent) return !parent && !other.parent;
    return *parent == *other.parent;
}

// The sum is kept in unsigned arithmetic, which wraps on overflow where signed would be undefined.
// With a name hash of 0 and no parent the result is 59 * 59 + 43 = 3524.
std::int32_t ValidationGroup::hashCode() const {
    std::uint32_t h = 59u + static_cast<std::uint32_t>(common::record::hashValue(name));
    h = h * 59u + static_cast<std::uint32_t>(parent ? parent->hashCode() : 43);
    return static_cast<std::int32_t>(h);
}

std::string ValidationObject::toString() const {
    std::string out = "ValidationObject(value=";
    out += valueText(value.any());
    out += ", meta=";
    if (!meta) out += "null";
    else if (const auto* impl = dynamic_cast<const document::DocumentElementMetadataImpl*>(meta.get()))
        out += impl->toString();
    else out += "DocumentElementMetadata(line=" + (meta->getLine() ? std::to_string(*meta->getLine()) : "null") +
                ", path=" + meta->getPath() + ")";
    out += ", isStringValue=";
    out += isStringValue ? "true" : "false";
    out += ")";
    return out;
}

}  // namespace validation::core::validators
