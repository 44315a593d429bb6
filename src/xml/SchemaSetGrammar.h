#pragma once

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirt::xml {

// The grammar pool of one schema set, made after mirt::xml::startXerces (as the functions below
// make it). Locking it makes no schema component model (XSModel):
// nothing here reads one (no parse has a PSVI handler), and building it for every set costs
// start-up time and memory.
class SchemaGrammarPool final : public xercesc::XMLGrammarPoolImpl {
public:
    SchemaGrammarPool();

private:
    void createXSModel() override {}
};

// The bytes of a schema resource by its name; the bytes must outlive the pool made from them.
using SchemaResourceLookup = std::function<std::optional<std::string_view>(std::string_view)>;

// Compiles the resources of the list, in list order, into one pool, not locked yet. Each source
// gets its resource name as system id, so relative schema locations resolve beside it; a location
// resolves only to another resource under "schema/xsd/", anything else fails. A missing resource,
// a compile error and a compile warning fail with std::runtime_error.
std::unique_ptr<SchemaGrammarPool> compileSchemaSet(std::span<const std::string_view> resourceNames,
                                                    const SchemaResourceLookup& lookup);

// The compiled form of a pool that is not locked (a locked pool's form cannot be restored into a
// fresh pool): a header of our own (magic, the Xerces version and grammar serialization level it
// was written with, the payload's length and digest, values::damageDigest), then Xerces'
// serialized grammars.
std::string serializeSchemaSet(SchemaGrammarPool& pool);

// The pool of a compiled form, not locked yet. Throws std::runtime_error when the header does not
// match this Xerces or the payload is damaged, and what Xerces throws when it cannot read it.
std::unique_ptr<SchemaGrammarPool> restoreSchemaSet(std::string_view compiled);

}  // namespace mirt::xml
