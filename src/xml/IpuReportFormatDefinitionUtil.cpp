#include "xml/IpuReportFormatDefinitionUtil.h"

#include "xml/OutOfMemory.h"

#include "xml/XmlVersionFoundException.h"
#include "xml/Markup.h"
#include "xml/PlainRootTag.h"
#include "xml/ReportInput.h"
#include "xml/ReportPasses.h"
#include "xml/XercesRuntime.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>
#include <stdexcept>

namespace mirt::xml {

using ::mirt::xml::fromUtf8;
using ::mirt::xml::toUtf8;

XmlVersionFoundException::XmlVersionFoundException()
    : xercesc::SAXException(fromUtf8("Формат определен. Процесс поиска формата закончен").c_str()) {}

namespace {

constexpr std::u16string_view kKdlRoot = u"ЭДКДЛ";
constexpr std::u16string_view kZmtRoot = u"ЭДЗМТ";

// A start tag that gives no code. Not the parser's exception: the root's tag is read without a parser
// too, where Xerces-C may not have started (its exceptions take its memory manager).
class CodeNotGiven final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message) { throw CodeNotGiven(message); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The date "dddd-dd-dd" that ends the text, if any.
std::optional<std::u16string_view> closingDate(std::u16string_view value) {
    constexpr std::size_t kLength = 10;
    if (value.size() < kLength) return std::nullopt;
    const std::u16string_view date = value.substr(value.size() - kLength);
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool ok = (i == 4 || i == 7) ? date[i] == u'-' : isDigit(date[i]);
        if (!ok) return std::nullopt;
    }
    return date;
}

// Leftmost, greedy match of ".+[^:<root letters>]" in the name: everything up to the last
// character after the first that is neither ":" nor a letter of the root name.
std::optional<std::u16string_view> prefixOf(std::u16string_view name, std::u16string_view root) {
    auto excluded = [&](char16_t c) { return c == u':' || root.find(c) != std::u16string_view::npos; };
    if (name.empty()) return std::nullopt;
    const bool pairFirst =
        name.size() > 1 && name[0] >= 0xD800 && name[0] <= 0xDBFF && name[1] >= 0xDC00 && name[1] <= 0xDFFF;
    const std::size_t firstAfter = pairFirst ? 2 : 1;
    for (std::size_t j = name.size(); j-- > firstAfter;) {
        if (!excluded(name[j])) return name.substr(0, j + 1);
    }
    return std::nullopt;
}

// The code of the report as its start tags and processing instructions give it.
class CodeReader {
public:
    explicit CodeReader(bool isNeedToCheckRootTag) : isNeedToCheckRootTag_(isNeedToCheckRootTag) {}

    const std::optional<std::string>& documentCode() const { return documentCode_; }

    // `valueOf(name)`: the value of the element's attribute of that name, null when absent.
    template <class ValueOf>
    void readElement(const XMLCh* const qname, ValueOf&& valueOf) {
        const std::u16string_view name(qname);
        std::u16string_view root;
        if (name.find(kKdlRoot) != std::u16string_view::npos) {
            root = kKdlRoot;
        } else if (name.find(kZmtRoot) != std::u16string_view::npos) {
            root = kZmtRoot;
        } else {
            return;
        }
        std::u16string attribute = u"xmlns";
        if (auto prefix = prefixOf(name, root)) {
            attribute += u':';
            attribute += *prefix;
        }
        const XMLCh* value = valueOf(attribute);
        if (value == nullptr) fail("Значение аттрибута " + toUtf8(attribute.c_str()) + " отсутствует!");
        auto date = closingDate(value);
        if (!date) fail("Формат документа не найден!");
        std::string code = isNeedToCheckRootTag_ ? toUtf8(root.data(), root.size()) + "/" : std::string();
        code += toUtf8(date->data(), date->size());
        documentCode_ = std::move(code);
    }

    // True when the code is known and the pass ends here.
    bool readInstruction(const XMLCh* const target, const XMLCh* const data) {
        if (!isF4Form(target) || data == nullptr || *data == 0) return false;
        const std::u16string_view text(data);
        if (text.find(u"0.94") != std::u16string_view::npos) documentCode_ = "0.94";
        if (text.find(u"0.93") != std::u16string_view::npos) documentCode_ = "0.93";
        return documentCode_.has_value();
    }

private:
    static bool isF4Form(const XMLCh* target) {
        constexpr std::u16string_view kTarget = u"F4FORM";
        if (target == nullptr) return false;
        const std::u16string_view t(target);
        if (t.size() != kTarget.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            char16_t c = t[i];
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
            if (c != kTarget[i]) return false;
        }
        return true;
    }

    bool isNeedToCheckRootTag_;
    std::optional<std::string> documentCode_;
};

class XmlParserHandler final : public xercesc::DefaultHandler {
public:
    explicit XmlParserHandler(bool isNeedToCheckRootTag, bool firstElementOnly = false)
        : reader_(isNeedToCheckRootTag), firstElementOnly_(firstElementOnly) {}

    const std::optional<std::string>& documentCode() const { return reader_.documentCode(); }

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                      const xercesc::Attributes& attributes) override {
        reader_.readElement(qname, [&](const std::u16string& name) { return attributes.getValue(name.c_str()); });
        if (firstElementOnly_) throw XmlVersionFoundException();
    }

    void processingInstruction(const XMLCh* const target, const XMLCh* const data) override {
        if (reader_.readInstruction(target, data)) throw XmlVersionFoundException();
    }

private:
    CodeReader reader_;
    bool firstElementOnly_;
};

// The same over a namespace-aware parse: the namespace declarations of an element arrive
// as prefix mappings just before its start.
class RecognitionPassImpl final : public ::mirt::xml::ReportPass {
public:
    RecognitionPassImpl() : reader_(true) { setReadsText(false); }

    std::optional<std::string> code() const { return reader_.documentCode(); }

    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        declared_.emplace_back(prefix ? prefix : u"", uri ? uri : u"");
    }
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                      const xercesc::Attributes&) override {
        if (!ended_ && mayNameRoot(qname)) {
            reader_.readElement(qname, [&](const std::u16string& name) -> const XMLCh* {
                const std::u16string_view prefix =
                    name.size() > 5 ? std::u16string_view(name).substr(6) : std::u16string_view();
                for (const auto& [declaredPrefix, uri] : declared_)
                    if (declaredPrefix == prefix) return uri.c_str();
                return nullptr;
            });
        }
        declared_.clear();
    }
    void processingInstruction(const XMLCh* const target, const XMLCh* const data) override {
        if (!ended_ && reader_.readInstruction(target, data)) ended_ = true;
    }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    void error(const xercesc::SAXParseException& e) override { throw e; }

private:
    // Whether the name may hold a root name: both begin with the same letter, which most names lack.
    static bool mayNameRoot(const XMLCh* name) {
        static_assert(kKdlRoot.front() == kZmtRoot.front());
        if (name == nullptr) return true;
        for (; *name; ++name)
            if (*name == kKdlRoot.front()) return true;
        return false;
    }

    CodeReader reader_;
    std::vector<std::pair<std::u16string, std::u16string>> declared_;
    bool ended_ = false;
};

}  // namespace

namespace {

std::optional<std::string> recognise(std::string_view document, bool isNeedToCheckRootTag, bool firstElementOnly) {
    std::unique_ptr<xercesc::SAX2XMLReaderImpl> parser;
    try {
        startXerces();
        parser = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    } catch (const xercesc::XMLException& e) {
        throw std::runtime_error("Не удалось создать разборщик XML: " + toUtf8(e.getMessage()));
    }
    XmlParserHandler handler(isNeedToCheckRootTag, firstElementOnly);
    try {
        keptOnOutOfMemory(parser, [&] { parseAsReport(*parser, document, u"document", &handler, &handler); });
    } catch (const XmlVersionFoundException&) {
        // the version is known: the pass ends here
    } catch (const xercesc::SAXParseException& e) {
        throw std::runtime_error("Ошибка разбора документа в строке " + std::to_string(e.getLineNumber()) +
                                 ", столбце " + std::to_string(e.getColumnNumber()) + ": " + toUtf8(e.getMessage()));
    } catch (const xercesc::SAXException& e) {
        throw std::runtime_error("Ошибка разбора документа: " + toUtf8(e.getMessage()));
    } catch (const CodeNotGiven& e) {
        throw std::runtime_error("Ошибка разбора документа: " + std::string(e.what()));
    } catch (const xercesc::XMLException& e) {
        throw std::runtime_error("Ошибка разбора документа: " + toUtf8(e.getMessage()));
    }
    return handler.documentCode();
}

// The code the root's start tag gives, read from its bytes where the parse reads them as written
// (plainRootTag; an instruction before the root, which may name the code itself, is not plain).
// Absent where the bytes are not so plain: the parse tells then. Throws what CodeReader throws of a
// tag that gives no code.
std::optional<std::optional<std::string>> codeOfPlainRootTag(std::string_view document) {
    const auto tag = plainRootTag(document);
    if (!tag) return std::nullopt;
    const std::u16string qname = fromUtf8(tag->name);
    std::vector<std::pair<std::u16string, std::u16string>> values;
    for (const auto& [name, value] : tag->attributes) values.emplace_back(fromUtf8(name), fromUtf8(value));
    CodeReader reader(true);
    reader.readElement(qname.c_str(), [&](const std::u16string& name) -> const XMLCh* {
        for (const auto& [attribute, value] : values)
            if (attribute == name) return value.c_str();
        return nullptr;
    });
    return reader.documentCode();
}

}  // namespace

std::optional<std::string> IpuReportFormatDefinitionUtil::getDocumentFormat(std::string_view document,
                                                                            bool isNeedToCheckRootTag) {
    return recognise(document, isNeedToCheckRootTag, false);
}

std::unique_ptr<::mirt::xml::ReportPass> IpuReportFormatDefinitionUtil::recognitionPass() {
    return std::make_unique<RecognitionPassImpl>();
}

std::optional<std::string> IpuReportFormatDefinitionUtil::codeOf(const ::mirt::xml::ReportPass& pass) {
    return static_cast<const RecognitionPassImpl&>(pass).code();
}

std::optional<std::string> IpuReportFormatDefinitionUtil::getRootFormat(std::string_view document) noexcept {
    try {
        // the start tag of a report as it is written, read without a parser
        if (auto code = codeOfPlainRootTag(document)) return *code;
        // what the parse reads of the report: its input is converted and looked through no further
        const std::size_t end = pastFirstStartTag(document, syntaxOf(document));
        return recognise(document.substr(0, end), true, true);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace mirt::xml
