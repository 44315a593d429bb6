/*
 * Runs a SAX handler over a report and hands the sink a metadata record for each element whose
 * path is a key of the ElementPathTable. A stack of open elements carries what children inherit:
 * the table node to look up from, the repeated position and the id of the enclosing record. One
 * path string grows at each start tag and is cut back at the end tag. Records leave at the start
 * tag, so a parent's record precedes those of its descendants. A failure of the sink comes out
 * unchanged, while others are wrapped as the cause of an XmlDocumentUnmarshalException.
 */
#include "xml/metadata/ElementMetadataWalk.h"

#include "efs1/xml/engine/xml/ReportSax.h"
#include "xml/parse/XercesText.h"
#include "xml/parse/exception/XmlDocumentUnmarshalException.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace xml::metadata {

namespace {

using register_::dto::XmlElementMetadataDto;

// Thrown in place of the sink's own exception, so that walkElementMetadata can tell a consumer's
// failure from a document's.
struct SinkAborted {};

struct OpenElement {
    std::string name;
    std::vector<std::pair<std::string, std::int32_t>> childCount;  // few distinct names per parent
    std::int32_t node;                                              // table node, kNoNode when outside
    std::int32_t position;                                          // innermost repeated item's ordinal
    std::size_t xPathLength;                                        // length of xPath up to this element
    std::optional<std::int64_t> recordId;                           // innermost open record (inherited)

    // Returns the child's ordinal, from 1, among siblings of its own name: children a, b, a get 1,
    // 1, 2.
    std::int32_t incrementChildCount(std::string_view child) {
        for (auto& [n, count] : childCount)
            if (n == child) return ++count;
        childCount.emplace_back(std::string(child), 1);
        return 1;
    }
};

class WalkHandler : public xercesc::DefaultHandler {
public:
    WalkHandler(const ElementPathTable& table, const std::function<void(XmlElementMetadataDto&&)>& sink)
        : table_(table), sink_(sink) {}

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const xercesc::Attributes&) override {
        std::string_view name = efs1::xml::engine::xml::localNameUtf8(localName, nameBuffer_);
        OpenElement entry;
        entry.name.assign(name);
        entry.position = 1;
        entry.node = ElementPathTable::kNoNode;
        std::int32_t ordinal = 0;
        bool repeated = false;
        if (stack_.empty()) {
            entry.node = table_.child(ElementPathTable::kNoNode, name);
        } else {
            OpenElement& parent = stack_.back();
            ordinal = parent.incrementChildCount(name);
            // An element that is not itself a repeated item keeps its parent's position, so a
            // plain child anywhere inside the third item reports 3.
            entry.position = parent.position;
            entry.recordId = parent.recordId;
            // The table reads kNoNode as the level above the root. Without this check, a child of
            // an unknown element could match a root's name and start a false path there.
            if (parent.node != ElementPathTable::kNoNode) entry.node = table_.child(parent.node, name);
            repeated = table_.isRepeatedItem(name, parent.name);
        }
        xPath_ += '/';
        xPath_ += name;
        if (repeated) {
            entry.position = ordinal;
            xPath_ += '[';
            xPath_ += std::to_string(ordinal);
            xPath_ += ']';
        }
        // Taken after any "[n]" is appended, so cutting back to this length keeps the element's
        // own index.
        entry.xPathLength = xPath_.size();
        if (table_.isKey(entry.node)) {
            XmlElementMetadataDto record;
            record.documentType = kEfs1DocumentType;
            record.idInDocument = ++id_;
            record.aggregateAttributeName = table_.attribute(entry.node);
            record.aggregatePosition = entry.position;
            record.xmlLine = locator_ ? static_cast<std::int64_t>(locator_->getLineNumber()) : -1;
            record.xmlName = common::text::InternedString(name);
            record.xPath = xPath_;
            // The inherited id has to be read before it is replaced by this record's own, which
            // the descendants then inherit.
            record.parentId = entry.recordId;
            entry.recordId = id_;
            try {
                sink_(std::move(record));
            } catch (...) {
                sinkFailure = std::current_exception();
                throw SinkAborted{};
            }
        }
        stack_.push_back(std::move(entry));
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        stack_.pop_back();
        // Back to the parent's path: "/a/b[2]/c" becomes "/a/b[2]" when c closes, and the path is
        // empty once the root closes.
        xPath_.resize(stack_.empty() ? 0 : stack_.back().xPathLength);
    }

    std::exception_ptr sinkFailure;

    void fatalError(const xercesc::SAXParseException& e) override {
        throw std::runtime_error("line " + std::to_string(e.getLineNumber()) + ", column " +
                                 std::to_string(e.getColumnNumber()) + ": " + ::xml::parse::toUtf8(e.getMessage()));
    }
    // Recoverable errors end the walk as fatal ones do.
    void error(const xercesc::SAXParseException& e) override { fatalError(e); }

private:
    const ElementPathTable& table_;
    const std::function<void(XmlElementMetadataDto&&)>& sink_;
    const xercesc::Locator* locator_ = nullptr;
    std::vector<OpenElement> stack_;
    std::string xPath_;
    std::string nameBuffer_;
    std::int64_t id_ = 0;
};

}  // namespace

void walkElementMetadata(std::string_view document, const ElementPathTable& table,
                         const std::function<void(XmlElementMetadataDto&&)>& sink) {
    WalkHandler handler(table, sink);
    try {
        efs1::xml::engine::xml::parseReport(document, handler);
    } catch (const SinkAborted&) {
        std::rethrow_exception(handler.sinkFailure);  // the consumer's own failure, unchanged
    } catch (...) {
        throw ::xml::parse::exception::XmlDocumentUnmarshalException("Ошибка чтения метаданных xml документа",
                                                          std::current_exception());
    }
}

}  // namespace xml::metadata
