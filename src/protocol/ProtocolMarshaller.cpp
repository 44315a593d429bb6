/*
 * Writes protocol, notice and reception-result record trees as XML into the caller's string in one
 * forward pass. Each marshal call makes its own TreeWriter, whose methods follow the record types
 * from the root down, so the order of the statements is the order of the output. A notice reuses
 * the protocol's methods for the protocol it embeds, with main_ switching the prefix. Between
 * calls the check lists behind checkLists_ are shared, so a list met before can be put out as
 * ready bytes. isProtocolRoot works in the other direction and recognises a protocol by its root
 * name and namespace.
 */
#include "protocol/ProtocolMarshaller.h"

#include "protocol/XmlStreamWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mirt::protocol {

namespace {

using records::FormTraits;
using records::OffsetDateTimeAdapter;

// Prefixed element names; both forms give the same prefixes to corresponding namespaces.
constexpr std::string_view kTypes = "УПП:";
// These texts go before the local name unchanged, colon included, so each must match a prefix that
// the form's namespace table declares; a name with an undeclared prefix breaks the XML namespace
// rules.
constexpr std::string_view kAf = "АФ:";
constexpr std::string_view kUt = "УТ:";

// Prefixes of a notice's elements: its own namespace, the party types, the unified types,
// its service namespace and the embedded protocol's own namespace.
template <class Form>
struct NoticeLayout;
// The notice's own elements carry "ns3:" here while the embedded protocol has no prefix, so the
// protocol's namespace is the default one of the whole document.
template <>
struct NoticeLayout<records::UppForm> {
    static constexpr std::string_view notice = "ns3:";
    static constexpr std::string_view party = "ВС:";
    static constexpr std::string_view unified = "УТ:";
    static constexpr std::string_view service = "АФ:";
    static constexpr std::string_view protocol = "";
};
// The other way round: the notice owns the default namespace, so the embedded protocol needs a
// prefix of its own.
template <>
struct NoticeLayout<records::UppAf2Form> {
    static constexpr std::string_view notice = "";
    static constexpr std::string_view party = "ФС2:";
    static constexpr std::string_view unified = "УТ2:";
    static constexpr std::string_view service = "АФ4:";
    static constexpr std::string_view protocol = "УППО:";
};

// Walks one document and is then thrown away: main_ and declared_ hold the state of that document.
// Without checkLists a result is written out in full.
class TreeWriter {
public:
    explicit TreeWriter(std::string& out, CheckListBytes* checkLists = nullptr) : w_(out), checkLists_(checkLists) {}

    // Each element opened here is closed by end(), which takes no name, so calls must nest
    // strictly. Attributes and namespace declarations belong directly after start(), before text
    // or children, because they are part of the start tag.
    void start(std::string_view prefix, std::string_view name) {
        name_.assign(prefix);
        name_ += name;
        w_.startElement(name_);
    }
    void end() { w_.endElement(); }

    // A missing value leaves out the whole element, while an empty text still gives an element.
    // intElement and attribute skip missing values likewise.
    void textElement(std::string_view prefix, std::string_view name, const std::optional<std::string>& value) {
        if (!value) return;
        start(prefix, name);
        w_.text(*value);
        end();
    }
    template <class Int>
    void intElement(std::string_view prefix, std::string_view name, const std::optional<Int>& value) {
        if (!value) return;
        textElement(prefix, name, std::to_string(*value));
    }
    void attribute(std::string_view name, const std::optional<std::string>& value) {
        if (value) w_.attribute(name, *value);
    }
    void dateTimeAttribute(std::string_view name, const std::optional<records::OffsetDateTime>& value) {
        attribute(name, OffsetDateTimeAdapter::marshal(value));
    }

    template <class F>
    void object(const records::ObjectXmlT<F>& o) {
        start(kTypes, "Объект");
        textElement(kTypes, "Наименование", o.objectName);
        textElement(kTypes, "Значение", o.objectValue);
        end();
    }
    template <class F>
    void error(const records::ValidationErrorXmlT<F>& e) {
        start(kTypes, "Ошибка");
        intElement(kTypes, "Строка", e.lineNumber);
        textElement(kTypes, "ПутьДоЭлемента", e.path);
        textElement(kTypes, "ОжидаемоеЗначение", e.expectedValue);
        if (e.objectXml) object(*e.objectXml);
        end();
    }
    // The error list is tested for presence, not for content: a present but empty list still gives
    // an "Ошибки" element.
    template <class F>
    void check(const records::ValidationResultXmlT<F>& r) {
        start(kTypes, "Проверка");
        attribute("ID", r.validationCode);
        textElement(kTypes, "ОписаниеПроверки", r.description);
        textElement(kTypes, "КодРезультата", r.resultCode);
        if (r.validationErrorXmlList) {
            start(kTypes, "Ошибки");
            for (const auto& e : *r.validationErrorXmlList) error(e);
            end();
        }
        end();
    }
    template <class F>
    void block(const records::BlockValidationXmlT<F>& b) {
        start(kTypes, "БлокПроверок");
        attribute("Название", b.name);
        if (b.validationResultXmlList)
            for (const auto& r : *b.validationResultXmlList) check(r);
        end();
    }
    // Names inside this element use kTypes and not main_, so its text does not depend on the
    // prefix of the protocol itself. The depth goes into the look-up with the list: in a protocol
    // the module's result starts with five elements open, from the root to "Файл", in a notice
    // with eight.
    template <class F>
    void result(const records::ResultXmlT<F>& r) {
        // a list that found nothing is most often the one of the protocol before
        CheckListBytes::Use use;
        if (checkLists_ && CheckListBytes::passes(r)) use = checkLists_->use(w_.depth(), r);
        if (use.bytes) {
            // Ready bytes stand for the entire element, start and end tags included, so nothing
            // more may be written for it.
            w_.writtenElement(*use.bytes);
            return;
        }
        // Taken before start(), so that the bytes cut out below cover the whole element.
        const std::size_t at = w_.childStart();
        start(kTypes, "Результат");
        if (r.blockValidationXmlList)
            for (const auto& b : *r.blockValidationXmlList) block(b);
        end();
        // After end() the depth is again the one used in the look-up, so the list is kept under
        // the same depth. The kept string is a copy, independent of the output that goes on
        // growing.
        if (use.keep) checkLists_->keep(w_.depth(), r, std::string(w_.since(at)));
    }
    template <class F>
    void file(const records::FileXmlT<F>& f) {
        start(kTypes, "Файл");
        attribute("ИмяФайла", f.fileName);
        if (f.resultXml) result(*f.resultXml);
        end();
    }
    template <class F>
    void validationDocument(const records::ValidationDocumentXmlT<F>& d) {
        start(kTypes, "ПроверяемыйДокумент");
        attribute("КодФормы", d.formCode);
        if (d.fileXml) file(*d.fileXml);
        end();
    }
    template <class F>
    void validationModule(const records::ValidationModuleXmlT<F>& m) {
        start(kTypes, "ПроверочныйМодуль");
        attribute("Наименование", m.name);
        dateTimeAttribute("ДатаВремяНачала", m.validationStart);
        dateTimeAttribute("ДатаВремяОкончания", m.validationEnd);
        if (m.validationFileXml) {
            start(kTypes, "ПроверкаФайлов");
            if (m.validationFileXml->fileXml) file(*m.validationFileXml->fileXml);
            end();
        }
        end();
    }
    template <class F>
    void upp(const records::UppXmlT<F>& u) {
        start(main_, "УПП");
        if (u.validationDocument) validationDocument(*u.validationDocument);
        if (u.validationModule) validationModule(*u.validationModule);
        end();
    }

    void organization(const records::upp::OrganizationXml& o) {
        start(main_, "Контрагент");
        textElement(kUt, "ИНН", o.inn);
        textElement(kUt, "КПП", o.kpp);
        textElement(kUt, "КодЕГРИП", o.egrip);
        textElement(kUt, "КодЕГРЮЛ", o.egrul);
        textElement(kUt, "Форма", o.form);
        textElement(kUt, "Наименование", o.fullName);
        textElement(kUt, "РегНомер", o.regNum);
        end();
    }
    // The record type picks the overload. This form nests "ИНН" and "КПП" in "НалоговыйНомер",
    // which is left out when taxNumber is missing, and has longer element names for the full name
    // and the registration number.
    void organization(const records::uppAf2::OrganizationXml& o) {
        start(main_, "Контрагент");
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

    template <class F>
    void serviceInformation(const records::ServiceInformationUppXmlT<F>& s) {
        start(main_, "СлужебнаяИнформация");
        textElement(kAf, "GUID", s.guid);
        textElement(kAf, "ВОтветНа", s.originalDocumentUuid);
        textElement(kAf, "ДатаВремя", OffsetDateTimeAdapter::marshal(s.documentCreationDate));
        if (s.organization) organization(*s.organization);
        textElement(main_, "ОтчетныйГод", s.reportingYear);
        intElement(main_, "ОтчетныйМесяц", s.reportingMonth);
        textElement(main_, "ОтчетныйПериод", s.reportingPeriodType);
        intElement(main_, "НомерКорректировки", s.correctNumber);
        intElement(main_, "КоличествоЗЛ", s.insuredPersonCount);
        textElement(main_, "РезультатПроверки", s.validationResult);
        end();
    }

    // Leaves the root element and the namespace declarations to the caller: document() makes both
    // itself, while uppo() opens the root and relies on the declarations at the root of the
    // notice.
    template <class F>
    void protocolContent(const records::UppDocumentXmlT<F>& d) {
        if (d.uppXml) upp(*d.uppXml);
        if (d.serviceInformationUppXml) serviceInformation(*d.serviceInformationUppXml);
    }

    // Declares each entry whose prefix is not declared yet, in table order.
    template <class Table>
    void declare(const Table& table, std::string_view namespaceBase) {
        std::string uri;
        for (const auto& ns : table) {
            // XML allows a prefix to be declared once per element, and notice() passes two tables
            // for the same root. The first table's entry wins, so a prefix found in both has to
            // mean the same namespace in both.
            if (std::find(declared_.begin(), declared_.end(), ns.prefix) != declared_.end()) continue;
            declared_.push_back(ns.prefix);
            uri.assign(namespaceBase);
            uri += ns.path;
            w_.namespaceDeclaration(ns.prefix, uri);
        }
    }

    template <class F>
    void document(const records::UppDocumentXmlT<F>& d, std::string_view namespaceBase) {
        start(main_, FormTraits<F>::rootElement);
        declare(FormTraits<F>::namespaces, namespaceBase);
        protocolContent(d);
        // The root is still open here: no end() is called for the first start(), and closing it is
        // left to endDocument().
        w_.endDocument();
    }

    // --- the notice, with its protocol written under "УППО" in the notice's prefixes

    template <class F>
    void territorialOrgan(const records::TerritorialOrganKdlXmlT<F>& o) {
        using L = NoticeLayout<F>;
        start(L::notice, records::NoticeTraits<F>::territorialOrganElement);
        textElement(L::party, "КодРегиона", o.codeRegion);
        textElement(L::party, "Наименование", o.name);
        textElement(L::party, "Адрес", o.address);
        if (o.telephones) {
            start(L::party, "Телефоны");
            for (const auto& phone : *o.telephones) textElement(L::unified, "Телефон", phone);
            end();
        }
        end();
    }
    template <class F>
    void insurer(const records::InsurerXmlT<F>& i) {
        using L = NoticeLayout<F>;
        start(L::notice, "Страхователь");
        textElement(L::party, "Наименование", i.name);
        textElement(L::unified, "РегНомер", i.regNumber);
        textElement(L::unified, "ИНН", i.inn);
        textElement(L::unified, "КПП", i.kpp);
        if (i.insurerAddress) {
            start(L::party, "Адрес");
            textElement(L::unified, "Неструктурированный", i.insurerAddress->address);
            end();
        }
        end();
    }
    // F has to be named by the caller, as it cannot be deduced from u. A null embedded protocol
    // leaves an empty "УППО" element.
    template <class F, class Uppo>
    void uppo(const Uppo& u) {
        start(NoticeLayout<F>::notice, "УППО");
        if (const auto* root = embeddedProtocol(u)) {
            start(main_, FormTraits<F>::rootElement);
            protocolContent(*root);
            end();
        }
        end();
    }
    template <class F>
    void uuonPu(const records::UuonPuXmlT<F>& b) {
        using L = NoticeLayout<F>;
        start(L::notice, "УУОН-ПУ");
        if (b.territorialOrganKdl) territorialOrgan(*b.territorialOrganKdl);
        if (b.insurer) insurer(*b.insurer);
        if (b.documentCreate) textElement(L::notice, "ДатаФормирования", values::toIsoString(*b.documentCreate));
        if (b.uppo) uppo<F>(*b.uppo);
        end();
    }
    template <class F>
    void notice(const records::NoticeDocumentXmlT<F>& d, std::string_view namespaceBase) {
        using L = NoticeLayout<F>;
        // Has to be set before any protocol part is written; for UppAf2Form it turns "УПП" into
        // "УППО:УПП".
        main_ = L::protocol;
        start(L::notice, FormTraits<F>::rootElement);
        // Both tables are declared on the notice root, its own first, so the embedded protocol can
        // be written without declarations on its inner root.
        declare(records::NoticeTraits<F>::namespaces, namespaceBase);
        declare(FormTraits<F>::namespaces, namespaceBase);
        if (d.uuonPuXml) uuonPu(*d.uuonPuXml);
        if (const auto& s = d.serviceInformationUuonPu) {
            start(L::notice, "СлужебнаяИнформация");
            textElement(L::service, "GUID", s->guid);
            textElement(L::service, "ВОтветНа", s->originalDocumentUuid);
            textElement(L::service, "ДатаВремя", OffsetDateTimeAdapter::marshal(s->documentCreationDate));
            end();
        }
        w_.endDocument();
    }

    // --- the reception-result message: every element in its one namespace, declared as default

    void fio(std::string_view element, const records::rps::FioXml& f) {
        start("", element);
        attribute("Фамилия", f.lastName);
        attribute("Имя", f.firstName);
        attribute("Отчество", f.middleName);
        end();
    }
    // Serves person records of different shapes: the requires tests are decided at compile time,
    // so a type without ogrnip or an identity document compiles with that part left out. Renaming
    // such a member in a record would therefore drop its output without a compile error.
    template <class Person>
    void person(std::string_view element, std::string_view fioElement, const Person& p) {
        start("", element);
        attribute("ИННФЛ", p.inn);
        attribute("СНИЛС", p.snils);
        if constexpr (requires { p.ogrnip; }) attribute("ОГРНИП", p.ogrnip);
        if (p.fioXml) fio(fioElement, *p.fioXml);
        if constexpr (requires { p.identityDocumentInformationXml; }) {
            if (const auto& doc = p.identityDocumentInformationXml) {
                start("", "УдЛичнФЛ");
                if (doc->issueDateDocument) w_.attribute("ДатаДок", values::toIsoString(*doc->issueDateDocument));
                attribute("КодВыдДок", doc->codeAuthorityIssuedDocument);
                attribute("ВыдДок", doc->nameAuthorityIssuedDocument);
                attribute("СерНомДок", doc->seriesNumberDocument);
                attribute("ВидДок", doc->typeDocument);
                end();
            }
        }
        end();
    }
    // Each kind of payer has its own test and none excludes another: with several set, all of them
    // are written, in this order.
    void payer(const records::rps::PayerInformationXml& p) {
        start("", "СведПлат");
        attribute("РегНомСтрах", p.regNum);
        attribute("ФИД", p.fid);
        if (const auto& o = p.organizationInfoXml) {
            start("", "СведЮЛ");
            attribute("НаимОрг", o->organizationName);
            attribute("ИННЮЛ", o->inn);
            attribute("КПП", o->kpp);
            end();
        }
        if (p.headKfhInfoXml) person("СведГлКФХ", "ФИОГлКФХ", *p.headKfhInfoXml);
        if (p.individualEntrepreneurInfoXml) person("СведИП", "ФИОИП", *p.individualEntrepreneurInfoXml);
        if (p.ausnIndividualEntrepreneurInfoXml) person("СведИПАУСН", "ФИОИП", *p.ausnIndividualEntrepreneurInfoXml);
        if (p.phisicalPersonInfoXml) person("СведФЛ", "ФИОФЛ", *p.phisicalPersonInfoXml);
        end();
    }
    void resultInformation(const records::rps::ReceptionResultInformationXml& r) {
        start("", "СвРезПрием");
        attribute("РезПрием", r.resultReception);
        attribute("Период", r.reportPeriod);
        attribute("ОтчетГод", r.reportYear);
        attribute("ИдРасчет", r.calculationId);
        // The reasons are child elements, so they come after the four attributes. They have no
        // enclosing list element, so a missing list and an empty one give the same output.
        if (r.rejectionReasonXmlList)
            for (const auto& reason : *r.rejectionReasonXmlList) {
                start("", "ПричОтказ");
                attribute("КодПричОтказ", reason.codeReason);
                attribute("ОписПричОтказ", reason.descriptionReason);
                attribute("ИННФЛ", reason.inn);
                attribute("СНИЛС", reason.snils);
                attribute("Фамилия", reason.lastName);
                attribute("Имя", reason.firstName);
                attribute("Отчество", reason.middleName);
                end();
            }
        end();
    }
    void message(const records::rps::RezprmuchRequestXml& m) {
        start("", "rezprmuchRequest");
        // Declaring the empty prefix on the root puts the unprefixed elements below it into this
        // namespace; attributes without a prefix stay in none. The namespace is a constant, so
        // this message takes no namespace base.
        w_.namespaceDeclaration("", records::rps::kNamespace);
        attribute("ИдЗапрос", m.requestId);
        attribute("ТипИнф", m.infoType);
        if (m.receptionResultXmlList)
            for (const auto& r : *m.receptionResultXmlList) {
                start("", "РезПриемСвед");
                if (r.payerInformationXml) payer(*r.payerInformationXml);
                if (r.receptionResultInformationXml) resultInformation(*r.receptionResultInformationXml);
                end();
            }
        w_.endDocument();
    }

private:
    // The overloads give uppo() one name for a member that is called differently in the two forms.
    // The pointer is borrowed from u and may be null.
    static const records::EdKdlUppXml* embeddedProtocol(const records::uuonpu::UppoXml& u) { return u.edKdl.get(); }
    static const records::EdZmtUppXml* embeddedProtocol(const records::uuonPuAf2::UppoXml& u) { return u.edzmt.get(); }

    XmlStreamWriter w_;
    CheckListBytes* checkLists_;
    // Buffer for the prefixed name, reused so that not every element needs a new allocation.
    std::string name_;
    // Prefix of the protocol's own namespace: none in a protocol document.
    std::string_view main_ = "";
    std::vector<std::string_view> declared_;
};

}  // namespace

// Although const, the call can change what later calls do: the store behind checkLists_ may gain
// an entry.
void ProtocolMarshaller::marshal(const records::EdKdlUppXml& document, std::string& out) const {
    TreeWriter(out, checkLists_.get()).document(document, namespaceBase_);
}

void ProtocolMarshaller::marshal(const records::EdZmtUppXml& document, std::string& out) const {
    TreeWriter(out, checkLists_.get()).document(document, namespaceBase_);
}

void ProtocolMarshaller::marshal(const records::EdKdlUuonPuXml& document, std::string& out) const {
    TreeWriter(out, checkLists_.get()).notice(document, namespaceBase_);
}

void ProtocolMarshaller::marshal(const records::EdZmtUuonPuXml& document, std::string& out) const {
    TreeWriter(out, checkLists_.get()).notice(document, namespaceBase_);
}

// No check lists are passed, as this message has no check result to reuse.
void ProtocolMarshaller::marshal(const records::rps::RezprmuchRequestXml& document, std::string& out) const {
    TreeWriter(out).message(document);
}

namespace {

// The entry with the empty prefix holds the form's own namespace. The URI is compared with base
// and path without joining them, and the length test makes that exact: with base "ab" and path
// "bc" the text "abc" starts and ends right, but has 3 characters where 4 are required.
template <class Form>
bool isRootOf(std::string_view localName, std::string_view namespaceUri, std::string_view namespaceBase) {
    if (localName != FormTraits<Form>::rootElement) return false;
    for (const auto& entry : FormTraits<Form>::namespaces)
        if (entry.prefix.empty())
            return namespaceUri.size() == namespaceBase.size() + entry.path.size() &&
                   namespaceUri.starts_with(namespaceBase) && namespaceUri.ends_with(entry.path);
    return false;
}

}  // namespace

// Either form's root is enough, but local name and namespace have to match within the same form.
bool isProtocolRoot(std::string_view localName, std::string_view namespaceUri, std::string_view namespaceBase) {
    return isRootOf<records::UppForm>(localName, namespaceUri, namespaceBase) ||
           isRootOf<records::UppAf2Form>(localName, namespaceUri, namespaceBase);
}

}  // namespace mirt::protocol
