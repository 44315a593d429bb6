// Build-time tool: loads schema files through Xerces' schema model and writes, per
// package, a C++ header with the record structs and enumerations, a source with
// the binding tables, and a manifest with one line per property.
//
// usage: mirt-xsdbind CONFIG STAGE_DIR OUT_DIR [KEY=VALUE ...]
//   CONFIG lines: "package <dotted.name> <resource>" and overrides (see overrides.txt);
//   KEY=VALUE: namespace bases, written back as "@KEY@" in the manifests.
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSNamespaceItem.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSWildcard.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Naming.h"
#include "values/Utf16.h"

namespace fs = std::filesystem;
using namespace xercesc;
using namespace xsdbind;

namespace {

[[noreturn]] void fail(const std::string& msg) { throw std::runtime_error(msg); }

std::string utf8(const XMLCh* s) { return s ? mirt::values::utf16ToUtf8(std::u16string_view(s)) : std::string(); }

// The components of one kind in a namespace, by name: Xerces-C lists them in the order of its
// tables, which follows a hash keyed anew in every process.
template <class Component>
std::vector<Component*> byName(XSNamespaceItem* item, XSConstants::COMPONENT_TYPE kind) {
    XSNamedMap<XSObject>* map = item->getComponents(kind);
    std::vector<Component*> list;
    for (XMLSize_t i = 0; map && i < map->getLength(); ++i) list.push_back(static_cast<Component*>(map->item(i)));
    std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return std::u16string_view(a->getName()) < std::u16string_view(b->getName());
    });
    return list;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) fail("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeIfChanged(const fs::path& p, const std::string& content) {
    std::error_code ec;
    if (fs::exists(p, ec) && readFile(p) == content) return;
    fs::create_directories(p.parent_path());
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) fail("cannot write " + tmp.string());
    }
    fs::rename(tmp, p);
}

// C++ string literals of UTF-8 and UTF-16 text.
std::string lit(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}
std::string lit16(const std::string& s) { return "u" + lit(s); }

const std::string kXs = "http://www.w3.org/2001/XMLSchema";

// Whether the white space of a simple type's values collapses (a blank text then validates as empty).
bool collapsesWhiteSpace(XSSimpleTypeDefinition* st) {
    if (st->getVariety() == XSSimpleTypeDefinition::VARIETY_LIST) return true;
    if (st->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC) return false;
    for (XSSimpleTypeDefinition* c = st; c; c = static_cast<XSSimpleTypeDefinition*>(c->getBaseType())) {
        if (utf8(c->getNamespace()) == kXs) {
            const std::string n = utf8(c->getName());
            if (n == "string" || n == "normalizedString") return false;
            if (n == "anySimpleType") return false;
            return true;
        }
        if (c->isDefinedFacet(XSSimpleTypeDefinition::FACET_WHITESPACE))
            return utf8(c->getLexicalFacetValue(XSSimpleTypeDefinition::FACET_WHITESPACE)) == "collapse";
        if (c->getBaseType() == c) break;
    }
    return false;
}

// The value constraint of a declaration: "fixed" or "default" with its value; empty when none.
template <class D>
void valueConstraint(D* d, std::string& kind, std::string& value) {
    switch (d->getConstraintType()) {
        case XSConstants::VALUE_CONSTRAINT_FIXED:
            kind = "fixed";
            break;
        case XSConstants::VALUE_CONSTRAINT_DEFAULT:
            kind = "default";
            break;
        default:
            kind.clear();
            value.clear();
            return;
    }
    const XMLCh* v = d->getConstraintValue();
    value = v ? utf8(v) : std::string();
}

// An element declaration's value constraint, and whether a blank content takes it too: the schema
// check collapses the white space of such a type before it looks for an empty value.
void valueConstraint(XSElementDeclaration* e, std::string& kind, std::string& value, bool& blankTakesIt) {
    valueConstraint(e, kind, value);
    XSTypeDefinition* t = e->getTypeDefinition();
    if (t->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE)
        blankTakesIt = !kind.empty() && collapsesWhiteSpace(static_cast<XSSimpleTypeDefinition*>(t));
    else if (auto* ct = static_cast<XSComplexTypeDefinition*>(t); ct->getSimpleType())
        blankTakesIt = !kind.empty() && collapsesWhiteSpace(ct->getSimpleType());
    else
        blankTakesIt = false;
}

// ---------------------------------------------------------------------------------------------
// Model

enum class VK {
    Text,
    NormalizedText,
    CollapsedText,
    Year,
    Time,
    Untyped,
    Enum,
    Date,
    DateTime,
    Decimal,
    Int32,
    BigInteger,
    Boolean,
    Bytes,
    Record
};
const char* vkName(VK v) {
    static const char* n[] = {"Text",    "NormalizedText", "CollapsedText", "Year",     "Time",
                              "Untyped", "Enum",           "Date",          "DateTime", "Decimal",
                              "Int32",   "BigInteger",     "Boolean",       "Bytes",    "Record"};
    return n[static_cast<int>(v)];
}
enum class PK { Element, Attribute, Value, RecordChoiceList, GeneralList, Any };
const char* pkName(PK k) {
    static const char* n[] = {"Element", "Attribute", "Value", "RecordChoiceList", "GeneralList", "Any"};
    return n[static_cast<int>(k)];
}

struct Package;
struct Record;

// Packages and records in the order of their names: what is written from a set of them does not
// depend on where they lie in memory.
struct ByName {
    bool operator()(const Package* a, const Package* b) const;
    bool operator()(const Record* a, const Record* b) const;
};

struct Enum {
    std::string xmlName, cls;
    Package* pkg = nullptr;
    std::vector<std::string> values, names;
};

struct Decl {
    std::string ns, local;
    VK vk = VK::Text;
    Record* rec = nullptr;
    Enum* en = nullptr;
    Record* scope = nullptr;
    std::string creator;   // "createSignInfo"
    std::string constant;  // "_SignInfo_QNAME"
    std::string member;    // C++ name of the declaration: the constant, unless it shares a global's
    Package* pkg = nullptr;
    std::string constraintKind, constraint;  // "fixed"/"default" and its value, or empty
    bool blankTakesConstraint = false;
};

struct Alt {
    std::string ns, local;
    Record* rec = nullptr;
};

struct Prop {
    std::string name, accessor;
    PK kind = PK::Element;
    std::string ns, local;
    bool required = false, list = false;
    VK vk = VK::Text;
    Record* rec = nullptr;
    Enum* en = nullptr;
    bool isId = false;
    std::vector<Alt> alts;
    std::vector<Decl*> admits;
    bool mixed = false, wildcard = false;
    std::string constraintKind, constraint;  // "fixed"/"default" and its value, or empty
    bool blankTakesConstraint = false;
    bool plain() const {
        return required && !list && (vk == VK::Int32 || vk == VK::Boolean) && kind != PK::GeneralList;
    }
};

struct Record {
    std::string xmlName, cls;
    Record* parent = nullptr;
    std::vector<Record*> nested;
    Package* pkg = nullptr;
    Record* base = nullptr;
    std::vector<Record*> derived;
    std::vector<Prop> props;
    bool root = false, all = false, built = false;
    std::string rootNs, rootLocal, typeNs, typeName;
    XSComplexTypeDefinition* def = nullptr;

    std::string path(const char* sep) const { return parent ? parent->path(sep) + sep + cls : cls; }
    std::string joined() const { return parent ? parent->joined() + cls : cls; }
    std::string ident() const { return parent ? parent->ident() + "_" + cls : cls; }
};

struct Package {
    std::string name, resource, ns;
    std::vector<Record*> tops;
    std::vector<Record*> all;  // every record class, creation order
    std::vector<Enum*> enums;
    std::vector<std::unique_ptr<Decl>> decls;           // global first (schema order), then scoped
    std::vector<std::unique_ptr<Record>> ownedRecords;  // the records and enums above live here
    std::vector<std::unique_ptr<Enum>> ownedEnums;
    std::set<Package*, ByName> deps;
    std::string cppNs() const {
        std::string s = name;
        std::string out;
        for (char c : s) {
            if (c == '.')
                out += "::";
            else
                out.push_back(c);
        }
        return out;
    }
    std::string headerPath() const {
        std::string s = name;
        std::replace(s.begin(), s.end(), '.', '/');
        return "xsdgen/" + s + ".h";
    }
};

bool ByName::operator()(const Package* a, const Package* b) const { return a->name < b->name; }
bool ByName::operator()(const Record* a, const Record* b) const { return a->path(".") < b->path("."); }

// ---------------------------------------------------------------------------------------------
// Loading

class StageResolver : public XMLEntityResolver {
public:
    StageResolver(fs::path root, std::map<std::string, fs::path> byNs)
        : root_(std::move(root)), byNs_(std::move(byNs)) {}
    InputSource* resolveEntity(XMLResourceIdentifier* id) override {
        fs::path target;
        std::string loc = utf8(id->getSchemaLocation());
        std::string ns = utf8(id->getNameSpace());
        if (!loc.empty() && loc.find(':') == std::string::npos) {
            fs::path base = fs::path(utf8(id->getBaseURI()));
            std::string b = base.string();
            if (b.rfind("file://", 0) == 0) b = b.substr(7);
            target = fs::weakly_canonical(fs::path(b).parent_path() / loc);
        } else if (auto it = byNs_.find(ns); it != byNs_.end()) {
            target = it->second;
        } else {
            fail("no staged schema for namespace " + ns + " location " + loc);
        }
        std::string t = fs::weakly_canonical(target).string();
        if (t.rfind(fs::weakly_canonical(root_).string(), 0) != 0) fail("schema outside the staged set: " + t);
        XMLCh* x = XMLString::transcode(t.c_str());
        auto* src = new LocalFileInputSource(x);
        XMLString::release(&x);
        return src;
    }

private:
    fs::path root_;
    std::map<std::string, fs::path> byNs_;
};

class ThrowingErrors : public ErrorHandler {
public:
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& e) override { report(e); }
    void fatalError(const SAXParseException& e) override { report(e); }
    void resetErrors() override {}

private:
    static void report(const SAXParseException& e) {
        fail("schema error: " + utf8(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) + ": " +
             utf8(e.getMessage()));
    }
};

std::string targetNamespaceOf(const std::string& text) {
    auto p = text.find("targetNamespace=\"");
    if (p == std::string::npos) return {};
    p += 17;
    return text.substr(p, text.find('"', p) - p);
}

// Names of the global element declarations of a schema file, in file order.
std::map<std::string, std::size_t> topLevelElementOrder(const std::string& text) {
    std::map<std::string, std::size_t> order;
    int depth = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = text.find("-->", at);
            if (at == std::string::npos) break;
            continue;
        }
        if (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0) continue;
        std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        if (text[at + 1] == '/') {
            --depth;
            continue;
        }
        std::string tag = text.substr(at + 1, end - at - 1);
        bool empty = !tag.empty() && tag.back() == '/';
        std::size_t nameEnd = tag.find_first_of(" \t\r\n/");
        std::string qname = tag.substr(0, nameEnd);
        std::string local = qname.substr(qname.find(':') == std::string::npos ? 0 : qname.find(':') + 1);
        if (depth == 1 && local == "element") {
            auto n = tag.find("name=\"");
            if (n != std::string::npos) {
                n += 6;
                order.emplace(tag.substr(n, tag.find('"', n) - n), order.size());
            }
        }
        if (!empty) ++depth;
        at = end;
    }
    return order;
}

// ---------------------------------------------------------------------------------------------
// Building the model

struct Overrides {
    std::map<std::string, std::string> className;  // "<package>|<xml path>" -> class name
    std::set<std::string> enumAsText;              // "<ns>|<type>"
    std::vector<std::array<std::string, 3>> nest;  // package, generated path, new enclosing class path
    std::vector<std::string> declared;             // every package of the configuration
};

class Builder {
public:
    Builder(XSModel* model, std::vector<std::unique_ptr<Package>>& pkgs, const Overrides& ov)
        : model_(model), pkgs_(pkgs), ov_(ov) {
        for (auto& p : pkgs_) byNs_[p->ns] = p.get();
    }

    void build() {
        // Named complex types and root elements first, so that references find them.
        for (auto& up : pkgs_) {
            Package* p = up.get();
            XSNamespaceItem* item = model_->getNamespaceItem(x(p->ns).c_str());
            if (!item) fail("namespace not loaded: " + p->ns);
            for (XSTypeDefinition* t : byName<XSTypeDefinition>(item, XSConstants::TYPE_DEFINITION)) {
                if (t->getTypeCategory() != XSTypeDefinition::COMPLEX_TYPE) continue;
                auto* ct = static_cast<XSComplexTypeDefinition*>(t);
                Record* r = newRecord(p, nullptr, utf8(ct->getName()), ct);
                r->typeNs = p->ns;
                r->typeName = utf8(ct->getName());
                byType_[ct] = r;
            }
            for (XSElementDeclaration* e : byName<XSElementDeclaration>(item, XSConstants::ELEMENT_DECLARATION)) {
                XSTypeDefinition* t = e->getTypeDefinition();
                if (t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE && t->getAnonymous()) {
                    Record* r = newRecord(p, nullptr, utf8(e->getName()), static_cast<XSComplexTypeDefinition*>(t));
                    r->root = true;
                    r->rootNs = p->ns;
                    r->rootLocal = utf8(e->getName());
                    byType_[t] = r;
                }
            }
        }
        // Global element declarations of the factories, in schema order of the file.
        for (auto& up : pkgs_) {
            Package* p = up.get();
            XSNamespaceItem* item = model_->getNamespaceItem(x(p->ns).c_str());
            std::vector<XSElementDeclaration*> list =
                byName<XSElementDeclaration>(item, XSConstants::ELEMENT_DECLARATION);
            std::map<std::string, std::size_t> order = topLevelElementOrder(readFile(fileOf_.at(p)));
            auto pos = [&](XSElementDeclaration* e) {
                auto it = order.find(utf8(e->getName()));
                return it == order.end() ? order.size() : it->second;
            };
            std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return pos(a) < pos(b); });
            for (XSElementDeclaration* e : list) {
                XSTypeDefinition* t = e->getTypeDefinition();
                if (t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE && t->getAnonymous()) continue;
                auto d = std::make_unique<Decl>();
                d->ns = p->ns;
                d->local = utf8(e->getName());
                d->pkg = p;
                std::string cs = className(d->local);
                d->creator = "create" + cs;
                d->constant = "_" + cs + "_QNAME";
                d->member = d->constant;
                valueConstraint(e, d->constraintKind, d->constraint, d->blankTakesConstraint);
                globalDecl_[e] = d.get();
                p->decls.push_back(std::move(d));
            }
        }
        for (auto& up : pkgs_)
            for (std::size_t i = 0; i < up->all.size(); ++i)
                buildRecord(up->all[i]);  // grows while nested classes appear
        // A named text enumeration is a code list even where no element of the set uses it.
        for (auto& up : pkgs_) {
            XSNamespaceItem* item = model_->getNamespaceItem(x(up->ns).c_str());
            for (XSTypeDefinition* t : byName<XSTypeDefinition>(item, XSConstants::TYPE_DEFINITION)) {
                if (t->getTypeCategory() != XSTypeDefinition::SIMPLE_TYPE) continue;
                VK vk;
                Enum* en;
                simpleKind(static_cast<XSSimpleTypeDefinition*>(t), up.get(), vk, en);
            }
        }
        for (auto& up : pkgs_)
            for (auto& d : up->decls)
                if (!d->scope) {
                    XSElementDeclaration* e = nullptr;
                    for (auto& [k, v] : globalDecl_)
                        if (v == d.get()) e = k;
                    typeOfElement(e, up.get(), d->vk, d->rec, d->en);
                }
        for (const auto& n : ov_.nest) {
            Package* p = nullptr;
            for (auto& up : pkgs_)
                if (up->name == n[0]) p = up.get();
            if (!p && std::none_of(ov_.declared.begin(), ov_.declared.end(),
                                   [&](const std::string& name) { return name == n[0]; }))
                fail("nest: no package " + n[0]);
            if (!p) continue;  // a package of another layer
            auto find = [&](const std::string& path) -> Record* {
                for (Record* r : p->all)
                    if (r->path(".") == path) return r;
                fail("nest: no class " + path + " in " + n[0]);
            };
            Record* r = find(n[1]);
            Record* holder = find(n[2]);
            auto& from = r->parent ? r->parent->nested : p->tops;
            from.erase(std::find(from.begin(), from.end(), r));
            r->parent = holder;
            holder->nested.push_back(r);
        }
    }

    void setFiles(std::map<Package*, fs::path> f) { fileOf_ = std::move(f); }

private:
    static std::u16string x(const std::string& s) {
        XMLCh* t = XMLString::transcode(s.c_str());
        std::u16string out(t);
        XMLString::release(&t);
        return out;
    }

    Record* newRecord(Package* p, Record* parent, const std::string& xmlName, XSComplexTypeDefinition* def) {
        auto* r = p->ownedRecords.emplace_back(std::make_unique<Record>()).get();
        r->xmlName = xmlName;
        r->pkg = p;
        r->parent = parent;
        r->def = def;
        std::string key = p->name + "|" + (parent ? parent->path(".") + "." : "") + xmlName;
        auto it = ov_.className.find(key);
        r->cls = it != ov_.className.end() ? it->second : className(xmlName);
        if (parent)
            parent->nested.push_back(r);
        else
            p->tops.push_back(r);
        p->all.push_back(r);
        return r;
    }

    Package* packageOf(const XMLCh* ns) {
        auto it = byNs_.find(utf8(ns));
        if (it == byNs_.end()) fail("type of a namespace outside the package set: " + utf8(ns));
        return it->second;
    }

    // Value kind of a simple type.
    void simpleKind(XSSimpleTypeDefinition* st, Package* from, VK& vk, Enum*& en) {
        en = nullptr;
        if (st->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC) {
            vk = VK::Text;
            return;
        }
        XSSimpleTypeDefinition* t = st;
        while (utf8(t->getNamespace()) != kXs) t = static_cast<XSSimpleTypeDefinition*>(t->getBaseType());
        std::string b = utf8(t->getName());
        if (b == "string" || b == "normalizedString") {
            vk = b == "string" ? VK::Text : VK::NormalizedText;
            if (!st->getAnonymous() && st->isDefinedFacet(XSSimpleTypeDefinition::FACET_ENUMERATION)) {
                if (Enum* e = enumOf(st)) {
                    vk = VK::Enum;
                    en = e;
                    from->deps.insert(e->pkg);
                }
            }
            return;
        }
        if (b == "token" || b == "ID" || b == "NCName" || b == "Name" || b == "NMTOKEN" || b == "language") {
            vk = VK::CollapsedText;
            return;
        }
        if (b == "date") {
            vk = VK::Date;
            return;
        }
        if (b == "dateTime") {
            vk = VK::DateTime;
            return;
        }
        if (b == "gYear") {
            vk = VK::Year;
            return;
        }
        if (b == "time") {
            vk = VK::Time;
            return;
        }
        if (b == "decimal") {
            vk = VK::Decimal;
            return;
        }
        if (b == "boolean") {
            vk = VK::Boolean;
            return;
        }
        if (b == "base64Binary") {
            vk = VK::Bytes;
            return;
        }
        static const std::set<std::string> ints = {"integer",
                                                   "nonNegativeInteger",
                                                   "positiveInteger",
                                                   "nonPositiveInteger",
                                                   "negativeInteger",
                                                   "long",
                                                   "int",
                                                   "short",
                                                   "byte",
                                                   "unsignedLong",
                                                   "unsignedInt",
                                                   "unsignedShort",
                                                   "unsignedByte"};
        if (ints.count(b)) {
            auto bound = [&](XSSimpleTypeDefinition::FACET f) -> std::optional<long double> {
                for (XSSimpleTypeDefinition* c = st;; c = static_cast<XSSimpleTypeDefinition*>(c->getBaseType())) {
                    if (c->isDefinedFacet(f)) return std::stold(utf8(c->getLexicalFacetValue(f)));
                    if (utf8(c->getNamespace()) == kXs && utf8(c->getName()) == "anySimpleType") return std::nullopt;
                    if (c->getBaseType() == c || !c->getBaseType()) return std::nullopt;
                }
            };
            std::optional<long double> lo = bound(XSSimpleTypeDefinition::FACET_MININCLUSIVE);
            std::optional<long double> hi = bound(XSSimpleTypeDefinition::FACET_MAXINCLUSIVE);
            static const std::map<std::string, std::pair<long double, long double>> builtin = {
                {"int", {-2147483648.0L, 2147483647.0L}},
                {"short", {-32768, 32767}},
                {"byte", {-128, 127}},
                {"unsignedShort", {0, 65535}},
                {"unsignedByte", {0, 255}},
                {"unsignedInt", {0, 4294967295.0L}},
                {"long", {-9223372036854775808.0L, 9223372036854775807.0L}}};
            // the built-in bounds hold where no facet narrows them
            for (XSSimpleTypeDefinition* c = st;; c = static_cast<XSSimpleTypeDefinition*>(c->getBaseType())) {
                if (utf8(c->getNamespace()) == kXs) {
                    std::string n = utf8(c->getName());
                    if (auto it = builtin.find(n); it != builtin.end()) {
                        if (!lo) lo = it->second.first;
                        if (!hi) hi = it->second.second;
                    }
                    if (n == "nonNegativeInteger" && !lo) lo = 0;
                    if (n == "positiveInteger" && !lo) lo = 1;
                    if (n == "integer" || n == "decimal" || n == "anySimpleType") break;
                }
                if (!c->getBaseType() || c->getBaseType() == c) break;
            }
            bool in32 = lo && hi && *lo >= -2147483648.0L && *hi <= 2147483647.0L;
            vk = in32 ? VK::Int32 : VK::BigInteger;
            return;
        }
        vk = VK::Text;
    }

    Enum* enumOf(XSSimpleTypeDefinition* st) {
        if (auto it = enums_.find(st); it != enums_.end()) return it->second;
        Package* p = packageOf(st->getNamespace());
        std::string name = utf8(st->getName());
        if (ov_.enumAsText.count(p->ns + "|" + name)) return enums_[st] = nullptr;
        StringList* values = st->getLexicalEnumeration();
        auto e = std::make_unique<Enum>();
        e->xmlName = name;
        e->cls = className(name);
        e->pkg = p;
        std::set<std::string> seen;
        for (XMLSize_t i = 0; values && i < values->size(); ++i) {
            std::string v = utf8(values->elementAt(i));
            std::string c = constantName(v);
            if (c.empty() || !(std::isalpha(static_cast<unsigned char>(c[0])))) return enums_[st] = nullptr;
            if (!seen.insert(c).second) fail("enumeration " + name + ": two values give the constant " + c);
            e->values.push_back(v);
            e->names.push_back(c);
        }
        Enum* raw = p->ownedEnums.emplace_back(std::move(e)).get();
        p->enums.push_back(raw);
        return enums_[st] = raw;
    }

    // Value kind of an element declaration's type; creates nested classes for anonymous types.
    void typeOfElement(XSElementDeclaration* e, Package* from, VK& vk, Record*& rec, Enum*& en,
                       Record* holder = nullptr) {
        rec = nullptr;
        en = nullptr;
        XSTypeDefinition* t = e->getTypeDefinition();
        if (t->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE) {
            simpleKind(static_cast<XSSimpleTypeDefinition*>(t), from, vk, en);
            return;
        }
        auto* ct = static_cast<XSComplexTypeDefinition*>(t);
        if (utf8(ct->getNamespace()) == kXs && utf8(ct->getName()) == "anyType") {
            vk = VK::Untyped;
            return;
        }
        vk = VK::Record;
        if (auto it = byType_.find(ct); it != byType_.end()) {
            rec = it->second;
        } else {
            if (!holder) fail("anonymous type outside a record: " + utf8(e->getName()));
            rec = newRecord(holder->pkg, holder, utf8(e->getName()), ct);
            byType_[ct] = rec;
        }
        if (rec->pkg != from) from->deps.insert(rec->pkg);
    }

    struct Flat {
        XSParticle* particle;
        XSElementDeclaration* elem;  // or null for a wildcard
    };
    static void flatten(XSParticle* p, std::vector<Flat>& out) {
        switch (p->getTermType()) {
            case XSParticle::TERM_ELEMENT:
                out.push_back({p, p->getElementTerm()});
                break;
            case XSParticle::TERM_WILDCARD:
                out.push_back({p, nullptr});
                break;
            case XSParticle::TERM_MODELGROUP: {
                XSParticleList* ps = p->getModelGroupTerm()->getParticles();
                for (XMLSize_t i = 0; ps && i < ps->size(); ++i) flatten(ps->elementAt(i), out);
                break;
            }
            default:
                break;
        }
    }
    static bool repeated(XSParticle* p) { return p->getMaxOccursUnbounded() || p->getMaxOccurs() > 1; }

    Decl* declFor(Record* r, XSElementDeclaration* e, bool scopeAll) {
        if (e->getScope() == XSConstants::SCOPE_GLOBAL && !scopeAll) {
            auto it = globalDecl_.find(e);
            if (it == globalDecl_.end()) fail("global element outside the package set: " + utf8(e->getName()));
            return it->second;
        }
        std::string ns = utf8(e->getNamespace()), local = utf8(e->getName());
        for (auto& d : r->pkg->decls)
            if (d->scope == r && d->ns == ns && d->local == local) return d.get();
        auto d = std::make_unique<Decl>();
        d->ns = ns;
        d->local = local;
        d->scope = r;
        d->pkg = r->pkg;
        std::string cs = className(local);
        d->creator = "create" + r->joined() + cs;
        d->constant = "_" + r->joined() + cs + "_QNAME";
        d->member = d->constant;
        // a scoped element of a global's name shares the global's name constant
        for (auto& g : r->pkg->decls)
            if (!g->scope && g->ns == ns && g->local == local) d->constant = g->constant;
        typeOfElement(e, r->pkg, d->vk, d->rec, d->en, r);
        valueConstraint(e, d->constraintKind, d->constraint, d->blankTakesConstraint);
        Decl* raw = d.get();
        r->pkg->decls.push_back(std::move(d));
        return raw;
    }

    std::string groupName(const std::vector<Flat>& items, const char* joiner) {
        std::string name;
        std::vector<std::string> seen;
        for (const Flat& f : items) {
            std::string n = f.elem ? className(utf8(f.elem->getName())) : "Any";
            if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
            seen.push_back(n);
            if (seen.size() > 3) break;
            name += seen.size() == 1 ? propertyOfClassName(n) : std::string(joiner) + n;
        }
        return name;
    }

    // scopeAll: every element of the list gets a declaration scoped to the record
    void generalList(Record* r, const std::vector<Flat>& items, const std::string& name, bool mixed,
                     bool scopeAll = false) {
        Prop p;
        p.kind = PK::GeneralList;
        p.name = name;
        p.accessor = name;
        p.accessor[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p.accessor[0])));
        p.list = true;
        p.mixed = mixed;
        for (const Flat& f : items) {
            if (!f.elem) {
                p.wildcard = true;
                continue;
            }
            Decl* d = declFor(r, f.elem, scopeAll);
            if (std::find(p.admits.begin(), p.admits.end(), d) == p.admits.end()) p.admits.push_back(d);
            if (d->pkg != r->pkg) r->pkg->deps.insert(d->pkg);
        }
        r->props.push_back(std::move(p));
    }

    void elementProp(Record* r, XSElementDeclaration* e, bool required, bool list) {
        Prop p;
        p.kind = PK::Element;
        p.local = utf8(e->getName());
        p.ns = utf8(e->getNamespace());
        p.accessor = className(p.local);
        p.name = propertyOfClassName(p.accessor);
        p.required = required;
        p.list = list;
        typeOfElement(e, r->pkg, p.vk, p.rec, p.en, r);
        valueConstraint(e, p.constraintKind, p.constraint, p.blankTakesConstraint);
        r->props.push_back(std::move(p));
    }

    void walk(Record* r, XSParticle* part, bool optional, bool rep) {
        bool opt = optional || part->getMinOccurs() == 0;
        bool rp = rep || repeated(part);
        switch (part->getTermType()) {
            case XSParticle::TERM_ELEMENT:
                elementProp(r, part->getElementTerm(), !opt, rp);
                return;
            case XSParticle::TERM_WILDCARD: {
                Prop p;
                p.kind = PK::Any;
                p.name = "any";
                p.accessor = "Any";
                p.vk = VK::Untyped;
                p.list = rp;
                p.required = !opt;
                r->props.push_back(std::move(p));
                return;
            }
            case XSParticle::TERM_MODELGROUP:
                break;
            default:
                return;
        }
        XSModelGroup* g = part->getModelGroupTerm();
        XSParticleList* ps = g->getParticles();
        std::vector<Flat> items;
        flatten(part, items);
        if (repeated(part) && !items.empty()) {
            bool choice = g->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE;
            bool allRecords = choice;
            std::set<Record*> recs;
            for (XMLSize_t i = 0; ps && i < ps->size(); ++i)
                if (ps->elementAt(i)->getTermType() != XSParticle::TERM_ELEMENT) allRecords = false;
            if (allRecords) {
                for (const Flat& f : items) {
                    VK vk;
                    Record* rec;
                    Enum* en;
                    typeOfElement(f.elem, r->pkg, vk, rec, en, r);
                    if (vk != VK::Record || !recs.insert(rec).second) allRecords = false;
                }
            }
            // a repeated group that only wraps another group is named by the inner compositor
            XSModelGroup* named = g;
            while (named->getParticles() && named->getParticles()->size() == 1 &&
                   named->getParticles()->elementAt(0)->getTermType() == XSParticle::TERM_MODELGROUP)
                named = named->getParticles()->elementAt(0)->getModelGroupTerm();
            std::string name =
                groupName(items, named->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE ? "Or" : "And");
            if (allRecords) {
                Prop p;
                p.kind = PK::RecordChoiceList;
                p.name = name;
                p.accessor = name;
                p.accessor[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p.accessor[0])));
                p.list = true;
                p.vk = VK::Record;
                for (const Flat& f : items) {
                    if (f.elem->getConstraintType() != XSConstants::VALUE_CONSTRAINT_NONE)
                        fail("value constraint on an alternative of a record choice list: " + utf8(f.elem->getName()));
                    Alt a;
                    a.ns = utf8(f.elem->getNamespace());
                    a.local = utf8(f.elem->getName());
                    VK vk;
                    Enum* en;
                    typeOfElement(f.elem, r->pkg, vk, a.rec, en, r);
                    p.alts.push_back(a);
                }
                r->props.push_back(std::move(p));
            } else {
                generalList(r, items, name, false);
            }
            return;
        }
        bool choice = g->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE;
        for (XMLSize_t i = 0; ps && i < ps->size(); ++i) walk(r, ps->elementAt(i), opt || choice, rp);
    }

    void buildRecord(Record* r) {
        if (r->built) return;
        r->built = true;
        XSComplexTypeDefinition* ct = r->def;
        std::size_t baseElems = 0;
        std::set<std::string> baseAttrs;
        if (ct->getDerivationMethod() == XSConstants::DERIVATION_EXTENSION &&
            ct->getBaseType()->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE &&
            utf8(ct->getBaseType()->getNamespace()) != kXs) {
            auto it = byType_.find(ct->getBaseType());
            if (it == byType_.end()) fail("base type outside the package set for " + r->xmlName);
            r->base = it->second;
            r->base->derived.push_back(r);
            buildRecord(r->base);
            if (r->base->pkg != r->pkg) r->pkg->deps.insert(r->base->pkg);
            for (Record* b = r->base; b; b = b->base)
                for (const Prop& p : b->props) {
                    if (p.kind == PK::Attribute)
                        baseAttrs.insert(p.local);
                    else if (p.kind != PK::Value)
                        ++baseElems;
                }
        }
        XSParticle* part = ct->getParticle();
        switch (ct->getContentType()) {
            case XSComplexTypeDefinition::CONTENTTYPE_SIMPLE: {
                Prop p;
                p.kind = PK::Value;
                p.name = "value";
                p.accessor = "Value";
                p.required = true;
                simpleKind(ct->getSimpleType(), r->pkg, p.vk, p.en);
                if (!r->base) r->props.push_back(std::move(p));
                break;
            }
            case XSComplexTypeDefinition::CONTENTTYPE_MIXED: {
                std::vector<Flat> items;
                if (part) flatten(part, items);
                generalList(r, items, "content", true);
                break;
            }
            case XSComplexTypeDefinition::CONTENTTYPE_ELEMENT: {
                std::vector<Flat> items;
                flatten(part, items);
                std::set<std::pair<std::string, std::string>> names;
                bool dup = false;
                for (const Flat& f : items)
                    if (f.elem && !names.insert({utf8(f.elem->getNamespace()), utf8(f.elem->getName())}).second)
                        dup = true;
                if (dup) {
                    generalList(r, items, "content", false, true);
                } else {
                    if (part->getTermType() == XSParticle::TERM_MODELGROUP &&
                        part->getModelGroupTerm()->getCompositor() == XSModelGroup::COMPOSITOR_ALL)
                        r->all = true;
                    walk(r, part, false, false);
                    if (baseElems) {
                        std::size_t dropped = 0;
                        std::vector<Prop> own;
                        for (Prop& p : r->props) {
                            if (dropped < baseElems) {
                                ++dropped;
                                continue;
                            }
                            own.push_back(std::move(p));
                        }
                        r->props = std::move(own);
                    }
                }
                break;
            }
            default:
                break;
        }
        XSAttributeUseList* attrs = ct->getAttributeUses();
        for (XMLSize_t i = 0; attrs && i < attrs->size(); ++i) {
            XSAttributeUse* u = attrs->elementAt(i);
            XSAttributeDeclaration* a = u->getAttrDeclaration();
            std::string local = utf8(a->getName());
            if (baseAttrs.count(local)) continue;
            Prop p;
            p.kind = PK::Attribute;
            p.local = local;
            p.ns = utf8(a->getNamespace());
            p.accessor = className(local);
            p.name = propertyOfClassName(p.accessor);
            p.required = u->getRequired();
            valueConstraint(u, p.constraintKind, p.constraint);
            XSSimpleTypeDefinition* st = a->getTypeDefinition();
            simpleKind(st, r->pkg, p.vk, p.en);
            for (XSSimpleTypeDefinition* c = st; c; c = static_cast<XSSimpleTypeDefinition*>(c->getBaseType())) {
                if (utf8(c->getNamespace()) == kXs && utf8(c->getName()) == "ID") p.isId = true;
                if (utf8(c->getNamespace()) == kXs && utf8(c->getName()) == "anySimpleType") break;
                if (c->getBaseType() == c) break;
            }
            r->props.push_back(std::move(p));
        }
        if (ct->getAttributeWildcard()) {
            // attribute wildcards carry nothing the system reads
        }
    }

    XSModel* model_;
    std::vector<std::unique_ptr<Package>>& pkgs_;
    const Overrides& ov_;
    std::map<std::string, Package*> byNs_;
    std::map<const XSTypeDefinition*, Record*> byType_;
    std::map<XSSimpleTypeDefinition*, Enum*> enums_;
    std::map<XSElementDeclaration*, Decl*> globalDecl_;
    std::map<Package*, fs::path> fileOf_;
};

// ---------------------------------------------------------------------------------------------
// Emitting

const std::set<std::string> kReserved = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "class", "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected",
    "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true", "try",
    "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while",
    "xor", "xor_eq", "kClass",
    // macros of the C library that upper-case names could meet
    "NULL", "EOF", "TRUE", "FALSE", "EDOM", "ERANGE", "EILSEQ", "BUFSIZ", "DOMAIN", "OVERFLOW", "UNDERFLOW"};

std::string member(const std::string& name) { return kReserved.count(name) ? name + "_" : name; }

class Emitter {
public:
    Emitter(const std::map<std::string, std::string>& bases) : bases_(bases) {}

    std::string qualified(const Record* r) const { return "::" + r->pkg->cppNs() + "::" + r->path("::"); }
    std::string qualified(const Enum* e) const { return "::" + e->pkg->cppNs() + "::" + member(e->cls); }

    std::string valueType(VK vk, const Record* rec, const Enum* en) const {
        switch (vk) {
            case VK::Text:
            case VK::NormalizedText:
            case VK::CollapsedText:
            case VK::Year:
            case VK::Time:
            case VK::Untyped:
                return "std::string";
            case VK::Enum:
                return qualified(en);
            case VK::Date:
                return "::mirt::values::LocalDate";
            case VK::DateTime:
                return "::mirt::values::OffsetDateTime";
            case VK::Decimal:
                return "::mirt::values::Decimal";
            case VK::Int32:
                return "std::int32_t";
            case VK::BigInteger:
                return "::mirt::xml::BigInteger";
            case VK::Boolean:
                return "bool";
            case VK::Bytes:
                return "::mirt::xml::Bytes";
            case VK::Record:
                return qualified(rec);
        }
        return "";
    }

    std::string fieldType(const Prop& p) const {
        switch (p.kind) {
            case PK::GeneralList:
                return "std::vector<::mirt::xml::ElementValue>";
            case PK::Any:
                return p.list ? "std::vector<::mirt::xml::ElementValue>" : "std::optional<::mirt::xml::ElementValue>";
            case PK::RecordChoiceList: {
                std::string s = "std::vector<std::variant<";
                for (std::size_t i = 0; i < p.alts.size(); ++i) s += (i ? ", " : "") + qualified(p.alts[i].rec);
                return s + ">>";
            }
            default:
                break;
        }
        std::string v = valueType(p.vk, p.rec, p.en);
        if (p.list) return "std::vector<" + v + ">";
        if (p.plain()) return v;
        return "std::optional<" + v + ">";
    }

    // Records of the same package that a record needs complete before its definition.
    void deps(const Record* r, std::set<const Record*, ByName>& out) const {
        auto add = [&](const Record* d) {
            if (d && d->pkg == r->pkg) {
                const Record* top = d;
                while (top->parent) top = top->parent;
                out.insert(top);
            }
        };
        add(r->base);
        for (const Prop& p : r->props) {
            add(p.rec);
            for (const Alt& a : p.alts) add(a.rec);
        }
        for (const Record* n : r->nested) deps(n, out);
    }

    std::vector<const Record*> ordered(const Package& pkg) const {
        std::vector<const Record*> tops(pkg.tops.begin(), pkg.tops.end());
        std::sort(tops.begin(), tops.end(), [](auto* a, auto* b) { return a->cls < b->cls; });
        std::vector<const Record*> out;
        std::set<const Record*> done, busy;
        std::function<void(const Record*)> visit = [&](const Record* r) {
            if (done.count(r)) return;
            if (busy.count(r)) fail("record types depend on each other by value: " + r->cls);
            busy.insert(r);
            std::set<const Record*, ByName> ds;
            deps(r, ds);
            for (const Record* d : ds)
                if (d != r) visit(d);
            busy.erase(r);
            done.insert(r);
            out.push_back(r);
        };
        for (const Record* r : tops) visit(r);
        return out;
    }

    void emitStruct(std::ostream& h, const Record* r, const std::string& indent) const {
        h << indent << "struct " << r->cls;
        if (r->base) h << " : " << qualified(r->base);
        h << " {\n";
        std::vector<const Record*> nested(r->nested.begin(), r->nested.end());
        std::set<const Record*> done;
        // nested classes first, in dependency order among themselves
        std::function<void(const Record*)> visit = [&](const Record* n) {
            if (done.count(n)) return;
            done.insert(n);
            std::vector<const Record*> refs;
            std::function<void(const Record*)> gather = [&](const Record* x) {
                if (x->base) refs.push_back(x->base);
                for (const Prop& p : x->props) {
                    if (p.rec) refs.push_back(p.rec);
                    for (const Alt& a : p.alts) refs.push_back(a.rec);
                }
                for (const Record* c : x->nested) gather(c);
            };
            gather(n);
            for (const Record* d : refs) {
                while (d && d->parent != r) d = d->parent;
                if (d && d != n) visit(d);
            }
            emitStruct(h, n, indent + "    ");
        };
        for (const Record* n : nested) visit(n);
        for (const Prop& p : r->props) h << indent << "    " << fieldType(p) << " " << member(p.name) << "{};\n";
        h << indent << "    static const ::mirt::xml::ClassInfo kClass;\n";
        h << indent << "};\n";
    }

    void collect(const Record* r, std::vector<const Record*>& out) const {
        out.push_back(r);
        for (const Record* n : r->nested) collect(n, out);
    }

    std::string header(const Package& pkg) const {
        std::ostringstream h;
        h << "// Generated by tools/xsdbind from " << pkg.resource << ". Do not edit.\n#pragma once\n\n";
        h << "#include <cstdint>\n#include <optional>\n#include <string>\n#include <variant>\n#include <vector>\n\n";
        h << "#include \"xml/Schema.h\"\n";
        for (const Package* d : pkg.deps)
            if (d != &pkg) h << "#include \"" << d->headerPath() << "\"\n";
        h << "\nnamespace " << pkg.cppNs() << " {\n\n";
        std::vector<const Enum*> enums(pkg.enums.begin(), pkg.enums.end());
        std::sort(enums.begin(), enums.end(), [](auto* a, auto* b) { return a->cls < b->cls; });
        for (const Enum* e : enums) {
            h << "enum class " << member(e->cls) << " : std::uint16_t {";
            for (std::size_t i = 0; i < e->names.size(); ++i) h << (i ? ", " : " ") << member(e->names[i]);
            h << " };\nextern const ::mirt::xml::EnumInfo kEnum_" << e->cls << ";\n\n";
        }
        for (const Record* r : ordered(pkg)) {
            emitStruct(h, r, "");
            h << "\n";
        }
        h << "struct ObjectFactory {\n";
        std::vector<const Record*> all;
        for (const Record* r : ordered(pkg)) collect(r, all);
        for (const Record* r : all)
            h << "    static " << qualified(r) << " create" << r->joined() << "() { return {}; }\n";
        for (const auto& d : pkg.decls) {
            h << "    static const ::mirt::xml::ElementDecl " << d->member << ";\n";
            h << "    static ::mirt::xml::ElementValue " << d->creator << "(std::optional<"
              << valueType(d->vk, d->rec, d->en) << "> value);\n";
        }
        h << "};\n\n}  // namespace " << pkg.cppNs() << "\n";
        h << "\n#if defined(_WINDOWS_) || defined(OUT) || defined(IN)\n#error \"<windows.h> is visible together with "
             "the schema records\"\n#endif\n";
        if (!enums.empty()) {
            h << "\nnamespace mirt::xml {\n";
            for (const Enum* e : enums)
                h << "template <>\nstruct Traits<" << qualified(e) << "> {\n    static const EnumInfo& info() { return "
                  << "::" << pkg.cppNs() << "::kEnum_" << e->cls << "; }\n};\n";
            h << "}  // namespace mirt::xml\n";
        }
        return h.str();
    }

    std::string nsText(const std::string& ns) const { return ns; }

    std::string source(const Package& pkg) const {
        std::ostringstream c;
        c << "// Generated by tools/xsdbind from " << pkg.resource << ". Do not edit.\n";
        c << "#include \"" << pkg.headerPath() << "\"\n";
        std::set<const Package*, ByName> derivedPkgs;
        for (const Record* r : pkg.all)
            for (const Record* d : r->derived)
                if (d->pkg != &pkg) derivedPkgs.insert(d->pkg);
        for (const Package* d : derivedPkgs) c << "#include \"" << d->headerPath() << "\"\n";
        c << "\n#include \"xml/TextForm.h\"\n\n";
        c << "namespace " << pkg.cppNs() << " {\nnamespace {\nusing namespace ::mirt::xml;\n";
        c << "[[maybe_unused]] constexpr std::string_view kNoNames[1] = {};\n}  // namespace\n\n";
        std::vector<const Enum*> enums(pkg.enums.begin(), pkg.enums.end());
        for (const Enum* e : enums) {
            c << "namespace {\nconstexpr std::string_view kValues_" << e->cls << "[] = {";
            for (std::size_t i = 0; i < e->values.size(); ++i) c << (i ? ", " : "") << lit(e->values[i]);
            c << "};\nconstexpr std::string_view kNames_" << e->cls << "[] = {";
            for (std::size_t i = 0; i < e->names.size(); ++i) c << (i ? ", " : "") << lit(e->names[i]);
            c << "};\n}  // namespace\nconstinit const ::mirt::xml::EnumInfo kEnum_" << e->cls << " = {"
              << lit(pkg.name + "." + e->cls) << ", kValues_" << e->cls << ", kNames_" << e->cls << ", "
              << e->values.size() << ", [](std::uint16_t i) { return std::any(static_cast<" << qualified(e)
              << ">(i)); },\n    "
              << "[](const std::any& a) { auto* v = std::any_cast<" << qualified(e)
              << ">(&a); return v ? static_cast<int>(*v) : -1; }};\n\n";
        }
        auto recInfo = [&](const Record* r) { return r ? "&" + qualified(r) + "::kClass" : std::string("nullptr"); };
        auto enumInfo = [&](const Enum* e) {
            return e ? "&::" + e->pkg->cppNs() + "::kEnum_" + e->cls : std::string("nullptr");
        };
        auto declRef = [&](const Decl* d) { return "&::" + d->pkg->cppNs() + "::ObjectFactory::" + d->member; };
        for (const auto& d : pkg.decls) {
            c << "constinit const ::mirt::xml::ElementDecl ObjectFactory::" << d->member << " = {" << lit(d->ns) << ", "
              << lit(d->local) << ", " << lit16(d->ns) << ", " << lit16(d->local)
              << ", ::mirt::xml::ValueKind::" << vkName(d->vk) << ", " << recInfo(d->scope) << ", " << recInfo(d->rec)
              << ", " << enumInfo(d->en) << ", " << lit(d->constraint) << ", "
              << (d->blankTakesConstraint ? "true" : "false") << "};\n";
            c << "::mirt::xml::ElementValue ObjectFactory::" << d->creator << "(std::optional<"
              << valueType(d->vk, d->rec, d->en) << "> value) {\n    ::mirt::xml::ElementValue v;\n    v.decl = &"
              << d->member << ";\n    if (value) v.value = std::move(*value);\n    return v;\n}\n";
        }
        c << "\n";
        std::vector<const Record*> all;
        for (const Record* r : ordered(pkg)) collect(r, all);
        for (const Record* r : all) {
            std::string T = qualified(r);
            std::string id = r->ident();
            c << "namespace {\n";
            for (std::size_t i = 0; i < r->props.size(); ++i) {
                const Prop& p = r->props[i];
                if (p.kind == PK::RecordChoiceList) {
                    c << "constexpr Alternative kAlt_" << id << "_" << i << "[] = {\n";
                    for (std::size_t k = 0; k < p.alts.size(); ++k) {
                        const Alt& a = p.alts[k];
                        c << "    {" << lit(a.local) << ", " << lit16(a.ns) << ", " << lit16(a.local) << ", "
                          << recInfo(a.rec) << ", [](void* f) -> void* { auto& l = *static_cast<" << fieldType(p)
                          << "*>(f); return &l.emplace_back(std::in_place_index<" << k << ">).template emplace<" << k
                          << ">(); }},\n";
                    }
                    c << "};\n";
                }
                if (p.kind == PK::GeneralList && !p.admits.empty()) {
                    c << "constexpr const ElementDecl* kAdmits_" << id << "_" << i << "[] = {";
                    for (std::size_t k = 0; k < p.admits.size(); ++k) c << (k ? ", " : "") << declRef(p.admits[k]);
                    c << "};\n";
                }
            }
            if (!r->derived.empty()) {
                c << "constexpr const ClassInfo* kDerived_" << id << "[] = {";
                for (std::size_t k = 0; k < r->derived.size(); ++k) c << (k ? ", " : "") << recInfo(r->derived[k]);
                c << "};\n";
            }
            if (!r->props.empty()) {
                c << "constexpr PropertyInfo kProps_" << id << "[] = {\n";
                for (std::size_t i = 0; i < r->props.size(); ++i) {
                    const Prop& p = r->props[i];
                    std::string ft = fieldType(p);
                    c << "    {" << lit(p.name) << ", PropertyKind::" << pkName(p.kind)
                      << ", ValueKind::" << vkName(p.vk) << ", " << (p.required ? "true" : "false") << ", "
                      << (p.list ? "true" : "false") << ", " << (p.plain() ? "true" : "false") << ", " << lit(p.ns)
                      << ", " << lit(p.local) << ", " << lit16(p.ns) << ", " << lit16(p.local)
                      << ",\n     [](void* r) -> void* { return &static_cast<" << T << "*>(r)->" << member(p.name)
                      << "; }, " << recInfo(p.kind == PK::Element ? p.rec : nullptr) << ", " << enumInfo(p.en)
                      << ",\n     ";
                    if (p.kind == PK::Element && p.vk == VK::Record) {
                        if (p.list)
                            c << "[](void* f) -> void* { return &static_cast<" << ft << "*>(f)->emplace_back(); }";
                        else
                            // from a made record: clang takes a nested record with member initializers
                            // as not default-constructible where its enclosing record is defined
                            c << "[](void* f) -> void* { return &static_cast<" << ft << "*>(f)->emplace("
                              << qualified(p.rec) << "{}); }";
                    } else {
                        c << "nullptr";
                    }
                    c << ", ";
                    if (p.vk == VK::Enum && p.kind != PK::GeneralList) {
                        std::string E = qualified(p.en);
                        if (p.list)
                            c << "[](void* f, std::uint16_t i) { static_cast<" << ft << "*>(f)->push_back(static_cast<"
                              << E << ">(i)); }";
                        else
                            c << "[](void* f, std::uint16_t i) { *static_cast<" << ft << "*>(f) = static_cast<" << E
                              << ">(i); }";
                    } else {
                        c << "nullptr";
                    }
                    c << ", " << (p.kind == PK::RecordChoiceList ? "kAlt_" + id + "_" + std::to_string(i) : "nullptr")
                      << ", " << p.alts.size() << ", "
                      << (!p.admits.empty() ? "kAdmits_" + id + "_" + std::to_string(i) : "nullptr") << ", "
                      << p.admits.size() << ", " << (p.mixed ? "true" : "false") << ", "
                      << (p.wildcard ? "true" : "false")
                      << ",\n     [](std::string& o, const void* r) { return ::mirt::xml::appendField(o, "
                         "static_cast<const "
                      << T << "*>(r)->" << member(p.name) << "); }, " << (p.isId ? "true" : "false") << ", "
                      << lit(p.kind == PK::Attribute ? std::string() : p.constraint) << ", "
                      << (p.blankTakesConstraint ? "true" : "false") << "},\n";
                }
                c << "};\n";
            }
            c << "}  // namespace\n";
            c << "constinit const ::mirt::xml::ClassInfo " << r->path("::") << "::kClass = {"
              << lit(pkg.name + "." + r->path(".")) << ", " << lit(pkg.name + "." + r->path("$")) << ", "
              << lit(r->typeNs) << ", " << lit(r->typeName) << ", " << lit(r->rootNs) << ", " << lit(r->rootLocal)
              << ", " << recInfo(r->base) << ", ";
            if (r->base)
                c << "[](void* r) -> void* { return static_cast<" << qualified(r->base) << "*>(static_cast<" << T
                  << "*>(r)); }";
            else
                c << "nullptr";
            c << ", " << (r->props.empty() ? "nullptr" : "kProps_" + id) << ", " << r->props.size() << ", "
              << (r->all ? "true" : "false") << ",\n    []() -> void* { return new " << T
              << "(); }, [](void* r) { delete static_cast<" << T << "*>(r); },\n    []() { return std::any(" << T
              << "()); }, [](std::any& a) -> void* { return std::any_cast<" << T << ">(&a); },\n    "
              << (r->derived.empty() ? "nullptr" : "kDerived_" + id) << ", " << r->derived.size() << "};\n\n";
        }
        c << "}  // namespace " << pkg.cppNs() << "\n";
        return c.str();
    }

    std::string unbase(std::string s) const {
        for (const auto& [k, v] : bases_)
            if (!v.empty() && s.rfind(v, 0) == 0) return "@" + k + "@" + s.substr(v.size());
        return s;
    }

    std::string manifest(const Package& pkg) const {
        std::ostringstream m;
        m << "# Generated by tools/xsdbind from " << pkg.resource << "\n";
        m << "# package " << pkg.name << " namespace " << unbase(pkg.ns) << "\n";
        m << "# class lines: class <class> [type=] [root=] [base=] [derived=] [all] creator=\n";
        m << "# property lines: <class> <property> <kind> <value kind> <element> <namespace> <occurs> "
             "<getter>[/<setter>]\n";
        m << "# enum lines: enum <class> type= count=, then <constant> <value>; factory lines: <creator> {ns}element"
             " <value kind> <scope> <name constant>\n";
        std::vector<const Record*> all;
        for (const Record* r : ordered(pkg)) collect(r, all);
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->path(".") < b->path("."); });
        for (const Record* r : all) {
            m << "class " << r->path(".");
            if (!r->typeName.empty()) m << " type={" << unbase(r->typeNs) << "}" << r->typeName;
            if (r->root) m << " root={" << unbase(r->rootNs) << "}" << r->rootLocal;
            if (r->base) m << " base=" << r->base->pkg->name << "." << r->base->path(".");
            if (!r->derived.empty()) {
                m << " derived=";
                for (std::size_t i = 0; i < r->derived.size(); ++i)
                    m << (i ? "," : "") << r->derived[i]->pkg->name << "." << r->derived[i]->path(".");
            }
            if (r->all) m << " all";
            m << " creator=create" << r->joined() << "\n";
            for (const Prop& p : r->props) {
                std::string type;
                if (p.kind == PK::RecordChoiceList) {
                    for (std::size_t i = 0; i < p.alts.size(); ++i)
                        type += (i ? "|" : "") + p.alts[i].local + ":" + p.alts[i].rec->pkg->name + "." +
                                p.alts[i].rec->path(".");
                } else if (p.kind == PK::GeneralList) {
                    type = p.mixed ? "mixed:" : "";
                    for (std::size_t i = 0; i < p.admits.size(); ++i)
                        type += (i ? "|" : "") + p.admits[i]->local + (p.admits[i]->scope ? "@scoped" : "");
                    if (p.wildcard) type += "|*";
                } else if (p.vk == VK::Record) {
                    type = p.rec->pkg->name + "." + p.rec->path(".");
                } else if (p.vk == VK::Enum) {
                    type = std::string("Enum:") + p.en->pkg->name + "." + p.en->cls;
                } else {
                    type = vkName(p.vk);
                }
                if (p.isId) type += "(ID)";
                bool isBool = p.vk == VK::Boolean && p.kind != PK::GeneralList;
                std::string acc = (isBool ? "is" : "get") + p.accessor;
                if (!p.list) acc += "/set" + p.accessor;
                std::string occ = p.list       ? "list"
                                  : p.plain()  ? "required(plain)"
                                  : p.required ? "required"
                                               : "optional";
                m << "  " << r->path(".") << "\t" << p.name << "\t" << pkName(p.kind) << "\t" << type << "\t"
                  << (p.local.empty() ? "-" : p.local) << "\t" << (p.ns.empty() ? "-" : unbase(p.ns)) << "\t" << occ
                  << "\t" << acc;
                if (!p.constraintKind.empty()) m << "\t" << p.constraintKind << "=" << p.constraint;
                m << "\n";
            }
        }
        std::vector<const Enum*> enums(pkg.enums.begin(), pkg.enums.end());
        std::sort(enums.begin(), enums.end(), [](auto* a, auto* b) { return a->cls < b->cls; });
        for (const Enum* e : enums) {
            m << "enum " << e->cls << " type={" << unbase(pkg.ns) << "}" << e->xmlName << " count=" << e->values.size()
              << "\n";
            for (std::size_t i = 0; i < e->values.size(); ++i) m << "  " << e->names[i] << "\t" << e->values[i] << "\n";
        }
        m << "factory ObjectFactory\n";
        for (const auto& d : pkg.decls) {
            std::string type = d->vk == VK::Record ? d->rec->pkg->name + "." + d->rec->path(".")
                               : d->vk == VK::Enum ? "Enum:" + d->en->pkg->name + "." + d->en->cls
                                                   : vkName(d->vk);
            m << "  " << d->creator << "\t{" << unbase(d->ns) << "}" << d->local << "\t" << type << "\t"
              << (d->scope ? "scope=" + d->scope->path(".") : "global") << "\t" << d->constant;
            if (!d->constraintKind.empty()) m << "\t" << d->constraintKind << "=" << d->constraint;
            m << "\n";
        }
        return m.str();
    }

private:
    std::map<std::string, std::string> bases_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: mirt-xsdbind CONFIG STAGE_DIR OUT_DIR [KEY=VALUE ...]\n";
        return 2;
    }
    try {
        fs::path config = argv[1], stage = argv[2], out = argv[3];
        std::map<std::string, std::string> bases;
        for (int i = 4; i < argc; ++i) {
            std::string kv = argv[i];
            auto eq = kv.find('=');
            if (eq == std::string::npos) fail("bad KEY=VALUE: " + kv);
            bases[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        std::vector<std::pair<std::string, std::string>> declared;  // package name, resource
        Overrides ov;
        std::istringstream cfg(readFile(config));
        std::string line;
        while (std::getline(cfg, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream ls(line);
            std::string what;
            ls >> what;
            if (what == "package") {
                std::string name, resource;
                ls >> name >> resource;
                declared.emplace_back(name, resource);
                ov.declared.push_back(name);
            } else if (what == "class") {
                std::string pkg, path, cls;
                ls >> pkg >> path >> cls;
                ov.className[pkg + "|" + path] = cls;
            } else if (what == "nest") {
                std::array<std::string, 3> n;
                ls >> n[0] >> n[1] >> n[2];
                ov.nest.push_back(n);
            } else if (what == "enum-as-text") {
                std::string ns, type;
                ls >> ns >> type;
                for (const auto& [k, v] : bases) {
                    std::string key = "@" + k + "@";
                    if (ns.rfind(key, 0) == 0) ns = v + ns.substr(key.size());
                }
                ov.enumAsText.insert(ns + "|" + type);
            } else {
                fail("unknown line in " + config.string() + ": " + line);
            }
        }
        // Two variants of a format may share a namespace (2024-01-01 AF-VGN and AF-2). One grammar
        // holds one schema per namespace, so the schemas are bound in layers: layer k holds every
        // schema of a namespace of its own and the k-th schema of each shared namespace; the
        // schemas of their own namespace are written out with layer 0.
        std::vector<std::string> nsOf;
        std::vector<std::size_t> layerOf;
        std::map<std::string, std::size_t> seen;
        for (const auto& [name, resource] : declared) {
            nsOf.push_back(targetNamespaceOf(readFile(fs::weakly_canonical(stage / resource))));
            layerOf.push_back(seen[nsOf.back()]++);
        }
        std::size_t layers = 1;
        for (std::size_t l : layerOf) layers = std::max(layers, l + 1);

        XMLPlatformUtils::Initialize();
        for (std::size_t layer = 0; layer < layers; ++layer) {
            std::vector<std::unique_ptr<Package>> pkgs;
            std::set<const Package*> written;
            for (std::size_t i = 0; i < declared.size(); ++i) {
                const bool shared = seen[nsOf[i]] > 1;
                if (shared && layerOf[i] != layer) continue;
                auto p = std::make_unique<Package>();
                p->name = declared[i].first;
                p->resource = declared[i].second;
                if (shared || layer == 0) written.insert(p.get());
                pkgs.push_back(std::move(p));
            }
            std::map<std::string, fs::path> byNs;
            std::map<Package*, fs::path> fileOf;
            for (auto& p : pkgs) {
                fs::path f = fs::weakly_canonical(stage / p->resource);
                p->ns = targetNamespaceOf(readFile(f));
                byNs[p->ns] = f;
                fileOf[p.get()] = f;
            }
            auto pool = std::make_unique<XMLGrammarPoolImpl>(XMLPlatformUtils::fgMemoryManager);
            std::unique_ptr<SAX2XMLReader> reader(
                XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager, pool.get()));
            reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
            reader->setFeature(XMLUni::fgXercesSchema, true);
            reader->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
            reader->setFeature(XMLUni::fgXercesHandleMultipleImports, true);
            reader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, true);
            reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
            StageResolver resolver(stage, byNs);
            ThrowingErrors errors;
            static_cast<SAX2XMLReaderImpl*>(reader.get())->setXMLEntityResolver(&resolver);
            reader->setErrorHandler(&errors);
            for (auto& p : pkgs) {
                std::string f = fileOf[p.get()].string();
                XMLCh* x = XMLString::transcode(f.c_str());
                LocalFileInputSource src(x);
                XMLString::release(&x);
                if (!reader->loadGrammar(src, Grammar::SchemaGrammarType, true)) fail("cannot load " + f);
            }
            bool changed = false;
            XSModel* model = pool->getXSModel(changed);
            Builder b(model, pkgs, ov);
            b.setFiles(fileOf);
            b.build();
            Emitter e(bases);
            for (auto& p : pkgs) {
                if (!written.count(p.get())) continue;
                std::string rel = p->name;
                std::replace(rel.begin(), rel.end(), '.', '/');
                writeIfChanged(out / (p->headerPath()), e.header(*p));
                writeIfChanged(out / ("xsdgen/" + rel + ".cpp"), e.source(*p));
                writeIfChanged(out / "manifest" / (p->name + ".txt"), e.manifest(*p));
            }
            reader.reset();
        }
        XMLPlatformUtils::Terminate();
    } catch (const std::exception& ex) {
        std::cerr << "mirt-xsdbind: " << ex.what() << "\n";
        return 1;
    }
    return 0;
}
