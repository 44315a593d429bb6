#include "protocol/XmlStreamWriter.h"

#include "values/Utf16.h"

#include <array>
#include <stdexcept>

namespace mirt::protocol {

namespace {

void requireOpenStartTag(bool open, const char* what) {
    if (!open) throw std::logic_error(std::string("XmlStreamWriter: ") + what + " outside a start tag");
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The ASCII characters that an escaping rule writes as they are: all but the control
// characters and those `escape` changes. Every byte from 0x80 needs a look.
template <class Escape>
constexpr std::array<bool, 256> asTheyAre(Escape escape) {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = escape(static_cast<char>(c)) == nullptr;
    for (const char c : {'\t', '\n', '\r'}) plain[static_cast<unsigned char>(c)] = escape(c) == nullptr;
    return plain;
}

// Appends the text with the markup escapes `escape` gives for an ASCII character (null: the
// character as it is); the runs between the characters it changes go in whole. A character XML
// 1.0 forbids (a control character other than tab, line feed and carriage return, U+FFFE,
// U+FFFF) becomes U+FFFD, as does each byte that is no UTF-8.
template <class Escape>
void appendEscaped(std::string& out, std::string_view value, Escape escape, const std::array<bool, 256>& plain) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    const std::size_t size = value.size();
    std::size_t run = 0;
    auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        out.append(value.data() + run, at - run);
        out += by;
        run = at + length;
    };
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = bytes[i];
        if (plain[c]) {
            ++i;
            continue;
        }
        if (c < 0x80) {
            const char* escaped = escape(static_cast<char>(c));
            replace(i, 1, escaped ? std::string_view(escaped) : kReplacement);
            ++i;
            continue;
        }
        // two-byte characters (Cyrillic above all) are never replaced: checked here, not decoded
        if (c >= 0xC2 && c < 0xE0 && i + 1 < size && (bytes[i + 1] & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const auto [codePoint, length] = values::decodeUtf8(value.substr(i));
        if (length == 0 || codePoint == 0xFFFE || codePoint == 0xFFFF) {
            const std::size_t skipped = length == 0 ? 1 : length;
            replace(i, skipped, kReplacement);
            i += skipped;
        } else {
            i += length;
        }
    }
    out.append(value.data() + run, size - run);
}

constexpr const char* textEscape(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        default:
            return nullptr;
    }
}

// a tab, line feed or carriage return as a reference: a parser reads it back instead of a space
constexpr const char* attributeEscape(char c) {
    switch (c) {
        case '"':
            return "&quot;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        default:
            return textEscape(c);
    }
}

constexpr auto kTextAsItIs = asTheyAre(textEscape);
constexpr auto kAttributeAsItIs = asTheyAre(attributeEscape);

}  // namespace

void XmlStreamWriter::appendEscapedText(std::string& out, std::string_view value) {
    appendEscaped(out, value, textEscape, kTextAsItIs);
}

void XmlStreamWriter::appendEscapedAttribute(std::string& out, std::string_view value) {
    appendEscaped(out, value, attributeEscape, kAttributeAsItIs);
}

void XmlStreamWriter::closeStartTag() {
    if (startTagOpen_) {
        out_ += '>';
        startTagOpen_ = false;
    }
}

std::size_t XmlStreamWriter::childStart() {
    if (!stack_.empty()) {
        Open& parent = stack_.back();
        if (parent.hasText) throw std::logic_error("XmlStreamWriter: child element after text");
        parent.hasChildren = true;
    }
    closeStartTag();
    return out_.size();
}

void XmlStreamWriter::writtenElement(std::string_view bytes) {
    childStart();
    // room for what follows too, a part of the element's size, so that the output is not copied
    // again as it grows (room not written takes no memory)
    if (const std::size_t room = out_.size() + bytes.size() + bytes.size() / 4; out_.capacity() < room)
        out_.reserve(room);
    out_ += bytes;
}

void XmlStreamWriter::startElement(std::string_view qualifiedName) {
    childStart();
    out_ += '\n';
    out_.append(stack_.size() * 4, ' ');
    out_ += '<';
    out_ += qualifiedName;
    stack_.push_back(Open{.nameAt = names_.size()});
    names_ += qualifiedName;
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
    const Open current = stack_.back();
    stack_.pop_back();
    if (startTagOpen_) {
        out_ += "/>";
        startTagOpen_ = false;
    } else {
        if (current.hasChildren) {
            out_ += '\n';
            out_.append(stack_.size() * 4, ' ');
        }
        out_ += "</";
        out_.append(names_, current.nameAt);
        out_ += '>';
    }
    names_.resize(current.nameAt);
}

void XmlStreamWriter::endDocument() {
    while (!stack_.empty()) endElement();
    out_ += '\n';
}

}  // namespace mirt::protocol
