#include "mirt/config/ResourceAccessXmlValidationService.h"

#include "common/resources/EmbeddedResources.h"
#include "xml/parse/ReportInput.h"
#include "xml/parse/XercesText.h"
#include "xml/parse/XmlInputSafety.h"
#include "xml/parse/exception/XmlDocumentUnmarshalException.h"
#include "xml/parse/exception/XmlDocumentValidationException.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirt::config {

using ::xml::parse::fromUtf8;
using ::xml::parse::toUtf8;
using ::xml::parse::exception::XmlDocumentUnmarshalException;
using ::xml::parse::exception::XmlDocumentValidationException;
using ::xml::parse::exception::XmlValidationError;
using xercesc::XMLUni;

namespace {

// The grammar pool of one schema set. Locking it makes no schema component model (XSModel):
// nothing here reads one (no parse has a PSVI handler), and building it for every set costs
// start-up time and memory.
class GrammarPool final : public xercesc::XMLGrammarPoolImpl {
public:
    using XMLGrammarPoolImpl::XMLGrammarPoolImpl;

private:
    void createXSModel() override {}
};

}  // namespace

class ResourceAccessXmlValidationService::Schema {
public:
    explicit Schema(std::unique_ptr<GrammarPool> pool) : pool_(std::move(pool)) {}
    xercesc::XMLGrammarPool* pool() const { return pool_.get(); }

private:
    std::unique_ptr<GrammarPool> pool_;
};

namespace {

constexpr std::string_view kSchemaRoot = "schema/xsd/";

std::int32_t clampToInt32(XMLFileLoc value) {
    return value > static_cast<XMLFileLoc>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(value);
}

// Resource name of a relative location seen from the resource that names it; empty when it
// leaves the embedded tree or is not relative.
std::string resolveRelative(std::string_view base, std::string_view location) {
    if (location.empty() || location.front() == '/' || location.find(':') != std::string_view::npos ||
        location.find('\\') != std::string_view::npos) {
        return {};
    }
    std::vector<std::string_view> parts;
    const std::size_t slash = base.rfind('/');
    std::string_view dir = slash == std::string_view::npos ? std::string_view() : base.substr(0, slash);
    auto push = [&](std::string_view path) {
        while (!path.empty()) {
            const std::size_t end = path.find('/');
            const std::string_view part = path.substr(0, end);
            if (part == "..") {
                if (parts.empty()) return false;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            if (end == std::string_view::npos) break;
            path.remove_prefix(end + 1);
        }
        return true;
    };
    if (!push(dir) || !push(location)) return {};
    std::string name;
    for (std::string_view part : parts) {
        if (!name.empty()) name += '/';
        name += part;
    }
    return name;
}

// Serves the schema documents the listed schemas name from the embedded resources; refuses the rest.
class EmbeddedSchemaResolver final : public xercesc::XMLEntityResolver {
public:
    explicit EmbeddedSchemaResolver(const ResourceAccessXmlValidationService::ResourceLookup& lookup)
        : lookup_(lookup) {}

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override {
        using Type = xercesc::XMLResourceIdentifier::ResourceIdentifierType;
        const Type type = resource->getResourceIdentifierType();
        const bool schemaDocument = type == Type::SchemaGrammar || type == Type::SchemaImport ||
                                    type == Type::SchemaInclude || type == Type::SchemaRedefine;
        const std::string location = toUtf8(resource->getSystemId());
        // an import by namespace only is served by the schemas compiled before it
        if (schemaDocument && location.empty()) return nullptr;
        if (schemaDocument) {
            const std::string name = resolveRelative(toUtf8(resource->getBaseURI()), location);
            if (name.starts_with(kSchemaRoot)) {
                if (auto bytes = lookup_(name)) {
                    auto* source = new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(bytes->data()),
                                                                  bytes->size(), fromUtf8(name).c_str());
                    source->setCopyBufToStream(false);  // the resource bytes outlive the set
                    return source;
                }
            }
        }
        throw xercesc::SAXException(fromUtf8("Ресурс схемы не встроен: " + location).c_str());
    }

private:
    const ResourceAccessXmlValidationService::ResourceLookup& lookup_;
};

// Compile problems of a schema set; warnings count like errors.
class CompileErrorHandler final : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException& e) override { add("предупреждение", e); }
    void error(const xercesc::SAXParseException& e) override { add("ошибка", e); }
    void fatalError(const xercesc::SAXParseException& e) override {
        add("фатальная ошибка", e);
        throw e;
    }
    void resetErrors() override {}

    bool empty() const { return problems_.empty(); }
    std::string text() const {
        std::string out;
        for (const std::string& p : problems_) {
            if (!out.empty()) out += "; ";
            out += p;
        }
        return out;
    }

private:
    void add(const char* kind, const xercesc::SAXParseException& e) {
        problems_.push_back(toUtf8(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) + ":" +
                            std::to_string(e.getColumnNumber()) + ": " + kind + ": " + toUtf8(e.getMessage()));
    }

    std::vector<std::string> problems_;
};

// The path of the element being read ("/ЭДКДЛ/ЗЛ/СНИЛС"): the declarations of the open elements,
// spelled out only when a problem asks for it. It listens to the scanner's own events, so the
// reader builds no SAX attributes, namespace texts or prefix mappings for it; a declaration
// lives as long as the parse.
class ElementPath final : public ::xml::parse::ScannerEventListener {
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

// Collects every warning and error of one document; a fatal error ends the check at once.
class CollectingErrorHandler final : public xercesc::ErrorHandler {
public:
    explicit CollectingErrorHandler(const ElementPath& path) : path_(path) {}

    void warning(const xercesc::SAXParseException& e) override { add(e); }
    void error(const xercesc::SAXParseException& e) override { add(e); }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    void resetErrors() override {}

    std::vector<XmlValidationError>& errors() { return errors_; }

private:
    void add(const xercesc::SAXParseException& e) {
        errors_.push_back(XmlValidationError{.lineNumber = clampToInt32(e.getLineNumber()),
                                             .columnNumber = clampToInt32(e.getColumnNumber()),
                                             .message = toUtf8(e.getMessage()),
                                             .elementPath = path_.text()});
    }

    const ElementPath& path_;
    std::vector<XmlValidationError> errors_;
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
// its scanner, which SAX2XMLReaderImpl keeps private, can be told not to. An explicit instantiation
// may name a private member: this reaches the scanner without changing anything of the reader.
struct ScannerOfReader {
    using type = xercesc::XMLScanner* xercesc::SAX2XMLReaderImpl::*;
};
ScannerOfReader::type memberOf(ScannerOfReader);
template <class Tag, typename Tag::type Member>
struct Granted {
    friend typename Tag::type memberOf(Tag) { return Member; }
};
template struct Granted<ScannerOfReader, &xercesc::SAX2XMLReaderImpl::fScanner>;

void passTextUnnormalised(xercesc::SAX2XMLReaderImpl& reader) {
    (reader.*memberOf(ScannerOfReader{}))->setNormalizeData(false);
}

std::unique_ptr<xercesc::SAX2XMLReaderImpl> makeReader(xercesc::XMLGrammarPool* pool) {
    return std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager, pool);
}

}  // namespace

ResourceAccessXmlValidationService::ResourceAccessXmlValidationService(std::shared_ptr<const Schema> schema)
    : schema_(std::move(schema)) {
    if (!schema_) throw std::invalid_argument("schema set is required");
}

std::shared_ptr<const ResourceAccessXmlValidationService::Schema> ResourceAccessXmlValidationService::createSchema(
    std::span<const std::string_view> resourceNames) {
    return createSchema(resourceNames, [](std::string_view name) { return common::resources::find(name); });
}

std::shared_ptr<const ResourceAccessXmlValidationService::Schema> ResourceAccessXmlValidationService::createSchema(
    std::span<const std::string_view> resourceNames, const ResourceLookup& lookup) {
    auto pool = std::make_unique<GrammarPool>(xercesc::XMLPlatformUtils::fgMemoryManager);
    {
        auto loader = makeReader(pool.get());
        loader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        // validation on while loading runs the checks of the whole set (particle attribution and
        // derivation included) and builds every content model now, so the locked set is read-only
        loader->setFeature(XMLUni::fgSAX2CoreValidation, true);
        loader->setFeature(XMLUni::fgXercesDynamic, false);
        loader->setFeature(XMLUni::fgXercesSchema, true);
        loader->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
        loader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
        loader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        EmbeddedSchemaResolver resolver(lookup);
        loader->setXMLEntityResolver(&resolver);
        CompileErrorHandler errors;
        loader->setErrorHandler(&errors);
        for (std::string_view name : resourceNames) {
            const auto bytes = lookup(name);
            if (!bytes) throw std::runtime_error("Ресурс схемы не встроен: " + std::string(name));
            const std::u16string systemId = fromUtf8(name);
            xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes->data()), bytes->size(),
                                              systemId.c_str());
            source.setCopyBufToStream(false);  // the resource bytes outlive the set
            xercesc::Grammar* grammar = nullptr;
            try {
                grammar = loader->loadGrammar(source, xercesc::Grammar::SchemaGrammarType, true);
            } catch (const xercesc::SAXParseException&) {
                // recorded by the handler
            } catch (const xercesc::SAXException& e) {
                throw std::runtime_error(std::string(name) + ": " + toUtf8(e.getMessage()));
            } catch (const xercesc::XMLException& e) {
                throw std::runtime_error(std::string(name) + ": " + toUtf8(e.getMessage()));
            }
            if (!errors.empty()) throw std::runtime_error(errors.text());
            if (grammar == nullptr) throw std::runtime_error(std::string(name) + ": схема не скомпилирована");
        }
    }
    pool->lockPool();
    return std::make_shared<const Schema>(std::move(pool));
}

void ResourceAccessXmlValidationService::validate(std::string_view document) const { check(document, nullptr); }

void ResourceAccessXmlValidationService::validate(std::string_view document, xercesc::DefaultHandler& reading) const {
    check(document, &reading);
}

void ResourceAccessXmlValidationService::check(std::string_view document, xercesc::DefaultHandler* reading) const {
    auto parser = makeReader(schema_->pool());
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, true);
    parser->setFeature(XMLUni::fgXercesDynamic, false);
    parser->setFeature(XMLUni::fgXercesSchema, true);
    parser->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    parser->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
    parser->setFeature(XMLUni::fgXercesIdentityConstraintChecking, true);
    ::xml::parse::applyInputSafety(*parser);
    ElementPath path;
    parser->installAdvDocHandler(&path);
    CollectingErrorHandler handler(path);
    std::optional<SharedErrorHandler> shared;
    if (reading) {
        passTextUnnormalised(*parser);
        parser->setContentHandler(reading);
        parser->setErrorHandler(&shared.emplace(handler, *reading));
    } else {
        parser->setErrorHandler(&handler);
    }
    const ::xml::parse::ReportInputSource source(document, u"document");
    auto unreadable = [](const std::string& text) {
        return XmlDocumentUnmarshalException("Ошибка проверки документа по схеме",
                                             std::make_exception_ptr(std::runtime_error(text)));
    };
    try {
        parser->parse(source);
    } catch (const xercesc::SAXParseException& e) {
        const auto element = path.text();
        throw unreadable("строка " + std::to_string(e.getLineNumber()) + ", столбец " +
                         std::to_string(e.getColumnNumber()) + (element ? ", элемент " + *element : std::string()) +
                         ": " + toUtf8(e.getMessage()));
    } catch (const xercesc::SAXException& e) {
        throw unreadable(toUtf8(e.getMessage()));
    } catch (const xercesc::OutOfMemoryException&) {
        throw unreadable("не хватает памяти");
    } catch (const xercesc::XMLException& e) {
        throw unreadable(toUtf8(e.getMessage()));
    }
    if (!handler.errors().empty()) {
        throw XmlDocumentValidationException("Выявлены ошибки в xml документе", std::move(handler.errors()));
    }
}

}  // namespace mirt::config
