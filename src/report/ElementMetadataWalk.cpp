/*
 * Follows a report's SAX events and hands the sink one record for each element whose path is a key
 * of the table. A stack mirrors the open elements: each start looks up its node under the parent's
 * node, inherits the parent's innermost record and position, and replaces them when it is itself
 * recorded or repeated. Elements outside the table have their subtree skipped. The same handler
 * serves a parse of its own or one pass of a shared parse, and failure() sorts out afterwards
 * whose exception ended it.
 */
#include "report/ElementMetadataWalk.h"

#include "values/KeyedHash.h"
#include "xml/ReportPasses.h"
#include "xml/XercesText.h"
#include "xml/XmlDocumentUnmarshalException.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mirt::report {

namespace {

// Empty marker that unwinds the parser after the sink has thrown. The real exception waits in
// sinkFailure, so failure() can tell the consumer's error from the document's.
struct SinkAborted {};

// State of one open element. Entries are reused for later elements at the same depth, so
// startElement has to reset whatever an earlier element may have left.
struct OpenElement {
    std::int32_t node = ElementPathTable::kNoNode;                  // table node, kNoNode outside the table
    std::int32_t position = 1;                                      // innermost repeated item's ordinal
    std::size_t recordDepth = kNoRecord;                            // place of the innermost open record on the stack
    std::uint32_t recordId = 0;                                     // innermost open record (0: none)
    bool positioned = false;                                        // its step closes with "[position]"
    std::size_t childHint = 0;                                      // place of the child node found last
    std::vector<std::pair<std::int32_t, std::int32_t>> childCount;  // child node -> opened so far

    static constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

    // Returns the ordinal of the newly opened child, counted from 1 for each child node
    // separately. The scan is linear over the distinct repeated children seen so far under this
    // element.
    std::int32_t incrementChildCount(std::int32_t child) {
        for (auto& [n, count] : childCount)
            if (n == child) return ++count;
        childCount.emplace_back(child, 1);
        return 1;
    }
};

class WalkHandler final : public ::mirt::xml::ReportPass {
public:
    WalkHandler(const ElementPathTable& table, std::function<void(ElementPosition&&)> sink)
        : table_(table), sink_(std::move(sink)) {
        setReadsText(false);
    }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const xercesc::Attributes&) override {
        // The stack grows only when the document gets deeper than before. References into it are
        // taken after this line, because emplace_back may move the entries.
        if (depth_ == stack_.size()) stack_.emplace_back();
        OpenElement& entry = stack_[depth_];
        entry.childCount.clear();
        entry.childHint = 0;
        // Cleared before the early returns below: a stale node from a closed sibling would make
        // children of an unknown element look as if they were in the table.
        entry.node = ElementPathTable::kNoNode;
        OpenElement* parent = depth_ ? &stack_[depth_ - 1] : nullptr;
        const std::size_t at = depth_++;
        // every prefix of a key is a key: below an element outside the table nothing is recorded
        if (parent && parent->node == ElementPathTable::kNoNode) return skipSubtree();
        const std::int32_t node = table_.child(parent ? parent->node : ElementPathTable::kNoNode,
                                               std::u16string_view(localName), parent ? parent->childHint : rootHint_);
        if (node == ElementPathTable::kNoNode) return skipSubtree();
        const ElementPathTable::Node& n = table_.node(node);
        entry.node = node;
        // Inherited by default, so whatever lies inside the third repeated item carries position 3
        // until a deeper repeated item starts its own count.
        entry.position = parent ? parent->position : 1;
        entry.recordId = parent ? parent->recordId : 0;
        entry.recordDepth = parent ? parent->recordDepth : OpenElement::kNoRecord;
        entry.positioned = parent && n.repeated;
        // The count is kept in the parent's entry, so numbering starts again at 1 under each new
        // parent element. A root has no parent and is never counted.
        if (entry.positioned) entry.position = parent->incrementChildCount(node);
        // An unrecorded element keeps its place on the stack with the inherited record, so
        // longStep can still spell it out for a recorded descendant.
        if (!n.key) return;
        // One more increment at the maximum would wrap to 0, the value that means no record.
        if (id_ == std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many recorded elements");
        // the step from the parent record's path; longer only below elements the table leaves unrecorded
        const std::size_t stepFrom = entry.recordDepth == OpenElement::kNoRecord ? 0 : entry.recordDepth + 1;
        // made whole: a default step would be interned first
        ElementPosition record{
            .line = locator_ ? static_cast<std::int64_t>(locator_->getLineNumber()) : -1,
            .node = &n,
            .step = stepFrom == at ? n.step : longStep(stepFrom, at),
            .idInDocument = ++id_,
            .parentId = entry.recordId,
            .position = entry.position,
            .positionedStep = entry.positioned,
        };
        // Set only after the record is built, since its parentId and step depend on the enclosing
        // record. A recorded root gets id 1 and parentId 0; a recorded element directly below it
        // gets id 2 and parentId 1.
        entry.recordId = id_;
        entry.recordDepth = at;
        try {
            sink_(std::move(record));
        } catch (...) {
            sinkFailure = std::current_exception();
            throw SinkAborted{};
        }
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { --depth_; }

    std::exception_ptr sinkFailure;

    void fatalError(const xercesc::SAXParseException& e) override {
        throw std::runtime_error("line " + std::to_string(e.getLineNumber()) + ", column " +
                                 std::to_string(e.getColumnNumber()) + ": " + ::mirt::xml::toUtf8(e.getMessage()));
    }
    // Recoverable parser errors end the walk just as fatal ones do.
    void error(const xercesc::SAXParseException& e) override { fatalError(e); }

    // The consumer's own failure unchanged; a failure of the document as the walk's.
    std::exception_ptr failure(std::exception_ptr thrown) const override {
        try {
            std::rethrow_exception(thrown);
        } catch (const SinkAborted&) {
            return sinkFailure;
        } catch (...) {
            return std::make_exception_ptr(::mirt::xml::XmlDocumentUnmarshalException(
                "Ошибка чтения метаданных xml документа", std::current_exception()));
        }
    }

private:
    // The step of the open element at `at` over the unrecorded ones from `from` on, interned once per walk.
    values::InternedString longStep(std::size_t from, std::size_t at) {
        // The element's own index is left out, as the record carries it in position and
        // positionedStep; only the elements above it are indexed. With from 1 and at 3, where the
        // middle element is the third of its kind, the text is "/A/B[3]/C".
        std::string& text = stepText_;
        text.clear();
        for (std::size_t k = from; k <= at; ++k) {
            const OpenElement& e = stack_[k];
            text += '/';
            text += table_.node(e.node).name.view();
            if (e.positioned && k < at) {
                text += '[';
                text += std::to_string(e.position);
                text += ']';
            }
        }
        auto it = longSteps_.find(text);
        if (it == longSteps_.end()) it = longSteps_.emplace(std::string(text), values::InternedString(text)).first;
        return it->second;
    }

    const ElementPathTable& table_;
    std::function<void(ElementPosition&&)> sink_;
    std::unordered_map<std::string, values::InternedString, values::KeyedHash, std::equal_to<>> longSteps_;
    std::size_t rootHint_ = 0;
    const xercesc::Locator* locator_ = nullptr;
    std::vector<OpenElement> stack_;  // entries reused; the open ones are the first depth_
    std::size_t depth_ = 0;
    std::string stepText_;
    std::uint32_t id_ = 0;
};

}  // namespace

void walkElementMetadata(std::string_view document, const ElementPathTable& table,
                         const std::function<void(ElementPosition&&)>& sink) {
    // A single pass is given, so front() is its outcome; a null pointer means the walk ended
    // without failure.
    WalkHandler handler(table, sink);
    ::mirt::xml::ReportPass* const passes[] = {&handler};
    if (const std::exception_ptr failure = ::mirt::xml::parseReport(document, passes).front())
        std::rethrow_exception(failure);
}

std::unique_ptr<::mirt::xml::ReportPass> elementMetadataPass(const ElementPathTable& table,
                                                             std::function<void(ElementPosition&&)> sink) {
    // The pass keeps a reference to the table, which therefore has to outlive it; the sink is
    // moved in.
    return std::make_unique<WalkHandler>(table, std::move(sink));
}

}  // namespace mirt::report
