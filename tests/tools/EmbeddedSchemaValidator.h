/*
 * Loads a fixed list of embedded schemas into one Xerces grammar pool, locks it, then parses
 * documents against that pool and gives back the errors as text. The constructor does all the
 * loading; check() builds a new reader on the same pool for each document. Both take their reader
 * from makeReader, which also replaces the resolver the validator owns, so one reader is in use at
 * a time. The namespace map is filled before the first schema is parsed, since the resolver reads
 * it to serve imports that name no location.
 */
#pragma once

// Test-only schema check of a 2026-01-01 report against the embedded schema set,
// with Xerces. The entity resolver serves embedded resources only: by location
// relative to the importing resource, or by namespace for location-less imports.

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "resources/EmbeddedResources.h"
#include "xml/XercesTestRuntime.h"

namespace testing_tools {

namespace xc = XERCES_CPP_NAMESPACE;

// Null becomes an empty string, which the resolver relies on: an import without a system id then
// reads as an empty location and is looked up by namespace instead.
inline std::string toUtf8(const XMLCh* s) {
    if (!s) return {};
    xc::TranscodeToStr t(s, "UTF-8");
    return std::string(reinterpret_cast<const char*>(t.str()), t.length());
}

// Copies the transcoded text, because the transcoder frees its buffer when the constructor ends.
// The pointer from c_str() lasts no longer than this object, so callers keep it in a named local
// while Xerces uses it.
struct XmlString {
    explicit XmlString(std::string_view utf8) {
        xc::TranscodeFromStr t(reinterpret_cast<const XMLByte*>(utf8.data()), utf8.size(), "UTF-8");
        value.assign(t.str(), t.length());
    }
    const XMLCh* c_str() const { return value.c_str(); }
    std::basic_string<XMLCh> value;
};

struct SchemaCheckResult {
    std::vector<std::string> errors;  // "line:column: message"
    bool ok() const { return errors.empty(); }
};

class EmbeddedSchemaValidator {
public:
    // Xerces has to be up before the pool is made, since the pool is given its memory manager. A
    // schema that does not load ends construction with an exception, so a finished validator has
    // them all.
    EmbeddedSchemaValidator() {
        xml_test::ensureXerces();
        pool_ = std::make_unique<xc::XMLGrammarPoolImpl>(xc::XMLPlatformUtils::fgMemoryManager);
        for (std::string_view name : kSchemaOrder)
            byNamespace_[targetNamespace(std::string(kRoot) + std::string(name))] =
                std::string(kRoot) + std::string(name);
        auto loader = makeReader();
        Collector errors;
        loader->setErrorHandler(&errors);
        // One collector serves the whole loop: the first error throws, so what it holds belongs to
        // the schema just loaded.
        for (std::string_view name : kSchemaOrder) {
            const std::string resource = std::string(kRoot) + std::string(name);
            const std::string_view bytes = mirt::resources::get(resource);
            XmlString id(resource);
            xc::MemBufInputSource src(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), id.c_str(), false);
            // Both results are tested, as a grammar can come back although errors were reported on
            // the way. The last argument puts the grammar into the pool, where later schemas and
            // check() find it.
            if (!loader->loadGrammar(src, xc::Grammar::SchemaGrammarType, true) || !errors.result.ok())
                throw std::runtime_error("schema " + resource + " does not load: " +
                                         (errors.result.errors.empty() ? "" : errors.result.errors.front()));
        }
        // From here on parses read the pool and cannot add grammars to it.
        pool_->lockPool();
    }
    // Lets go of the pool first; by declaration order it would be destroyed last, after the
    // resolver and the map.
    ~EmbeddedSchemaValidator() { pool_.reset(); }
    EmbeddedSchemaValidator(const EmbeddedSchemaValidator&) = delete;
    EmbeddedSchemaValidator& operator=(const EmbeddedSchemaValidator&) = delete;

    // Broken syntax and broken schema rules end in the same list, so an ok() result means the
    // document is both well-formed and valid.
    SchemaCheckResult check(std::string_view xml) {
        auto reader = makeReader();
        // With these two settings grammars come from the pool alone: a schema location written in
        // the document loads nothing.
        reader->setFeature(xc::XMLUni::fgXercesUseCachedGrammarInParse, true);
        reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
        Collector errors;
        reader->setErrorHandler(&errors);
        XmlString id("report");
        xc::MemBufInputSource src(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), id.c_str(), false);
        try {
            reader->parse(src);
        } catch (const xc::XMLException& e) {
            // This exception carries no place in the document, so its entry lacks the
            // "line:column: " prefix the others have.
            errors.result.errors.push_back(toUtf8(e.getMessage()));
        } catch (const xc::SAXParseException&) {
            // already collected
        }
        return errors.result;
    }

private:
    static constexpr std::string_view kRoot = "schema/xsd/";
    // Names below kRoot, used twice: as the loading order and as the source of the namespace map.
    // The shared types come before the report's own schema.
    static constexpr std::string_view kSchemaOrder[] = {
        "common/xmldsig_core_schema.xsd",  "common/SignInfo_2023-01-10.xsd",  "common/ut/UnifiedTypes_2025-01-01.xsd",
        "common/af/TypeAF_2025-01-01.xsd", "common/vs/TypeVS_2025-01-01.xsd", "efs1/types/TipyiEFS_2026-01-01.xsd",
        "efs1/EFS-1_2026-01-01.xsd"};

    // Neither error method throws, so parsing goes on after a schema error and one run can gather
    // several. Warnings are dropped and do not make a result fail.
    struct Collector : xc::ErrorHandler {
        void warning(const xc::SAXParseException&) override {}
        void error(const xc::SAXParseException& e) override { add(e); }
        void fatalError(const xc::SAXParseException& e) override { add(e); }
        void resetErrors() override {}
        void add(const xc::SAXParseException& e) {
            result.errors.push_back(std::to_string(e.getLineNumber()) + ":" + std::to_string(e.getColumnNumber()) +
                                    ": " + toUtf8(e.getMessage()));
        }
        SchemaCheckResult result;
    };

    // Serves embedded resources; refuses everything else.
    struct Resolver : xc::XMLEntityResolver {
        explicit Resolver(const std::map<std::string, std::string>& byNs) : byNamespace(byNs) {}
        // A location wins over the namespace. From "schema/xsd/efs1/EFS-1_2026-01-01.xsd", the
        // location "../common/ut/UnifiedTypes_2025-01-01.xsd" becomes
        // "schema/xsd/common/ut/UnifiedTypes_2025-01-01.xsd".
        xc::InputSource* resolveEntity(xc::XMLResourceIdentifier* id) override {
            std::string resource;
            const std::string location = toUtf8(id->getSystemId());
            if (!location.empty()) {
                std::string base = toUtf8(id->getBaseURI());
                // Keeps the directory with its slash. A base without a slash gives an empty one,
                // as npos + 1 is 0.
                base = base.substr(0, base.find_last_of('/') + 1);
                resource = normalise(base + location);
            } else if (auto it = byNamespace.find(toUtf8(id->getNameSpace())); it != byNamespace.end()) {
                resource = it->second;
            }
            auto bytes = resource.empty() ? std::nullopt : mirt::resources::find(resource);
            if (!bytes) return nullptr;  // default resolution is disabled: nothing is fetched
            XmlString sys(resource);
            // Xerces takes ownership of the source, but not of the bytes (the false). The source
            // copies its system id, so sys may end here; that id is the base for the imports
            // inside this schema.
            return new xc::MemBufInputSource(reinterpret_cast<const XMLByte*>(bytes->data()), bytes->size(),
                                             sys.c_str(), false);
        }
        // Drops empty and "." parts and lets ".." remove the part before it: "a/../b//c" gives
        // "b/c". A ".." with nothing before it is ignored, so the result never climbs above the
        // root.
        static std::string normalise(const std::string& path) {
            std::vector<std::string> parts;
            std::size_t from = 0;
            while (from <= path.size()) {
                std::size_t to = path.find('/', from);
                if (to == std::string::npos) to = path.size();
                std::string part = path.substr(from, to - from);
                if (part == "..") {
                    if (!parts.empty()) parts.pop_back();
                } else if (!part.empty() && part != ".") {
                    parts.push_back(part);
                }
                from = to + 1;
            }
            std::string out;
            for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
            return out;
        }
        // Refers to the validator's map, so the map must outlive the resolver.
        const std::map<std::string, std::string>& byNamespace;
    };

    // A plain text search for the first such attribute in double quotes, without parsing the
    // schema. A schema that has none is filed under the empty namespace.
    static std::string targetNamespace(const std::string& resource) {
        const std::string_view bytes = mirt::resources::get(resource);
        const std::string_view key = "targetNamespace=\"";
        const auto at = bytes.find(key);
        if (at == std::string_view::npos) return {};
        const auto end = bytes.find('"', at + key.size());
        return std::string(bytes.substr(at + key.size(), end - at - key.size()));
    }

    // Replacing resolver_ destroys the one the previous reader points to, so that reader must not
    // parse again after this call.
    std::unique_ptr<xc::SAX2XMLReaderImpl> makeReader() {
        auto r = std::make_unique<xc::SAX2XMLReaderImpl>(xc::XMLPlatformUtils::fgMemoryManager, pool_.get());
        r->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
        r->setFeature(xc::XMLUni::fgSAX2CoreValidation, true);
        // Validates even when no grammar matches the document, so a root element in an unknown
        // namespace is an error instead of passing unchecked.
        r->setFeature(xc::XMLUni::fgXercesDynamic, false);
        r->setFeature(xc::XMLUni::fgXercesSchema, true);
        r->setFeature(xc::XMLUni::fgXercesSchemaFullChecking, true);
        r->setFeature(xc::XMLUni::fgXercesIdentityConstraintChecking, true);
        r->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
        // Makes the resolver's null final: Xerces does not go on to try the file system or the
        // network.
        r->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        r->setFeature(xc::XMLUni::fgXercesHandleMultipleImports, true);
        r->setProperty(xc::XMLUni::fgXercesScannerName, const_cast<XMLCh*>(xc::XMLUni::fgSGXMLScanner));
        resolver_ = std::make_unique<Resolver>(byNamespace_);
        r->setXMLEntityResolver(resolver_.get());
        return r;
    }

    std::unique_ptr<xc::XMLGrammarPoolImpl> pool_;
    std::map<std::string, std::string> byNamespace_;
    std::unique_ptr<Resolver> resolver_;
};

}  // namespace testing_tools
