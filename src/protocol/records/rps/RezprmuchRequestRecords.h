#pragma once

#include "protocol/records/rps/PayerKindRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::protocol::records::rps {

// The reception-result message. Every element is in this one namespace, which takes no
// namespace base; attributes are in none.
inline constexpr std::string_view kNamespace = "urn://x-artefacts-fns-rezprmuch/root/114-29/4.0.6";

// "ПричОтказ"
struct RejectionReasonXml {
    std::optional<std::string> codeReason{};         // attribute "КодПричОтказ"
    std::optional<std::string> descriptionReason{};  // attribute "ОписПричОтказ"
    std::optional<std::string> inn{};                // attribute "ИННФЛ"
    std::optional<std::string> snils{};              // attribute "СНИЛС"
    std::optional<std::string> lastName{};           // attribute "Фамилия"
    std::optional<std::string> firstName{};          // attribute "Имя"
    std::optional<std::string> middleName{};         // attribute "Отчество"

    bool operator==(const RejectionReasonXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("codeReason", codeReason);
        v("descriptionReason", descriptionReason);
        v("inn", inn);
        v("snils", snils);
        v("lastName", lastName);
        v("firstName", firstName);
        v("middleName", middleName);
    }
    MIRT_PROTOCOL_RECORD(RejectionReasonXml)
};

// "СвРезПрием"
struct ReceptionResultInformationXml {
    std::optional<std::string> resultReception{};                             // attribute "РезПрием"
    std::optional<std::string> reportPeriod{};                                // attribute "Период"
    std::optional<std::string> reportYear{};                                  // attribute "ОтчетГод"
    std::optional<std::string> calculationId{};                               // attribute "ИдРасчет"
    std::optional<std::vector<RejectionReasonXml>> rejectionReasonXmlList{};  // "ПричОтказ" each, no wrapper

    bool operator==(const ReceptionResultInformationXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("resultReception", resultReception);
        v("reportPeriod", reportPeriod);
        v("reportYear", reportYear);
        v("calculationId", calculationId);
        v("rejectionReasonXmlList", rejectionReasonXmlList);
    }
    MIRT_PROTOCOL_RECORD(ReceptionResultInformationXml)
};

// "СведПлат"; every present payer kind is written, in field order.
struct PayerInformationXml {
    std::optional<OrganizationInfoXml> organizationInfoXml{};                              // "СведЮЛ"
    std::optional<HeadKfhInfoXml> headKfhInfoXml{};                                        // "СведГлКФХ"
    std::optional<IndividualEntrepreneurInfoXml> individualEntrepreneurInfoXml{};          // "СведИП"
    std::optional<AusnIndividualEntrepreneurInfoXml> ausnIndividualEntrepreneurInfoXml{};  // "СведИПАУСН"
    std::optional<PhisicalPersonInfoXml> phisicalPersonInfoXml{};                          // "СведФЛ"
    std::optional<std::string> regNum{};  // attribute "РегНомСтрах"
    std::optional<std::string> fid{};     // attribute "ФИД"

    bool operator==(const PayerInformationXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("organizationInfoXml", organizationInfoXml);
        v("headKfhInfoXml", headKfhInfoXml);
        v("individualEntrepreneurInfoXml", individualEntrepreneurInfoXml);
        v("ausnIndividualEntrepreneurInfoXml", ausnIndividualEntrepreneurInfoXml);
        v("phisicalPersonInfoXml", phisicalPersonInfoXml);
        v("regNum", regNum);
        v("fid", fid);
    }
    MIRT_PROTOCOL_RECORD(PayerInformationXml)
};

// "РезПриемСвед"
struct ReceptionResultXml {
    std::optional<PayerInformationXml> payerInformationXml{};                      // "СведПлат"
    std::optional<ReceptionResultInformationXml> receptionResultInformationXml{};  // "СвРезПрием"

    bool operator==(const ReceptionResultXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("payerInformationXml", payerInformationXml);
        v("receptionResultInformationXml", receptionResultInformationXml);
    }
    MIRT_PROTOCOL_RECORD(ReceptionResultXml)
};

// Root "rezprmuchRequest"; like the protocol roots, no hash or text form of its own.
struct RezprmuchRequestXml {
    std::optional<std::string> requestId{};                                   // attribute "ИдЗапрос"
    std::optional<std::string> infoType{};                                    // attribute "ТипИнф"
    std::optional<std::vector<ReceptionResultXml>> receptionResultXmlList{};  // "РезПриемСвед" each, no wrapper

    bool operator==(const RezprmuchRequestXml&) const = default;
};

}  // namespace mirt::protocol::records::rps
