/*
 * Appends indented XML to a string while a stack of open elements tracks the nesting. A start tag
 * stays open after startElement so that declarations and attributes can follow, and the first
 * text, child or end closes it. Stack entries record whether the element has text or children,
 * because a mix is refused: indentation would add white space to the text. Names are written
 * unescaped, so callers must pass valid ones.
 */
#include "upp/process/engine/service/xml/XmlStreamWriter.h"

#include <stdexcept>

namespace upp::process::engine::service::xml {

namespace {

void requireOpenStartTag(bool open, const char* what) {
    if (!open) throw std::logic_error(std::string("XmlStreamWriter: ") + what + " outside a start tag");
}

}  // namespace

void XmlStreamWriter::appendEscapedText(std::string& out, std::string_view value) {
    // the runs between the characters to escape go in whole
    std::size_t run = 0;
    // For "a<b" the loop stops at index 1, appends "a" and "&lt;" and sets run to 2; the append
    // after the loop adds "b".
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A raw carriage return would be read back as a line feed by an XML parser, so it goes out
        // as a character reference.
        const std::string_view escaped = c == '&'    ? "&amp;"
                                         : c == '<'  ? "&lt;"
                                         : c == '>'  ? "&gt;"
                                         : c == '\r' ? "&#13;"
                                                     : "";
        if (escaped.empty()) continue;
        out.append(value.data() + run, i - run);
        out += escaped;
        run = i + 1;
    }
    out.append(value.data() + run, value.size() - run);
}

// Quotes are escaped because values stand in double quotes, and line feeds because an XML parser
// would turn raw ones into spaces. Element text keeps both as they are.
void XmlStreamWriter::appendEscapedAttribute(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\r': out += "&#13;"; break;
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
}

void XmlStreamWriter::closeStartTag() {
    if (startTagOpen_) {
        out_ += '>';
        startTagOpen_ = false;
    }
}

void XmlStreamWriter::startElement(std::string_view qualifiedName) {
    if (!stack_.empty()) {
        Open& parent = stack_.back();
        if (parent.hasText) throw std::logic_error("XmlStreamWriter: child element after text");
        parent.hasChildren = true;
    }
    closeStartTag();
    out_ += '\n';
    // The depth is taken before the push, so the root gets 0 spaces, its child 4 and a grandchild
    // 8.
    out_.append(stack_.size() * 4, ' ');
    out_ += '<';
    out_ += qualifiedName;
    stack_.push_back(Open{std::string(qualifiedName)});
    startTagOpen_ = true;
}

void XmlStreamWriter::namespaceDeclaration(std::string_view prefix, std::string_view uri) {
    requireOpenStartTag(startTagOpen_, "namespace declaration");
    out_ += prefix.empty() ? " xmlns" : " xmlns:";
    out_ += prefix;
    out_ += "=\"";
    appendEscapedAttribute(out_, uri);
    out_ += '"';
}

void XmlStreamWriter::attribute(std::string_view name, std::string_view value) {
    requireOpenStartTag(startTagOpen_, "attribute");
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendEscapedAttribute(out_, value);
    out_ += '"';
}

// Repeated calls in one element join up. An empty value still closes the start tag, which leads to
// a separate end tag instead of a self-closed one.
void XmlStreamWriter::text(std::string_view value) {
    if (stack_.empty()) throw std::logic_error("XmlStreamWriter: text outside an element");
    Open& current = stack_.back();
    if (current.hasChildren) throw std::logic_error("XmlStreamWriter: text after a child element");
    closeStartTag();
    current.hasText = true;
    // A long text gets the room of the whole protocol as it would double into, before it goes in:
    // the protocol is not copied again with that text in it (room not written takes no memory).
    if (constexpr std::size_t kLong = 1 << 20; value.size() >= kLong && out_.capacity() - out_.size() < value.size())
        out_.reserve(2 * (out_.size() + value.size()));
    appendEscapedText(out_, value);
}

void XmlStreamWriter::endElement() {
    if (stack_.empty()) throw std::logic_error("XmlStreamWriter: no open element");
    // Moved out first, because pop_back destroys the entry and its name is needed for the end tag.
    Open current = std::move(stack_.back());
    stack_.pop_back();
    // A start tag still open here has had no text or child, so the element is self-closed.
    if (startTagOpen_) {
        out_ += "/>";
        startTagOpen_ = false;
        return;
    }
    // The entry is already popped, so the stack size is the element's own depth and the end tag
    // lines up with its start tag. After text nothing is inserted, which keeps the value
    // unchanged.
    if (current.hasChildren) {
        out_ += '\n';
        out_.append(stack_.size() * 4, ' ');
    }
    out_ += "</";
    out_ += current.name;
    out_ += '>';
}

// Closes what is still open, innermost first; with nothing open only the line break is added.
void XmlStreamWriter::endDocument() {
    while (!stack_.empty()) endElement();
    out_ += '\n';
}

}  // namespace upp::process::engine::service::xml
