/*
 * Gives section causes their text and validation groups equality and a hash. A group is linked to
 * its parent, and both group methods recurse up that chain to the root, so the same name under
 * different parents makes different groups.
 */
#include "values/RecordImpl.h"
#include "rules/framework/SectionInvalidCause.h"
#include "rules/framework/ValidationGroup.h"

namespace mirt::rules::framework {

std::string_view toString(SectionInvalidCause cause) {
    switch (cause) {
        case SectionInvalidCause::ZL:
            return "ZL";
        case SectionInvalidCause::TD:
            return "TD";
        case SectionInvalidCause::STAJ:
            return "STAJ";
        case SectionInvalidCause::GOS:
            return "GOS";
        case SectionInvalidCause::TD_STATEMENT:
            return "TD_STATEMENT";
        case SectionInvalidCause::ALL_TD_IN_ZL:
            return "ALL_TD_IN_ZL";
        case SectionInvalidCause::All_GOS_IN_REPORT:
            return "All_GOS_IN_REPORT";
        case SectionInvalidCause::ALL_ZL_IN_REPORT:
            return "ALL_ZL_IN_REPORT";
    }
    // Reached only by a value that none of the cases above lists.
    return "";
}

bool ValidationGroup::operator==(const ValidationGroup& other) const {
    if (name != other.name) return false;
    // A root equals only another root of the same name.
    if (!parent || !other.parent) return !parent && !other.parent;
    return *parent == *other.parent;
}

std::int32_t ValidationGroup::hashCode() const {
    // Unsigned arithmetic lets the sum wrap on overflow; a missing parent counts as 43.
    std::uint32_t h = 59u + static_cast<std::uint32_t>(values::hashValue(name));
    h = h * 59u + static_cast<std::uint32_t>(parent ? parent->hashCode() : 43);
    return static_cast<std::int32_t>(h);
}

}  // namespace mirt::rules::framework
