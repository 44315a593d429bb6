#pragma once

#include "protocol/records/OffsetDateTimeAdapter.h"
#include "protocol/records/Forms.h"
#include "protocol/records/RecordText.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirt::protocol::records {

// Records of the protocol tree, one template per twin pair. Field order is element order;
// an absent field writes nothing, an absent list differs from an empty one.

// "Объект"
template <class Form>
struct ObjectXmlT {
    std::optional<std::string> objectName{};   // "Наименование"
    std::optional<std::string> objectValue{};  // "Значение"

    bool operator==(const ObjectXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("objectName", objectName);
        v("objectValue", objectValue);
    }
    MIRT_PROTOCOL_RECORD(ObjectXml)
};

// "Ошибка"
template <class Form>
struct ValidationErrorXmlT {
    std::optional<std::int64_t> lineNumber{};     // "Строка"
    std::optional<std::string> path{};            // "ПутьДоЭлемента"
    std::optional<std::string> expectedValue{};   // "ОжидаемоеЗначение"
    std::optional<ObjectXmlT<Form>> objectXml{};  // "Объект"

    bool operator==(const ValidationErrorXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("lineNumber", lineNumber);
        v("path", path);
        v("expectedValue", expectedValue);
        v("objectXml", objectXml);
    }
    MIRT_PROTOCOL_RECORD(ValidationErrorXml)
};

// "Проверка"
template <class Form>
struct ValidationResultXmlT {
    std::optional<std::string> validationCode{};  // attribute "ID"
    std::optional<std::string> description{};     // "ОписаниеПроверки"
    std::optional<std::string> resultCode{};      // "КодРезультата"
    // wrapper "Ошибки" (written, empty, for an empty list), one "Ошибка" per item
    std::optional<std::vector<ValidationErrorXmlT<Form>>> validationErrorXmlList{};

    bool operator==(const ValidationResultXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("validationCode", validationCode);
        v("description", description);
        v("resultCode", resultCode);
        v("validationErrorXmlList", validationErrorXmlList);
    }
    MIRT_PROTOCOL_RECORD(ValidationResultXml)
};

// "БлокПроверок"
template <class Form>
struct BlockValidationXmlT {
    std::optional<std::string> name{};                                                 // attribute "Название"
    std::optional<std::vector<ValidationResultXmlT<Form>>> validationResultXmlList{};  // "Проверка" each

    bool operator==(const BlockValidationXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("name", name);
        v("validationResultXmlList", validationResultXmlList);
    }
    MIRT_PROTOCOL_RECORD(BlockValidationXml)
};

// "Результат"
template <class Form>
struct ResultXmlT {
    std::optional<std::vector<BlockValidationXmlT<Form>>> blockValidationXmlList{};  // "БлокПроверок" each

    bool operator==(const ResultXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("blockValidationXmlList", blockValidationXmlList);
    }
    MIRT_PROTOCOL_RECORD(ResultXml)
};

// "Файл"
template <class Form>
struct FileXmlT {
    std::optional<std::string> fileName{};        // attribute "ИмяФайла"
    std::optional<ResultXmlT<Form>> resultXml{};  // "Результат"

    bool operator==(const FileXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fileName", fileName);
        v("resultXml", resultXml);
    }
    MIRT_PROTOCOL_RECORD(FileXml)
};

// "ПроверкаФайлов"
template <class Form>
struct ValidationFileXmlT {
    std::optional<FileXmlT<Form>> fileXml{};  // "Файл"

    bool operator==(const ValidationFileXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("fileXml", fileXml);
    }
    MIRT_PROTOCOL_RECORD(ValidationFileXml)
};

// "ПроверяемыйДокумент"
template <class Form>
struct ValidationDocumentXmlT {
    std::optional<std::string> formCode{};    // attribute "КодФормы"
    std::optional<FileXmlT<Form>> fileXml{};  // "Файл"

    bool operator==(const ValidationDocumentXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("formCode", formCode);
        v("fileXml", fileXml);
    }
    MIRT_PROTOCOL_RECORD(ValidationDocumentXml)
};

// "ПроверочныйМодуль"
template <class Form>
struct ValidationModuleXmlT {
    std::optional<std::string> name{};                            // attribute "Наименование"
    std::optional<records::OffsetDateTime> validationStart{};     // attribute "ДатаВремяНачала"
    std::optional<records::OffsetDateTime> validationEnd{};       // attribute "ДатаВремяОкончания"
    std::optional<ValidationFileXmlT<Form>> validationFileXml{};  // "ПроверкаФайлов"

    bool operator==(const ValidationModuleXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("name", name);
        v("validationStart", validationStart);
        v("validationEnd", validationEnd);
        v("validationFileXml", validationFileXml);
    }
    MIRT_PROTOCOL_RECORD(ValidationModuleXml)
};

// "УПП"
template <class Form>
struct UppXmlT {
    std::optional<ValidationDocumentXmlT<Form>> validationDocument{};  // "ПроверяемыйДокумент"
    std::optional<ValidationModuleXmlT<Form>> validationModule{};      // "ПроверочныйМодуль"

    bool operator==(const UppXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("validationDocument", validationDocument);
        v("validationModule", validationModule);
    }
    MIRT_PROTOCOL_RECORD(UppXml)
};

// "СлужебнаяИнформация"
template <class Form>
struct ServiceInformationUppXmlT {
    std::optional<std::string> guid{};                                      // "АФ:GUID"
    std::optional<std::string> originalDocumentUuid{};                      // "АФ:ВОтветНа"
    std::optional<records::OffsetDateTime> documentCreationDate{};          // "АФ:ДатаВремя"
    std::optional<typename FormTraits<Form>::Organization> organization{};  // "Контрагент"
    std::optional<std::string> reportingYear{};                             // "ОтчетныйГод"
    std::optional<std::int32_t> reportingMonth{};                           // "ОтчетныйМесяц"
    std::optional<std::string> reportingPeriodType{};                       // "ОтчетныйПериод"
    std::optional<std::int32_t> correctNumber{};                            // "НомерКорректировки"
    std::optional<std::int32_t> insuredPersonCount{};                       // "КоличествоЗЛ"
    std::optional<std::string> validationResult{};                          // "РезультатПроверки"

    bool operator==(const ServiceInformationUppXmlT&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("guid", guid);
        v("originalDocumentUuid", originalDocumentUuid);
        v("documentCreationDate", documentCreationDate);
        v("organization", organization);
        v("reportingYear", reportingYear);
        v("reportingMonth", reportingMonth);
        v("reportingPeriodType", reportingPeriodType);
        v("correctNumber", correctNumber);
        v("insuredPersonCount", insuredPersonCount);
        v("validationResult", validationResult);
    }
    MIRT_PROTOCOL_RECORD(ServiceInformationUppXml)
};

// Root "ЭДКДЛ" / "ЭДЗМТ".
template <class Form>
struct UppDocumentXmlT {
    std::optional<UppXmlT<Form>> uppXml{};                                      // "УПП"
    std::optional<ServiceInformationUppXmlT<Form>> serviceInformationUppXml{};  // "СлужебнаяИнформация"

    // The file name under "ПроверяемыйДокумент"; throws when a link on the way is missing.
    const std::optional<std::string>& getFileName() const;

    bool operator==(const UppDocumentXmlT&) const = default;
};

template <class Form>
const std::optional<std::string>& UppDocumentXmlT<Form>::getFileName() const {
    if (!uppXml || !uppXml->validationDocument || !uppXml->validationDocument->fileXml)
        throw std::logic_error("protocol document has no checked file");
    return uppXml->validationDocument->fileXml->fileName;
}

}  // namespace mirt::protocol::records
