#pragma once

#include "xml/LongTexts.h"

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {

// While it lives, the parses of `document` that take it as UTF-16 (ReportInputSource, below) tell
// it how far they have read; `parses` of them are counted on. Once all of those have read past a
// further stretch of some megabytes, `passed` is told the offset before which none of them reads
// again: what lies there may go. It is told nothing before all of them have begun.
class ReadProgress {
public:
    ReadProgress(std::string_view document, std::size_t parses, std::function<void(std::size_t offset)> passed);
    ~ReadProgress();
    ReadProgress(const ReadProgress&) = delete;
    ReadProgress& operator=(const ReadProgress&) = delete;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// A parser's input over a document in memory, read in place (the document outlives the parse).
// A document the gate lets through (readingOf) reaches the parser already as UTF-16, converted
// here a buffer at a time, the encoding forced: the parser sees the same characters it would
// decode itself, at less cost, whatever the document declares of its encoding, and long comments
// and CDATA sections edited (InputEdits). A document the gate refuses reaches no parser: its
// parse fails at once with the gate's reason (a SAXException).
class ReportInputSource final : public xercesc::InputSource {
public:
    ReportInputSource(std::string_view document, const XMLCh* systemId);

    xercesc::BinInputStream* makeStream() const override;

    // Why the gate refuses the document; nothing where it lets it through.
    const std::optional<std::string>& refusal() const { return refusal_; }
    // The markup syntax of the document's version, where the gate lets it through.
    const MarkupSyntax& syntax() const { return syntax_; }
    // The document past its byte order mark.
    std::string_view text() const { return document_.substr(text_); }
    // The first markup of the text past its prolog (MarkupReading), where the gate lets it through.
    const std::optional<Markup>& pastProlog() const { return pastProlog_; }

    // How the text the parser gets differs from the document's; null where it does not. A parse
    // of the source tells its handlers the document's positions only through DocumentPositions.
    const InputEdits* edits() const { return edits_.get(); }

private:
    std::string_view document_;
    std::size_t text_ = 0;  // past the byte order mark
    MarkupSyntax syntax_;
    std::optional<Markup> pastProlog_;
    std::optional<std::string> refusal_;
    std::shared_ptr<const InputEdits> edits_;
};

// Passes every content and error event of a parse of an edited source on to the handlers given,
// with the line and column of the locator and of the errors those of the document; an error
// inside text read between the pieces of a CDATA section is the pieces' own and goes nowhere.
class DocumentPositions final : public xercesc::DefaultHandler, private xercesc::Locator {
public:
    DocumentPositions(const InputEdits& edits, xercesc::ContentHandler* content, xercesc::ErrorHandler* errors)
        : edits_(edits), content_(content), errors_(errors) {}

    void setDocumentLocator(const xercesc::Locator* locator) override;
    void startDocument() override;
    void endDocument() override;
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname) override;
    void characters(const XMLCh* chars, XMLSize_t length) override;
    void ignorableWhitespace(const XMLCh* chars, XMLSize_t length) override;
    void processingInstruction(const XMLCh* target, const XMLCh* data) override;
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void skippedEntity(const XMLCh* name) override;
    void warning(const xercesc::SAXParseException& e) override;
    void error(const xercesc::SAXParseException& e) override;
    void fatalError(const xercesc::SAXParseException& e) override;
    void resetErrors() override;

private:
    // the locator the content handler is given
    const XMLCh* getPublicId() const override;
    const XMLCh* getSystemId() const override;
    XMLFileLoc getLineNumber() const override;
    XMLFileLoc getColumnNumber() const override;

    // `e` at the document's line and column
    xercesc::SAXParseException inDocument(const xercesc::SAXParseException& e) const;

    const InputEdits& edits_;
    xercesc::ContentHandler* content_;
    xercesc::ErrorHandler* errors_;
    const xercesc::Locator* locator_ = nullptr;
};

// One parse of a report by `reader`, set up as every parse of a report is: `prepare` is given the
// input (ReportInputSource, named `name`) before the reader gets the input's safety
// (applyInputSafety) for its scanner, which it may choose there; the places the parse tells reach
// `content` and `errors` (null: none) as the document's (DocumentPositions). The reader keeps
// nothing of the parse's own as it returns (its bounds' state, the handlers that tell the
// document's places): it is left with `content` and `errors`. Whatever the parse throws goes on.
void parseAsReport(xercesc::SAX2XMLReaderImpl& reader, std::string_view document, const XMLCh* name,
                   xercesc::ContentHandler* content, xercesc::ErrorHandler* errors,
                   const std::function<void(const ReportInputSource&)>& prepare = {});

// How many parses of a report's bytes (parseAsReport) this process has begun: what the looks at a
// root that need no parser spare, counted for the tests.
std::size_t reportParsesBegun();

}  // namespace mirt::xml
