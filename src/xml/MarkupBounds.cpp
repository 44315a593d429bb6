#include "xml/MarkupBounds.h"

#include "values/KeyedHash.h"
#include "xml/XmlInputSafety.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace mirt::xml {

namespace {

constexpr auto npos = std::string_view::npos;

// The bytes of the processing instruction's text from `from` to its "?>", or to the text's end.
std::size_t instructionBytes(std::string_view text, std::size_t from) {
    const std::size_t end = past(text, from, "?>");
    return (end == npos ? text.size() : end - 2) - from;
}

// The exact look behind tagBoundsRefusal: every markup of the text read to its end.
class ExactBounds {
public:
    // `text` of a document of `documentBytes` bytes
    ExactBounds(std::string_view text, const MarkupSyntax& syntax, std::size_t documentBytes)
        : text_(text),
          syntax_(syntax),
          maxNames_(namespaceNamesBound(documentBytes)),
          maxPrefixes_(namespacePrefixesBound(documentBytes)),
          maxBytes_(namespaceBytesBound(documentBytes)) {}

    std::optional<std::string> refusal() {
        MarkupWalk walk(text_, syntax_);
        while (const auto markup = walk.next()) {
            if (auto refusal = referencesRefusal(walk.textFrom(), markup->at)) return refusal;
            switch (markup->kind) {
                case MarkupKind::Comment:
                case MarkupKind::CData:
                    break;
                case MarkupKind::Instruction:
                    if (auto refusal = instructionRefusal(markup->body)) return refusal;
                    break;
                case MarkupKind::Declaration:
                    // no parse reads past it
                    break;
                case MarkupKind::EndTag: {
                    Tag tag(*this);
                    const TagEnd end = readTag(text_, markup->body, syntax_, tag);
                    if (tag.refused) return tag.refused;
                    if (depth_ > 0) --depth_;
                    if (!declaring_.empty() && declaring_.back().depth > depth_) {
                        inScope_ -= declaring_.back().declared;
                        declaring_.pop_back();
                    }
                    walk.goOnAt(end.end);
                    break;
                }
                case MarkupKind::StartTag: {
                    Tag tag(*this);
                    const TagEnd end = readTag(text_, markup->body, syntax_, tag);
                    if (tag.refused) return tag.refused;
                    // as the parse counts them: once the element's attributes are all read
                    if (inScope_ + tag.declared > kMaxNamespaceDeclarations) return tooManyDeclarations();
                    if (!end.empty) {
                        ++depth_;
                        if (tag.declared != 0) {
                            declaring_.push_back({depth_, tag.declared});
                            inScope_ += tag.declared;
                        }
                    }
                    walk.goOnAt(end.end);
                    break;
                }
            }
        }
        if (walk.textFrom() != npos) return referencesRefusal(walk.textFrom(), text_.size());
        return std::nullopt;
    }

private:
    // The parts of one tag, refused for past the bounds.
    struct Tag : TagParts {
        explicit Tag(ExactBounds& bounds) : bounds(bounds) {}

        bool name(std::size_t from, std::size_t to) {
            if (to - from > kMaxNameBytes) refused = tooLongName();
            return !refused;
        }
        bool equals(std::size_t, std::string_view attribute) {
            if (++attributes > kMaxElementAttributes) refused = tooManyAttributes();
            declares = declaresNamespace(attribute);
            if (!refused && declares) {
                ++declared;
                if (bounds.prefixes_.insert(attribute).second) {
                    if (bounds.prefixes_.size() > bounds.maxPrefixes_)
                        refused = tooManyNamespacePrefixes(bounds.maxPrefixes_);
                    else if ((bounds.namesBytes_ += attribute.size()) > bounds.maxBytes_)
                        refused = tooMuchNamespaceText(bounds.maxBytes_);
                }
            }
            return !refused;
        }
        // as the parser reads a value: after its '=', to its closing quote
        bool quoted(std::size_t from, std::size_t to, bool value) {
            if (!value) return true;
            if (to - from > kMaxAttributeValueBytes) {
                refused = tooLongValue();
            } else if (declares && bounds.names_.insert(bounds.text_.substr(from, to - from)).second) {
                if (bounds.names_.size() > bounds.maxNames_)
                    refused = tooManyNamespaceNames(bounds.maxNames_);
                else if ((bounds.namesBytes_ += to - from) > bounds.maxBytes_)
                    refused = tooMuchNamespaceText(bounds.maxBytes_);
            }
            return !refused;
        }

        ExactBounds& bounds;
        std::size_t attributes = 0, declared = 0;
        bool declares = false;  // the name before the last '=' declares a namespace
        std::optional<std::string> refused;
    };

    // What the references of the text [from, to) between markup are refused for: a name past the
    // bound.
    std::optional<std::string> referencesRefusal(std::size_t from, std::size_t to) const {
        const std::string_view text = text_.substr(0, to);
        for (std::size_t at = text.find('&', from); at != npos; at = text.find('&', at)) {
            const std::size_t end = syntax_.pastName(text, ++at);
            if (end - at > kMaxNameBytes) return tooLongName();
            at = end;
        }
        return std::nullopt;
    }

    // What the processing instruction whose "<?" ends before `from` is refused for: a target or a
    // text after it past the bounds (one without its "?>" runs to the text's end).
    std::optional<std::string> instructionRefusal(std::size_t from) const {
        const std::size_t target = syntax_.pastName(text_, from);
        if (target - from > kMaxNameBytes) return tooLongName();
        if (instructionBytes(text_, target) > kMaxInstructionBytes) return tooLongInstruction();
        return std::nullopt;
    }

    std::string_view text_;
    MarkupSyntax syntax_;
    std::size_t maxNames_, maxPrefixes_, maxBytes_;  // of namespaces, for the document's size
    // the open elements that declare a namespace: their depth and their declarations, innermost
    // last; no more of them than declarations in scope
    struct Declaring {
        std::size_t depth, declared;
    };
    std::vector<Declaring> declaring_;
    std::size_t depth_ = 0, inScope_ = 0;
    // the namespace names declared, as spelt between their quotes, and the names that declare them
    std::unordered_set<std::string_view, values::KeyedHash, std::equal_to<>> names_, prefixes_;
    std::size_t namesBytes_ = 0;  // of both
};

}  // namespace

bool mayExceedTagBounds(std::string_view text, std::size_t attributes, std::size_t declarations,
                        const MarkupSyntax& syntax) {
    std::size_t run = 0;       // '=' since the last '<'
    std::size_t declared = 0;  // '=' after a name that declares a namespace
    std::size_t from = 0;      // past the last '=' counted
    for (std::size_t eq = text.find('='); eq != npos; eq = text.find('=', eq + 1)) {
        const std::string_view before = text.substr(from, eq - from);
        if (before.find('<') != npos) run = 0;
        if (++run > attributes) return true;
        if (declaresNamespace(syntax.nameAtEnd(before)) && ++declared > declarations) return true;
        from = eq + 1;
    }
    return false;
}

bool mayHoldLongAttributeValue(std::string_view text, std::size_t bytes, const MarkupSyntax& syntax) {
    // the next quote of each kind at or after where it was last looked for: each is looked for
    // once past every quote, so that the whole look costs one pass over the text
    std::size_t nextDouble = 0, nextSingle = 0;
    auto nextQuote = [&](char quote, std::size_t from) {
        std::size_t& next = quote == '"' ? nextDouble : nextSingle;
        if (next != npos && next < from) next = text.find(quote, from);
        return next;
    };
    for (std::size_t eq = text.find('='); eq != npos; eq = text.find('=', eq + 1)) {
        const std::size_t open = syntax.pastSpace(text, eq + 1);
        if (open >= text.size()) break;
        const char quote = text[open];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t close = nextQuote(quote, open + 1);
        if ((close == npos ? text.size() : close) - open - 1 > bytes) return true;
    }
    return false;
}

bool mayHoldLongName(std::string_view text, std::size_t bytes, const MarkupSyntax& syntax) {
    const std::size_t step = std::max<std::size_t>(bytes, 1);
    for (std::size_t at = 0; at < text.size();) {
        if (!syntax.isNameByteAt(text, at)) {
            at += step;
            continue;
        }
        std::size_t from = at;
        while (from > 0 && syntax.isNameByteAt(text, from - 1)) --from;
        const std::size_t to = syntax.pastName(text, at);
        if (to - from > bytes) return true;
        at = (to / step + 1) * step;  // the first offset looked at past the run
    }
    return false;
}

bool mayHoldLongInstruction(std::string_view text, std::size_t bytes) {
    for (std::size_t at = text.find('?'); at != npos; at = text.find('?', at + 1)) {
        if (at == 0 || text[at - 1] != '<') continue;
        const Markup instruction = markupAt(text, at - 1);
        if (instructionBytes(text, instruction.body) > bytes) return true;
        const std::size_t end = pastMarkup(text, instruction, MarkupSyntax());
        if (end == npos) break;
        at = end - 1;
    }
    return false;
}

bool declaresManyPrefixes(std::string_view document) {
    const MarkupSyntax syntax = syntaxOf(document);
    std::unordered_set<std::string_view, values::KeyedHash, std::equal_to<>> prefixes;
    constexpr std::string_view declaring = "xmlns:";
    for (std::size_t at = document.find(declaring); at != npos; at = document.find(declaring, at + 1)) {
        const std::size_t from = at + declaring.size();
        if (prefixes.insert(document.substr(from, syntax.pastName(document, from) - from)).second &&
            prefixes.size() > kMaxPrefixesOfTwoParses)
            return true;
    }
    return false;
}

std::optional<std::string> tagBoundsRefusal(std::string_view document) {
    // more declarations in the document than these make mayExceedTagBounds look: as many of the
    // longest names and values stay within kMaxNamespaceBytes
    constexpr std::size_t declarations =
        std::min(kMaxNamespaceDeclarations, kMaxNamespaceBytes / (kMaxNameBytes + kMaxAttributeValueBytes));
    static_assert(kMaxNamespaceNames >= declarations && kMaxNamespacePrefixes >= declarations);
    // bytes that are no UTF-8 no parse reads (the gate of its input refuses them)
    const DocumentReading gate = readingOf(document, Utf8Check::Skipped);
    if (!gate.reading) return gate.refusal;
    const std::string_view text = document.substr(gate.reading->text);
    const MarkupSyntax& syntax = gate.reading->syntax;
    if (!mayExceedTagBounds(text, kMaxElementAttributes, declarations, syntax) &&
        !mayHoldLongAttributeValue(text, kMaxAttributeValueBytes, syntax) && !mayHoldLongName(text, kMaxNameBytes, syntax) &&
        !mayHoldLongInstruction(text, kMaxInstructionBytes))
        return std::nullopt;
    return ExactBounds(text, syntax, document.size()).refusal();
}

}  // namespace mirt::xml
