#include "app/ResourceAccessXmlValidationService.h"

#include "resources/EmbeddedResources.h"
#include "xml/CompactIdContext.h"
#include "xml/OutOfMemory.h"
#include "xml/ReportInput.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XercesInternals.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlDocumentValidationException.h"

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirt::app {

using ::mirt::xml::fromUtf8;
using ::mirt::xml::toUtf8;
using ::mirt::xml::XmlDocumentUnmarshalException;
using ::mirt::xml::XmlDocumentValidationException;
using ::mirt::xml::XmlValidationError;
using xercesc::XMLUni;

class ResourceAccessXmlValidationService::Schema {
public:
    // Takes a pool that is not locked yet and locks it.
    explicit Schema(std::unique_ptr<::mirt::xml::SchemaGrammarPool> pool) : pool_(std::move(pool)) {
        pool_->lockPool();
    }
    xercesc::XMLGrammarPool* pool() const { return pool_.get(); }

private:
    std::unique_ptr<::mirt::xml::SchemaGrammarPool> pool_;
};

namespace {

std::int32_t clampToInt32(XMLFileLoc value) {
    return value > static_cast<XMLFileLoc>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(value);
}

// The path of the element being read ("/ЭДКДЛ/ЗЛ/СНИЛС"): the declarations of the open elements,
// spelled out only when a problem asks for it. It listens to the scanner's own events, so the
// reader builds no SAX attributes, namespace texts or prefix mappings for it; a declaration
// lives as long as the parse.
class ElementPath final : public ::mirt::xml::ScannerEventListener {
public:
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool isEmpty,
                      const bool) override {
        if (!isEmpty) open_.push_back(&element);  // no end follows an empty one
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        if (!open_.empty()) open_.pop_back();
    }

    std::optional<std::string> text() const {
        if (open_.empty()) return std::nullopt;
        std::u16string path;
        for (const xercesc::XMLElementDecl* element : open_) {
            path += u'/';
            path += element->getBaseName();
        }
        return toUtf8(path.c_str());
    }

private:
    std::vector<const xercesc::XMLElementDecl*> open_;
};

// Counts the warnings and errors of one document and keeps the first of them; a fatal error ends
// the check at once.
class CollectingErrorHandler final : public xercesc::ErrorHandler {
public:
    explicit CollectingErrorHandler(const ElementPath& path) : path_(path) {}

    void warning(const xercesc::SAXParseException& e) override { add(e); }
    void error(const xercesc::SAXParseException& e) override { add(e); }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    void resetErrors() override {}

    std::vector<XmlValidationError>& errors() { return errors_; }
    std::size_t count() const { return count_; }

private:
    void add(const xercesc::SAXParseException& e) {
        if (count_++ >= ::mirt::xml::kKeptValidationErrors) return;
        errors_.push_back(XmlValidationError{.lineNumber = clampToInt32(e.getLineNumber()),
                                             .columnNumber = clampToInt32(e.getColumnNumber()),
                                             .message = toUtf8(e.getMessage()),
                                             .elementPath = path_.text()});
    }

    const ElementPath& path_;
    std::vector<XmlValidationError> errors_;
    std::size_t count_ = 0;
};

// The check's own handler and, for a reading fed by the same parse, the fatal error too (first, as
// a plain parse of its own would have given it).
class SharedErrorHandler final : public xercesc::ErrorHandler {
public:
    SharedErrorHandler(CollectingErrorHandler& check, xercesc::DefaultHandler& reading)
        : check_(check), reading_(reading) {}

    void warning(const xercesc::SAXParseException& e) override { check_.warning(e); }
    void error(const xercesc::SAXParseException& e) override { check_.error(e); }
    void fatalError(const xercesc::SAXParseException& e) override {
        reading_.fatalError(e);
        check_.fatalError(e);
    }
    void resetErrors() override {}

private:
    CollectingErrorHandler& check_;
    xercesc::DefaultHandler& reading_;
};

// A validating SAX2 reader hands content handlers the text whitespace-normalised by its type; only
// its scanner, which SAX2XMLReaderImpl keeps private, can be told not to.
void passTextUnnormalised(xercesc::SAX2XMLReaderImpl& reader) { ::mirt::xml::scannerOf(reader).setNormalizeData(false); }

std::unique_ptr<xercesc::SAX2XMLReaderImpl> makeReader(xercesc::XMLGrammarPool* pool, std::size_t documentBytes) {
    auto reader = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager, pool);
    ::mirt::xml::fileIdsCompactly(*reader, documentBytes);
    return reader;
}

}  // namespace

ResourceAccessXmlValidationService::ResourceAccessXmlValidationService(std::shared_ptr<const Schema> schema)
    : schema_(std::move(schema)) {
    if (!schema_) throw std::invalid_argument("schema set is required");
}

std::shared_ptr<const ResourceAccessXmlValidationService::Schema> ResourceAccessXmlValidationService::createSchema(
    std::span<const std::string_view> resourceNames) {
    return createSchema(resourceNames, [](std::string_view name) { return resources::find(name); });
}

std::shared_ptr<const ResourceAccessXmlValidationService::Schema> ResourceAccessXmlValidationService::createSchema(
    std::span<const std::string_view> resourceNames, const ResourceLookup& lookup) {
    return std::make_shared<const Schema>(::mirt::xml::compileSchemaSet(resourceNames, lookup));
}

std::shared_ptr<const ResourceAccessXmlValidationService::Schema> ResourceAccessXmlValidationService::restoreSchema(
    std::string_view compiled) {
    // locked only now: the form of a locked pool cannot be restored
    return std::make_shared<const Schema>(::mirt::xml::restoreSchemaSet(compiled));
}

void ResourceAccessXmlValidationService::validate(std::string_view document) const { check(document, nullptr); }

void ResourceAccessXmlValidationService::validate(std::string_view document, xercesc::DefaultHandler& reading) const {
    check(document, &reading);
}

void ResourceAccessXmlValidationService::check(std::string_view document, xercesc::DefaultHandler* reading) const {
    auto parser = makeReader(schema_->pool(), document.size());
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, true);
    parser->setFeature(XMLUni::fgXercesDynamic, false);
    parser->setFeature(XMLUni::fgXercesSchema, true);
    parser->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    parser->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
    parser->setFeature(XMLUni::fgXercesIdentityConstraintChecking, true);
    ElementPath path;
    CollectingErrorHandler handler(path);
    std::optional<SharedErrorHandler> shared;
    xercesc::ErrorHandler* errors = &handler;
    if (reading) {
        passTextUnnormalised(*parser);
        errors = &shared.emplace(handler, *reading);
    }
    auto unreadable = [](const std::string& text) {
        return XmlDocumentUnmarshalException("Ошибка проверки документа по схеме",
                                             std::make_exception_ptr(std::runtime_error(text)));
    };
    try {
        ::mirt::xml::keptOnOutOfMemory(parser, [&] {
            ::mirt::xml::parseAsReport(*parser, document, u"document", reading, errors, [&](const auto& source) {
                parser->installAdvDocHandler(&path);
                // no text of the report has more characters than the report has bytes
                ::mirt::xml::roomForTexts(*parser, source.text().size());
            });
        });
    } catch (const ::mirt::xml::InputRefusal& e) {
        throw XmlDocumentUnmarshalException(
            "Ошибка проверки документа по схеме",
            std::make_exception_ptr(::mirt::xml::InputRefusedException(toUtf8(e.getMessage()))));
    } catch (const xercesc::SAXParseException& e) {
        const auto element = path.text();
        throw unreadable("строка " + std::to_string(e.getLineNumber()) + ", столбец " +
                         std::to_string(e.getColumnNumber()) + (element ? ", элемент " + *element : std::string()) +
                         ": " + toUtf8(e.getMessage()));
    } catch (const xercesc::SAXException& e) {
        throw unreadable(toUtf8(e.getMessage()));
    } catch (const xercesc::XMLException& e) {
        throw unreadable(toUtf8(e.getMessage()));
    }
    if (handler.count() != 0) {
        throw XmlDocumentValidationException("Выявлены ошибки в xml документе", std::move(handler.errors()),
                                             handler.count());
    }
}

}  // namespace mirt::app
