#include "xml/SchemaSetGrammar.h"

#include "xml/OutOfMemory.h"
#include "xml/XercesRuntime.h"
#include "xml/XercesText.h"
#include "values/DamageDigest.h"
#include "values/PackedBytes.h"

#include <xercesc/framework/BinOutputStream.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/util/XercesVersion.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace mirt::xml {

using xercesc::XMLUni;

SchemaGrammarPool::SchemaGrammarPool() : XMLGrammarPoolImpl(xercesc::XMLPlatformUtils::fgMemoryManager) {}

namespace {

constexpr std::string_view kSchemaRoot = "schema/xsd/";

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

// Serves the schema documents the listed schemas name from the resources; refuses the rest.
class EmbeddedSchemaResolver final : public xercesc::XMLEntityResolver {
public:
    explicit EmbeddedSchemaResolver(const SchemaResourceLookup& lookup) : lookup_(lookup) {}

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
    const SchemaResourceLookup& lookup_;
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

// The compiled form: magic, grammar serialization level, length and text of the Xerces version,
// payload length, payload digest (values::damageDigest), all little-endian; then the payload.
constexpr std::string_view kMagic{"MIRTXSG2", 8};

class StringOutputStream final : public xercesc::BinOutputStream {
public:
    explicit StringOutputStream(std::string& out) : out_(out) {}
    XMLFilePos curPos() const override { return out_.size(); }
    void writeBytes(const XMLByte* const toGo, const XMLSize_t maxToWrite) override {
        out_.append(reinterpret_cast<const char*>(toGo), maxToWrite);
    }

private:
    std::string& out_;
};

// what tells a damaged payload from the one written: a bijective mix of its words, several times
// as fast as a CRC-32 over the restored set's bytes
std::uint64_t checksum(std::string_view payload) { return values::damageDigest(payload); }

[[noreturn]] void unusable(const std::string& why) { throw std::runtime_error("compiled schema set: " + why); }

}  // namespace

std::unique_ptr<SchemaGrammarPool> compileSchemaSet(std::span<const std::string_view> resourceNames,
                                                    const SchemaResourceLookup& lookup) {
    startXerces();  // before the pool, which Xerces' memory manager allocates
    auto pool = std::make_unique<SchemaGrammarPool>();
    auto loader = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager, pool.get());
    loader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // validation on while loading runs the checks of the whole set (particle attribution and
    // derivation included) and builds every content model now, so the locked set is read-only
    loader->setFeature(XMLUni::fgSAX2CoreValidation, true);
    loader->setFeature(XMLUni::fgXercesDynamic, false);
    loader->setFeature(XMLUni::fgXercesSchema, true);
    loader->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
    loader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    loader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // the schemas' annotations check nothing; kept, the set's compiled form would list them in the
    // order of their addresses, and two builds would embed different bytes
    loader->setFeature(XMLUni::fgXercesIgnoreAnnotations, true);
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
            grammar = keptOnOutOfMemory(loader, [&] {
                return keptOnOutOfMemory(
                    pool, [&] { return loader->loadGrammar(source, xercesc::Grammar::SchemaGrammarType, true); });
            });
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
    return pool;
}

std::string serializeSchemaSet(SchemaGrammarPool& pool) {
    std::string payload;
    StringOutputStream stream(payload);
    pool.serializeGrammars(&stream);
    const std::string_view version = ::gXercesFullVersionStr;
    std::string out(kMagic);
    values::appendLittleEndian(out, XERCES_GRAMMAR_SERIALIZATION_LEVEL, 4);
    values::appendLittleEndian(out, version.size(), 4);
    out += version;
    values::appendLittleEndian(out, payload.size(), 8);
    values::appendLittleEndian(out, checksum(payload), 8);
    return out + payload;
}

std::unique_ptr<SchemaGrammarPool> restoreSchemaSet(std::string_view compiled) {
    values::PackedReader header(compiled);
    std::string_view magic, version;
    std::uint64_t level = 0, versionLength = 0, length = 0, digest = 0;
    if (!header.bytes(kMagic.size(), magic) || magic != kMagic) unusable("not one");
    if (!header.integer(4, level) || level != XERCES_GRAMMAR_SERIALIZATION_LEVEL)
        unusable("another serialization level");
    if (!header.integer(4, versionLength) || !header.bytes(versionLength, version) ||
        version != std::string_view(::gXercesFullVersionStr)) {
        unusable("another Xerces version");
    }
    if (!header.integer(8, length) || !header.integer(8, digest)) unusable("header cut short");
    const std::string_view payload = header.rest();
    if (payload.size() != length) unusable("payload of another length");
    if (checksum(payload) != digest) unusable("payload damaged");
    startXerces();  // before the pool, which Xerces' memory manager allocates
    auto pool = std::make_unique<SchemaGrammarPool>();
    xercesc::BinMemInputStream stream(reinterpret_cast<const XMLByte*>(payload.data()), payload.size(),
                                      xercesc::BinMemInputStream::BufOpt_Reference);
    keptOnOutOfMemory(pool, [&] { pool->deserializeGrammars(&stream); });
    return pool;
}

}  // namespace mirt::xml
