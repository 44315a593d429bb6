#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirt::protocol {

// Streaming writer of the protocol's byte layout: no declaration, every start tag on a new
// line indented by four spaces per level, text elements on one line, "<x/>" for an element
// with neither text nor children, LF line ends, one LF after the root.
class XmlStreamWriter {
public:
    explicit XmlStreamWriter(std::string& out) : out_(out) {}

    // Opens an element; the qualified name is written as given ("УПП:Файл" or "ЭДКДЛ").
    void startElement(std::string_view qualifiedName);
    // Only while the start tag is open. An empty prefix declares the default namespace.
    void namespaceDeclaration(std::string_view prefix, std::string_view uri);
    // Only while the start tag is open.
    void attribute(std::string_view name, std::string_view value);
    // Text content of the current element; an empty text still gives "<x></x>".
    void text(std::string_view value);
    void endElement();
    // Closes what is open and ends the document with a line feed.
    void endDocument();

    // Elements written once and copied. childStart: the place in the output where the next child
    // of the open element begins (its start tag closed); the bytes from there to the end of that
    // child (since) are what writtenElement takes, as startElement to endElement would write them,
    // for a child at the same depth (elements open).
    std::size_t depth() const { return stack_.size(); }
    std::size_t childStart();
    std::string_view since(std::size_t at) const { return std::string_view(out_).substr(at); }
    void writtenElement(std::string_view bytes);

    // The two escaping rules of the protocol. Both write a character that XML 1.0 does not allow,
    // and each byte that is no UTF-8, as U+FFFD; an attribute value keeps a tab as "&#9;".
    static void appendEscapedText(std::string& out, std::string_view value);
    static void appendEscapedAttribute(std::string& out, std::string_view value);

private:
    struct Open {
        std::size_t nameAt = 0;  // where its name begins in names_
        bool hasChildren = false;
        bool hasText = false;
    };

    void closeStartTag();

    std::string& out_;
    std::vector<Open> stack_;
    std::string names_;  // the names of the open elements, one after another
    bool startTagOpen_ = false;
};

}  // namespace mirt::protocol
