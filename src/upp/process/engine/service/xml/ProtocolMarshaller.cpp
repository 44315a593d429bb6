/*
 * Walks a protocol record tree from the root down and writes the present records as XML elements
 * through the stream writer. Templates over the form's traits share the walk between both forms:
 * the traits give the root name and namespaces, and the type of the organization record picks its
 * layout. Element order is simply the order of the calls, so moving a call changes the document.
 * An absent optional leaves out its element or attribute.
 */
#include "upp/process/engine/service/xml/ProtocolMarshaller.h"

#include "upp/process/engine/service/xml/XmlStreamWriter.h"

#include <string>

namespace upp::process::engine::service::xml {

namespace {

using adapter::OffsetDateTimeAdapter;
using dto::FormTraits;

// Prefixed element names; both forms give the same prefixes to corresponding namespaces.
constexpr std::string_view kTypes = "УПП:";
constexpr std::string_view kAf = "АФ:";
constexpr std::string_view kUt = "УТ:";

// Output goes straight into the caller's string, which must outlive this object. An exception
// midway leaves a partial document there, so a caller that needs all or nothing has to cut the
// string back.
class TreeWriter {
public:
    explicit TreeWriter(std::string& out) : w_(out) {}

    XmlStreamWriter& writer() { return w_; }

    // Prefixes carry their own colon, so plain joining turns "УПП:" and "Файл" into "УПП:Файл",
    // and an empty prefix gives an unprefixed name. The name buffer is reused; the writer keeps
    // its own copy for the end tag.
    void start(std::string_view prefix, std::string_view name) {
        name_.assign(prefix);
        name_ += name;
        w_.startElement(name_);
    }
    void end() { w_.endElement(); }

    // A present but empty value still writes the element, as a start tag and an end tag, because
    // the text call closes the start tag. An absent value writes nothing.
    void textElement(std::string_view prefix, std::string_view name, const std::optional<std::string>& value) {
        if (!value) return;
        start(prefix, name);
        w_.text(*value);
        end();
    }
    // Zero is a value like any other and is written as "0"; only an absent number drops the
    // element.
    template <class Int>
    void intElement(std::string_view prefix, std::string_view name, const std::optional<Int>& value) {
        if (!value) return;
        textElement(prefix, name, std::to_string(*value));
    }
    // Must be called before the element gets text or a child, since the writer throws
    // std::logic_error once the start tag is closed. An absent value returns without that check.
    void attribute(std::string_view name, const std::optional<std::string>& value) {
        if (value) w_.attribute(name, *value);
    }
    void dateTimeAttribute(std::string_view name, const std::optional<adapter::OffsetDateTime>& value) {
        attribute(name, OffsetDateTimeAdapter::marshal(value));
    }

    template <class F>
    void object(const dto::ObjectXmlT<F>& o) {
        start(kTypes, "Объект");
        textElement(kTypes, "Наименование", o.objectName);
        textElement(kTypes, "Значение", o.objectValue);
        end();
    }
    template <class F>
    void error(const dto::ValidationErrorXmlT<F>& e) {
        start(kTypes, "Ошибка");
        intElement(kTypes, "Строка", e.lineNumber);
        textElement(kTypes, "ПутьДоЭлемента", e.path);
        textElement(kTypes, "ОжидаемоеЗначение", e.expectedValue);
        if (e.objectXml) object(*e.objectXml);
        end();
    }
    template <class F>
    void check(const dto::ValidationResultXmlT<F>& r) {
        start(kTypes, "Проверка");
        attribute("ID", r.validationCode);
        textElement(kTypes, "ОписаниеПроверки", r.description);
        textElement(kTypes, "КодРезультата", r.resultCode);
        // A present but empty list still writes the wrapper, as a self-closed tag; an absent list
        // writes no wrapper.
        if (r.validationErrorXmlList) {
            start(kTypes, "Ошибки");
            for (const auto& e : *r.validationErrorXmlList) error(e);
            end();
        }
        end();
    }
    template <class F>
    void block(const dto::BlockValidationXmlT<F>& b) {
        start(kTypes, "БлокПроверок");
        attribute("Название", b.name);
        // The checks sit directly in the block without a wrapper, so an absent list and an empty
        // one give the same output.
        if (b.validationResultXmlList)
            for (const auto& r : *b.validationResultXmlList) check(r);
        end();
    }
    template <class F>
    void result(const dto::ResultXmlT<F>& r) {
        start(kTypes, "Результат");
        if (r.blockValidationXmlList)
            for (const auto& b : *r.blockValidationXmlList) block(b);
        end();
    }
    // Used for the checked document as well as for the module's file check, so a change here shows
    // in both places.
    template <class F>
    void file(const dto::FileXmlT<F>& f) {
        start(kTypes, "Файл");
        attribute("ИмяФайла", f.fileName);
        if (f.resultXml) result(*f.resultXml);
        end();
    }
    template <class F>
    void validationDocument(const dto::ValidationDocumentXmlT<F>& d) {
        start(kTypes, "ПроверяемыйДокумент");
        attribute("КодФормы", d.formCode);
        if (d.fileXml) file(*d.fileXml);
        end();
    }
    template <class F>
    void validationModule(const dto::ValidationModuleXmlT<F>& m) {
        start(kTypes, "ПроверочныйМодуль");
        attribute("Наименование", m.name);
        dateTimeAttribute("ДатаВремяНачала", m.validationStart);
        dateTimeAttribute("ДатаВремяОкончания", m.validationEnd);
        // The wrapper depends on the file check record alone and is written empty when that record
        // holds no file.
        if (m.validationFileXml) {
            start(kTypes, "ПроверкаФайлов");
            if (m.validationFileXml->fileXml) file(*m.validationFileXml->fileXml);
            end();
        }
        end();
    }
    template <class F>
    void upp(const dto::UppXmlT<F>& u) {
        start("", "УПП");
        if (u.validationDocument) validationDocument(*u.validationDocument);
        if (u.validationModule) validationModule(*u.validationModule);
        end();
    }

    // ИНН and КПП stand directly under the element here. The overload below groups them in an
    // element of their own and uses longer names for the organization's name and registration
    // number.
    void organization(const dto::upp::OrganizationXml& o) {
        start("", "Контрагент");
        textElement(kUt, "ИНН", o.inn);
        textElement(kUt, "КПП", o.kpp);
        textElement(kUt, "КодЕГРИП", o.egrip);
        textElement(kUt, "КодЕГРЮЛ", o.egrul);
        textElement(kUt, "Форма", o.form);
        textElement(kUt, "Наименование", o.fullName);
        textElement(kUt, "РегНомер", o.regNum);
        end();
    }
    void organization(const dto::uppAf2::OrganizationXml& o) {
        start("", "Контрагент");
        // A tax number record with neither value still writes its grouping element, self-closed.
        if (o.taxNumber) {
            start(kUt, "НалоговыйНомер");
            textElement(kUt, "ИНН", o.taxNumber->inn);
            textElement(kUt, "КПП", o.taxNumber->kpp);
            end();
        }
        textElement(kUt, "КодЕГРИП", o.egrip);
        textElement(kUt, "КодЕГРЮЛ", o.egrul);
        textElement(kUt, "Форма", o.form);
        textElement(kUt, "НаименованиеОрганизации", o.fullName);
        textElement(kUt, "РегистрационныйНомер", o.regNum);
        end();
    }

    // The organization call resolves by the type that the form's record holds, so a form with
    // another organization record needs its own overload.
    template <class F>
    void serviceInformation(const dto::ServiceInformationUppXmlT<F>& s) {
        start("", "СлужебнаяИнформация");
        textElement(kAf, "GUID", s.guid);
        textElement(kAf, "ВОтветНа", s.originalDocumentUuid);
        textElement(kAf, "ДатаВремя", OffsetDateTimeAdapter::marshal(s.documentCreationDate));
        if (s.organization) organization(*s.organization);
        textElement("", "ОтчетныйГод", s.reportingYear);
        intElement("", "ОтчетныйМесяц", s.reportingMonth);
        textElement("", "ОтчетныйПериод", s.reportingPeriodType);
        intElement("", "НомерКорректировки", s.correctNumber);
        intElement("", "КоличествоЗЛ", s.insuredPersonCount);
        textElement("", "РезультатПроверки", s.validationResult);
        end();
    }

    template <class F>
    void document(const dto::UppDocumentXmlT<F>& d, std::string_view namespaceBase) {
        start("", FormTraits<F>::rootElement);
        std::string uri;
        // Declarations belong to the root's start tag, so they must be written before the first
        // child closes it. Each URI is the base and the path joined as they stand: "b/" and "x"
        // give "b/x".
        for (const auto& ns : FormTraits<F>::namespaces) {
            uri.assign(namespaceBase);
            uri += ns.path;
            w_.namespaceDeclaration(ns.prefix, uri);
        }
        if (d.uppXml) upp(*d.uppXml);
        if (d.serviceInformationUppXml) serviceInformation(*d.serviceInformationUppXml);
        // Closes the root, the only element still open at this point, and adds the final line
        // break.
        w_.endDocument();
    }

private:
    XmlStreamWriter w_;
    std::string name_;
};

}  // namespace

// The tree writer lives for this call only, so no state passes between documents. Output is
// appended to what out already holds and begins with a line break, which sets it apart from a
// preceding XML declaration.
void ProtocolMarshaller::marshal(const dto::EdKdlUppXml& document, std::string& out) const {
    TreeWriter(out).document(document, namespaceBase_);
}

void ProtocolMarshaller::marshal(const dto::EdZmtUppXml& document, std::string& out) const {
    TreeWriter(out).document(document, namespaceBase_);
}

}  // namespace upp::process::engine::service::xml
