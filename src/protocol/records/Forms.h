#pragma once

#include "protocol/records/upp/OrganizationXml.h"
#include "protocol/records/uppAf2/OrganizationXml.h"

#include <array>
#include <string_view>

namespace mirt::protocol::records {

// The two forms of the protocol. Records that are twins in both forms are templates over
// the form tag, so a normal record and its AF-2 twin are distinct types.
struct UppForm {};
struct UppAf2Form {};

// One namespace declaration of the root: prefix ("" for the default namespace) and path
// after the namespace base.
struct NamespaceEntry {
    std::string_view prefix;
    std::string_view path;
};

template <class Form>
struct FormTraits;

template <>
struct FormTraits<UppForm> {
    using Organization = upp::OrganizationXml;
    static constexpr std::string_view rootElement = "ЭДКДЛ";
    // Declared on the root in this order.
    static constexpr std::array<NamespaceEntry, 6> namespaces{{
        {"УТ", "/УТ/2023-01-10"},
        {"ns3", "/ВС/УУОН-ПУ/2023-01-10"},
        {"УПП", "/УПП/типы/2023-01-10"},
        {"", "/УПП/2023-01-10"},
        {"ВС", "/ВС/типы/2023-01-10"},
        {"АФ", "/АФ/2023-01-10"},
    }};
};

template <>
struct FormTraits<UppAf2Form> {
    using Organization = uppAf2::OrganizationXml;
    static constexpr std::string_view rootElement = "ЭДЗМТ";
    static constexpr std::array<NamespaceEntry, 4> namespaces{{
        {"", "/АФ/УПП/Общий/2016-03-15/2016-03-15"},
        {"АФ", "/АФ"},
        {"УТ", "/унифицированныеТипы/2014-01-01"},
        {"УПП", "/АФ/УПП/типы"},
    }};
};

}  // namespace mirt::protocol::records
