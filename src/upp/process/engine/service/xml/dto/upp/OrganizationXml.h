#pragma once

#include <optional>
#include <string>

namespace upp::process::engine::service::xml::dto::upp {

// "Контрагент" of the normal protocol; every child in the "УТ" namespace.
struct OrganizationXml {
    std::optional<std::string> inn;       // "ИНН"
    std::optional<std::string> kpp;       // "КПП"
    std::optional<std::string> egrip;     // "КодЕГРИП"
    std::optional<std::string> egrul;     // "КодЕГРЮЛ"
    std::optional<std::string> form;      // "Форма"
    std::optional<std::string> fullName;  // "Наименование"
    std::optional<std::string> regNum;    // "РегНомер"

    bool operator==(const OrganizationXml&) const = default;
};

}  // namespace upp::process::engine::service::xml::dto::upp
