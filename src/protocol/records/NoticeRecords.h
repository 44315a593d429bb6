#pragma once

#include "protocol/records/OffsetDateTimeAdapter.h"
#include "protocol/records/Forms.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/uuonPuAf2/UppoXml.h"
#include "protocol/records/uuonpu/UppoXml.h"

#include "values/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace mirt::protocol::records {

// Records of the notice УУОН-ПУ, which carries a whole protocol; one template per twin
// pair over the protocol's form tag. Field order is element order.

template <class Form>
struct NoticeTraits;

template <>
struct NoticeTraits<UppForm> {
    using Uppo = uuonpu::UppoXml;
    static constexpr std::string_view rootRecordName = "EdKdlUuonPuXml";
    static constexpr std::string_view territorialOrganElement = "ТерриториальныйОрганКДЛ";
    // The package declares none: a notice declares the protocol's table.
    static constexpr std::array<NamespaceEntry, 0> namespaces{};
};

template <>
struct NoticeTraits<UppAf2Form> {
    using Uppo = uuonPuAf2::UppoXml;
    static constexpr std::string_view rootRecordName = "EdZmtUuonPuXml";
    static constexpr std::string_view territorialOrganElement = "ТерриториальныйОрганЗМТ";
    // Declared first, in this order; the protocol's table adds what these prefixes leave.
    static constexpr std::array<NamespaceEntry, 7> namespaces{{
        {"УТ", "/унифицированныеТипы/2014-01-01"},
        {"УТ2", "/УТ/2017-08-21"},
        {"АФ", "/АФ"},
        {"АФ4", "/АФ/2017-08-21"},
        {"ФС2", "/ВС/ФС/типы/2018-04-23"},
        {"УППО", "/АФ/УПП/Общий/2016-03-15/2016-03-15"},
        {"", "/ВС/ФС/УУОН-ПУ/2018-04-23"},
    }};
};

// "Адрес" of the insurer
template <class Form>
struct InsurerAddressXmlT {
    std::optional<std::string> address{};  // "Неструктурированный"

    bool operator==(const InsurerAddressXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("address", address);
    }
    MIRT_PROTOCOL_RECORD(InsurerAddressXml)
};

// "Страхователь"
template <class Form>
struct InsurerXmlT {
    std::optional<std::string> name{};                         // "Наименование"
    std::optional<std::string> regNumber{};                    // "РегНомер"
    std::optional<std::string> inn{};                          // "ИНН"
    std::optional<std::string> kpp{};                          // "КПП"
    std::optional<InsurerAddressXmlT<Form>> insurerAddress{};  // "Адрес"

    bool operator==(const InsurerXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("name", name);
        v("regNumber", regNumber);
        v("inn", inn);
        v("kpp", kpp);
        v("insurerAddress", insurerAddress);
    }
    MIRT_PROTOCOL_RECORD(InsurerXml)
};

// "ТерриториальныйОрганКДЛ" / "ТерриториальныйОрганЗМТ"
template <class Form>
struct TerritorialOrganKdlXmlT {
    std::optional<std::string> codeRegion{};  // "КодРегиона"
    std::optional<std::string> name{};        // "Наименование"
    std::optional<std::string> address{};     // "Адрес"
    // wrapper "Телефоны" (written, empty, for an empty list), one "Телефон" per present item
    std::optional<std::vector<std::optional<std::string>>> telephones{};

    bool operator==(const TerritorialOrganKdlXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("codeRegion", codeRegion);
        v("name", name);
        v("address", address);
        v("telephones", telephones);
    }
    MIRT_PROTOCOL_RECORD(TerritorialOrganKdlXml)
};

// "УУОН-ПУ"
template <class Form>
struct UuonPuXmlT {
    std::optional<TerritorialOrganKdlXmlT<Form>> territorialOrganKdl{};  // the form's territorial office
    std::optional<InsurerXmlT<Form>> insurer{};                          // "Страхователь"
    std::optional<values::LocalDate> documentCreate{};                   // "ДатаФормирования"
    std::optional<typename NoticeTraits<Form>::Uppo> uppo{};             // "УППО"

    bool operator==(const UuonPuXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("territorialOrganKdl", territorialOrganKdl);
        v("insurer", insurer);
        v("documentCreate", documentCreate);
        v("uppo", uppo);
    }
    MIRT_PROTOCOL_RECORD(UuonPuXml)
};

// "СлужебнаяИнформация" of the notice
template <class Form>
struct ServiceInformationUuonPuXmlT {
    std::optional<std::string> guid{};                              // "GUID"
    std::optional<std::string> originalDocumentUuid{};              // "ВОтветНа"
    std::optional<records::OffsetDateTime> documentCreationDate{};  // "ДатаВремя"

    bool operator==(const ServiceInformationUuonPuXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("guid", guid);
        v("originalDocumentUuid", originalDocumentUuid);
        v("documentCreationDate", documentCreationDate);
    }
    MIRT_PROTOCOL_RECORD(ServiceInformationUuonPuXml)
};

// Root "ЭДКДЛ" / "ЭДЗМТ" of the notice.
template <class Form>
struct NoticeDocumentXmlT {
    std::optional<UuonPuXmlT<Form>> uuonPuXml{};                                   // "УУОН-ПУ"
    std::optional<ServiceInformationUuonPuXmlT<Form>> serviceInformationUuonPu{};  // "СлужебнаяИнформация"

    bool operator==(const NoticeDocumentXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("uuonPuXml", uuonPuXml);
        v("serviceInformationUuonPu", serviceInformationUuonPu);
    }
    MIRT_PROTOCOL_RECORD_NAMED(NoticeTraits<Form>::rootRecordName)
};

}  // namespace mirt::protocol::records
