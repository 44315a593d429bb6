#pragma once

#include "protocol/records/RecordText.h"

#include <optional>
#include <string>

namespace mirt::protocol::records::upp {

// "Контрагент" of the normal protocol; every child in the "УТ" namespace.
struct OrganizationXml {
    std::optional<std::string> inn{};       // "ИНН"
    std::optional<std::string> kpp{};       // "КПП"
    std::optional<std::string> egrip{};     // "КодЕГРИП"
    std::optional<std::string> egrul{};     // "КодЕГРЮЛ"
    std::optional<std::string> form{};      // "Форма"
    std::optional<std::string> fullName{};  // "Наименование"
    std::optional<std::string> regNum{};    // "РегНомер"

    bool operator==(const OrganizationXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("inn", inn);
        v("kpp", kpp);
        v("egrip", egrip);
        v("egrul", egrul);
        v("form", form);
        v("fullName", fullName);
        v("regNum", regNum);
    }
    MIRT_PROTOCOL_RECORD(OrganizationXml)
};

}  // namespace mirt::protocol::records::upp
