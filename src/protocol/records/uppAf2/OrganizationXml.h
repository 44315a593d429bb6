#pragma once

#include "protocol/records/RecordText.h"

#include <optional>
#include <string>

namespace mirt::protocol::records::uppAf2 {

// "НалоговыйНомер" of the AF-2 counterparty.
struct TaxNumberXml {
    std::optional<std::string> inn{};  // "ИНН"
    std::optional<std::string> kpp{};  // "КПП"

    bool operator==(const TaxNumberXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("inn", inn);
        v("kpp", kpp);
    }
    MIRT_PROTOCOL_RECORD(TaxNumberXml)
};

// "Контрагент" of the AF-2 protocol; every child in the "УТ" namespace.
struct OrganizationXml {
    std::optional<TaxNumberXml> taxNumber{};  // "НалоговыйНомер"
    std::optional<std::string> egrip{};       // "КодЕГРИП"
    std::optional<std::string> egrul{};       // "КодЕГРЮЛ"
    std::optional<std::string> form{};        // "Форма"
    std::optional<std::string> fullName{};    // "НаименованиеОрганизации"
    std::optional<std::string> regNum{};      // "РегистрационныйНомер"

    bool operator==(const OrganizationXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("taxNumber", taxNumber);
        v("egrip", egrip);
        v("egrul", egrul);
        v("form", form);
        v("fullName", fullName);
        v("regNum", regNum);
    }
    MIRT_PROTOCOL_RECORD(OrganizationXml)
};

}  // namespace mirt::protocol::records::uppAf2
