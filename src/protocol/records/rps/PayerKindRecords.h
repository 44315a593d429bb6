#pragma once

#include "protocol/records/RecordText.h"

#include "values/DateTime.h"

#include <optional>
#include <string>

namespace mirt::protocol::records::rps {

// Payer kinds of the reception-result message. Every element is in the message's one
// namespace; attributes go on the start tag, record fields follow as children.

// "ФИОГлКФХ" / "ФИОИП" / "ФИОФЛ", as its holder names it
struct FioXml {
    std::optional<std::string> lastName{};    // attribute "Фамилия"
    std::optional<std::string> firstName{};   // attribute "Имя"
    std::optional<std::string> middleName{};  // attribute "Отчество"

    bool operator==(const FioXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("lastName", lastName);
        v("firstName", firstName);
        v("middleName", middleName);
    }
    MIRT_PROTOCOL_RECORD(FioXml)
};

// "УдЛичнФЛ"
struct IdentityDocumentInformationXml {
    std::optional<values::LocalDate> issueDateDocument{};      // attribute "ДатаДок"
    std::optional<std::string> codeAuthorityIssuedDocument{};  // attribute "КодВыдДок"
    std::optional<std::string> nameAuthorityIssuedDocument{};  // attribute "ВыдДок"
    std::optional<std::string> seriesNumberDocument{};         // attribute "СерНомДок"
    std::optional<std::string> typeDocument{};                 // attribute "ВидДок"

    bool operator==(const IdentityDocumentInformationXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("issueDateDocument", issueDateDocument);
        v("codeAuthorityIssuedDocument", codeAuthorityIssuedDocument);
        v("nameAuthorityIssuedDocument", nameAuthorityIssuedDocument);
        v("seriesNumberDocument", seriesNumberDocument);
        v("typeDocument", typeDocument);
    }
    MIRT_PROTOCOL_RECORD(IdentityDocumentInformationXml)
};

// "СведЮЛ"
struct OrganizationInfoXml {
    std::optional<std::string> organizationName{};  // attribute "НаимОрг"
    std::optional<std::string> inn{};               // attribute "ИННЮЛ"
    std::optional<std::string> kpp{};               // attribute "КПП"

    bool operator==(const OrganizationInfoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("organizationName", organizationName);
        v("inn", inn);
        v("kpp", kpp);
    }
    MIRT_PROTOCOL_RECORD(OrganizationInfoXml)
};

// "СведГлКФХ"
struct HeadKfhInfoXml {
    std::optional<FioXml> fioXml{};       // "ФИОГлКФХ"
    std::optional<std::string> inn{};     // attribute "ИННФЛ"
    std::optional<std::string> snils{};   // attribute "СНИЛС"
    std::optional<std::string> ogrnip{};  // attribute "ОГРНИП"

    bool operator==(const HeadKfhInfoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fioXml", fioXml);
        v("inn", inn);
        v("snils", snils);
        v("ogrnip", ogrnip);
    }
    MIRT_PROTOCOL_RECORD(HeadKfhInfoXml)
};

// "СведИП"
struct IndividualEntrepreneurInfoXml {
    std::optional<FioXml> fioXml{};       // "ФИОИП"
    std::optional<std::string> inn{};     // attribute "ИННФЛ"
    std::optional<std::string> snils{};   // attribute "СНИЛС"
    std::optional<std::string> ogrnip{};  // attribute "ОГРНИП"

    bool operator==(const IndividualEntrepreneurInfoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fioXml", fioXml);
        v("inn", inn);
        v("snils", snils);
        v("ogrnip", ogrnip);
    }
    MIRT_PROTOCOL_RECORD(IndividualEntrepreneurInfoXml)
};

// "СведИПАУСН"
struct AusnIndividualEntrepreneurInfoXml {
    std::optional<FioXml> fioXml{};      // "ФИОИП"
    std::optional<std::string> inn{};    // attribute "ИННФЛ"
    std::optional<std::string> snils{};  // attribute "СНИЛС"

    bool operator==(const AusnIndividualEntrepreneurInfoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fioXml", fioXml);
        v("inn", inn);
        v("snils", snils);
    }
    MIRT_PROTOCOL_RECORD(AusnIndividualEntrepreneurInfoXml)
};

// "СведФЛ"
struct PhisicalPersonInfoXml {
    std::optional<FioXml> fioXml{};                                                  // "ФИОФЛ"
    std::optional<IdentityDocumentInformationXml> identityDocumentInformationXml{};  // "УдЛичнФЛ"
    std::optional<std::string> inn{};                                                // attribute "ИННФЛ"
    std::optional<std::string> snils{};                                              // attribute "СНИЛС"

    bool operator==(const PhisicalPersonInfoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fioXml", fioXml);
        v("identityDocumentInformationXml", identityDocumentInformationXml);
        v("inn", inn);
        v("snils", snils);
    }
    MIRT_PROTOCOL_RECORD(PhisicalPersonInfoXml)
};

}  // namespace mirt::protocol::records::rps
