#pragma once

// Generic binder: fills generated schema records from XML through their binding
// tables (SAX2, namespace-aware, not validating, no external entities). Elements
// are matched by namespace and local name; unknown elements are skipped with
// their subtrees. An absent element stays absent; a present element with empty content (or
// blank content, where its type collapses white space) reads as its declaration's fixed or
// default value, the value the schema check saw.
//
//   auto root = mirt::xml::bindDocument<EDKDL>(xml, {.leaveOut = {{ns, "ЗЛ"}, {ns, "ДСВ"}}});
//
// Repeated blocks are bound by the readers' own passes over RecordBinder.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

#include "values/Utf16.h"
#include "xml/Schema.h"
#include "xml/TextValues.h"

XERCES_CPP_NAMESPACE_BEGIN
class Attributes;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {
class ReportPass;
}  // namespace mirt::xml

namespace mirt::xml {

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

// The same binding as one pass of a shared parse (mirt::xml::parseReport); `record` outlives
// the pass. It ends in the BindError bindDocument would throw.
std::unique_ptr<xml::ReportPass> documentPass(const ClassInfo& cls, void* record, const BindOptions& options = {});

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
    bool active() const { return active_; }
    // Whether the binder passes over what comes now: the element that started last, with its
    // subtree, is left out, unknown, or inside a simple value.
    bool skipping() const { return skipping_; }
    // Whether characters() now keeps the text it is given.
    bool readsText() const { return readsText_; }

private:
    struct State;
    struct Synced;
    void sync();  // the answers above, after each event

    std::unique_ptr<State> state_;
    bool active_ = false;
    bool skipping_ = false;
    bool readsText_ = false;
};

// The binder's texts as UTF-8: an unpaired surrogate keeps its own three bytes.
inline std::string toUtf8(std::u16string_view text) { return values::utf16ToUtf8(text, values::LoneSurrogate::Keep); }

}  // namespace mirt::xml
