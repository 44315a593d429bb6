#pragma once

// Generic binder: fills generated schema records from XML through their binding
// tables (SAX2, namespace-aware, not validating, no external entities). Elements
// are matched by namespace and local name; unknown elements are skipped with
// their subtrees. An absent element stays absent; a present element with empty content (or
// blank content, where its type collapses white space) reads as its declaration's fixed or
// default value, the value the schema check saw.
//
//   auto root = xsd::bind::bindDocument<EDKDL>(xml, {.leaveOut = {{ns, "ЗЛ"}, {ns, "ДСВ"}}});
//   xsd::bind::forEachBlock<EDKDL::EFS1::SZV::ZL>(xml, {{ns, "ЭДКДЛ"}, {ns, "ЕФС-1"}, {ns, "СЗВ"}, {ns, "ЗЛ"}},
//                                                [](EDKDL::EFS1::SZV::ZL& person) { ... });

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

#include "xsd/bind/Schema.h"
#include "xsd/bind/TextValues.h"

XERCES_CPP_NAMESPACE_BEGIN
class Attributes;
XERCES_CPP_NAMESPACE_END

namespace xml::parse {
class ReportPass;
}

namespace xsd::bind {

struct QName {
    std::string ns;
    std::string localName;
};

struct BindOptions {
    // Elements left out with their subtrees wherever they occur below the record.
    std::vector<QName> leaveOut;
};

// Binds a whole document; its root element must be the class's root element when
// the class has one. Throws BindError on malformed XML or unconvertible text.
void bindDocument(std::string_view xml, const ClassInfo& cls, void* record, const BindOptions& options = {});

template <class T>
T bindDocument(std::string_view xml, const BindOptions& options = {}) {
    T record{};
    bindDocument(xml, T::kClass, &record, options);
    return record;
}

// The same binding as one pass of a shared parse (xml::parse::parseReport); `record` outlives
// the pass. It ends in the BindError bindDocument would throw.
std::unique_ptr<xml::parse::ReportPass> documentPass(const ClassInfo& cls, void* record,
                                                     const BindOptions& options = {});

// A repeated block: the element path from the root element (included) and the
// class of the block's declared type.
struct BlockSpec {
    std::vector<QName> path;
    const ClassInfo* cls;
};

// Binds each occurrence of each block, in document order, into a fresh record
// passed to the callback (spec index, record); the record is destroyed after the
// call. Nothing outside the blocks is bound; a block met inside another block being
// bound belongs to that one and is not passed on by itself.
void bindBlocks(std::string_view xml, const std::vector<BlockSpec>& specs,
                const std::function<void(std::size_t, void*)>& onBlock);

template <class T, class F>
void forEachBlock(std::string_view xml, std::vector<QName> path, F&& onBlock) {
    bindBlocks(xml, {BlockSpec{std::move(path), &T::kClass}},
               [&](std::size_t, void* record) { onBlock(*static_cast<T*>(record)); });
}

// Event-level binder for callers with a SAX2 handler of their own: begin with the
// record of the element whose start event comes next, forward the events of that
// element; endElement returns true when the element has ended.
class RecordBinder {
public:
    RecordBinder();
    ~RecordBinder();
    RecordBinder(const RecordBinder&) = delete;
    RecordBinder& operator=(const RecordBinder&) = delete;

    void begin(const ClassInfo& cls, void* record, const BindOptions* options = nullptr);
    void startElement(const char16_t* uri, const char16_t* localName, const XERCES_CPP_NAMESPACE::Attributes& attrs);
    void characters(const char16_t* chars, std::size_t length);
    bool endElement();
    bool active() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string toUtf8(std::u16string_view text);

}  // namespace xsd::bind
