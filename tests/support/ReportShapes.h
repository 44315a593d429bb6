#pragma once

// Reports of 20 persons with one very long text where each shape puts it, or of very many persons,
// and the bound of a check's peak memory on each: the shapes of the peak tests (MemoryAtScale) and
// of bench/run's figure of them.

#include "gen-report/ReportGenerator.h"
#include "values/Utf16.h"
#include "xml/CompactIdContext.h"
#include "support/FreshPrefixes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::testing {

// Where the long text of a report goes.
enum class LongText {
    None,
    Name,
    NameInCdata,
    Comment,
    AttributeValue,
    // a comment and a CDATA section after an instruction that holds the opener of the other kind
    CommentAfterInstruction,
    NameInCdataAfterInstruction,
    CommentBeforeRoot,
    CommentInRootCutOff,  // the report ends before the root's end tag
    CommentInUnknownFormat,
    ElementName,
    AttributeName,
    Prefix,
    Reference,
    InstructionTarget,
    InstructionText,
    DocumentTypeLiteral,
    NamespaceNames,
    NamespacePrefixes,
    // the shapes before it, declared or read otherwise
    AttributeValueInUtf8Spelt,  // encoding="UTF8"
    PrefixInUtf8Spelt,
    CommentInUtf8Spelt,
    NameInCdataInUtf8Spelt,
    AttributeValueAfterALongDeclaration,  // one of more than 4,096 bytes
    AttributeValueInUtf16,                // the whole report, with no byte order mark
    NamespacePrefixesInUtf16,
    AttributeValueAfterNel,                // XML 1.1, NEL between '=' and the value
    NamespacePrefixesAfterNel,             // XML 1.1, NEL between the name and the declaration
    AttributeValueAfterNelBehindTwoMarks,  // and two byte order marks before the declaration
    NamespacePrefixesAfterNelBehindTwoMarks,
    // what the parser keeps of names
    ElementNames,   // elements of distinct names side by side
    FreshPrefixes,  // every person declaring prefixes of its own
    // a signature, whose objects' content is any element
    ElementsInASignatureObject,  // short elements side by side in one object
    SignatureObjects,            // objects with IDs side by side
    // texts a validator took whole: a list type named by xsi:type in an object and in the key's
    // information, references to IDs declared after them and to none, a long signature value
    ListInASignatureObject,
    ListInASignatureKeyInfo,
    ReferencesBeforeTheirIds,
    ReferencesToNoId,
    LongSignatureValue,
    // a text of a type Xerces-C takes apart: a number named by xsi:type in an object, a person's
    // amount
    NumberInASignatureObject,
    Amount,
    // a text within an identity constraint's scope (a person's citizenship)
    Citizenship,
};

// A generated report with a text of at least `bytes` made of `word` put where `shape` says.
inline std::string shapedReport(std::size_t persons, LongText shape = LongText::None, std::size_t bytes = 0,
                                std::string_view word = "") {
    tools::genreport::Options options;
    options.persons = persons;
    options.nsBase = MIRT_NS_BASE;
    std::string text = tools::genreport::generate(options);
    if (shape == LongText::None) return text;
    const std::string open = "<ВС:Наименование>", close = "</ВС:Наименование>";
    const auto at = text.find(open), from = at + open.size(), to = text.find(close, from);
    const auto prolog = text.find("?>") + 2;  // past the XML declaration
    std::string name;
    while (!word.empty() && name.size() < bytes) name += word;
    // elements side by side, each declaring a namespace name or a prefix of its own (some 400
    // bytes of the word long)
    auto declaring = [&](const char* before, const char* after) {
        std::string elements;
        for (std::size_t i = 0; elements.size() < bytes; ++i)
            elements += "<b xmlns:p" + std::string(before) + name.substr(0, 400) + std::to_string(i) + after + "/>";
        return elements;
    };
    switch (shape) {
        case LongText::Name:
            text.replace(from, to - from, name);
            break;
        case LongText::NameInCdata:
            text.replace(from, to - from, "<![CDATA[" + name + "]]>");
            break;
        case LongText::Comment:
            text.insert(to, "<!--" + name + "-->");
            break;
        case LongText::AttributeValue:
            text.insert(from - 1, " длинный=\"" + name + "\"");
            break;
        case LongText::CommentAfterInstruction:
            text.insert(to, "<?x <![CDATA[?><!--]]>" + name + "-->");
            break;
        case LongText::NameInCdataAfterInstruction:
            text.replace(from, to - from, "<?x <!--?><![CDATA[-->" + name + "]]>");
            break;
        case LongText::CommentBeforeRoot:
            text.insert(text.find("?>") + 2, "\n<!--" + name + "-->");
            break;
        case LongText::CommentInRootCutOff:
            text.insert(to, "<!--" + name + "-->");
            text.resize(text.rfind("</"));
            break;
        case LongText::CommentInUnknownFormat: {
            text.insert(to, "<!--" + name + "-->");
            const std::string known = "/ЕФС-1/2026-01-01\"";
            text.replace(text.find(known), known.size(), "/ЕФС-1/2025-01-01\"");
            break;
        }
        case LongText::ElementName:
            text.insert(from, "<" + name + "/>");
            break;
        case LongText::AttributeName:
            text.insert(from - 1, " " + name + "=\"x\"");
            break;
        case LongText::Prefix:
            text.insert(from - 1, " xmlns:" + name + "=\"urn:x\"");
            break;
        case LongText::Reference:
            text.insert(from, "&" + name + ";");
            break;
        case LongText::InstructionTarget:
            text.insert(prolog, "<?" + name + " x?>");
            break;
        case LongText::InstructionText:
            text.insert(prolog, "<?x " + name + "?>");
            break;
        case LongText::DocumentTypeLiteral:
            text.insert(prolog, "<!DOCTYPE ЭДКДЛ SYSTEM \"" + name + "\">");
            break;
        case LongText::NamespaceNames:
            text.insert(from, declaring("=\"urn:", "\""));
            break;
        case LongText::NamespacePrefixes:
            text.insert(from, declaring("", "=\"urn:x\""));
            break;
        case LongText::AttributeValueInUtf8Spelt:
        case LongText::PrefixInUtf8Spelt:
        case LongText::CommentInUtf8Spelt:
        case LongText::NameInCdataInUtf8Spelt: {
            const LongText as[] = {LongText::AttributeValue, LongText::Prefix, LongText::Comment,
                                   LongText::NameInCdata};
            text = shapedReport(persons,
                                as[static_cast<int>(shape) - static_cast<int>(LongText::AttributeValueInUtf8Spelt)],
                                bytes, word);
            text.replace(text.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF8\"");
            break;
        }
        case LongText::AttributeValueAfterALongDeclaration:
            text = shapedReport(persons, LongText::AttributeValue, bytes, word);
            text.insert(text.find(" encoding="), std::string(8192, ' '));
            break;
        case LongText::AttributeValueInUtf16:
        case LongText::NamespacePrefixesInUtf16: {
            text = shapedReport(
                persons,
                shape == LongText::AttributeValueInUtf16 ? LongText::AttributeValue : LongText::NamespacePrefixes,
                bytes, word);
            text.replace(text.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF-16\"");
            std::string wide;
            for (const char16_t unit : mirt::values::utf8ToUtf16(text))
                wide.append({static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)});
            text = std::move(wide);
            break;
        }
        case LongText::AttributeValueAfterNel:
            text.replace(text.find("version=\"1.0\""), 13, "version=\"1.1\"");
            text.insert(from - 1, " длинный=\xC2\x85\"" + name + "\"");
            break;
        case LongText::NamespacePrefixesAfterNel: {
            text.replace(text.find("version=\"1.0\""), 13, "version=\"1.1\"");
            std::string elements;
            for (std::size_t i = 0; elements.size() < bytes; ++i)
                elements += "<b\xC2\x85xmlns:p" + std::to_string(i) + "=\"urn:x\"/>";
            text.insert(from, elements);
            break;
        }
        case LongText::AttributeValueAfterNelBehindTwoMarks:
        case LongText::NamespacePrefixesAfterNelBehindTwoMarks:
            text = "\xEF\xBB\xBF\xEF\xBB\xBF" + shapedReport(persons,
                                                             shape == LongText::AttributeValueAfterNelBehindTwoMarks
                                                                 ? LongText::AttributeValueAfterNel
                                                                 : LongText::NamespacePrefixesAfterNel,
                                                             bytes, word);
            break;
        case LongText::ElementNames: {
            std::string elements;
            for (std::size_t i = 0; elements.size() < bytes; ++i) elements += "<e" + std::to_string(i) + "/>";
            text.insert(from, elements);
            break;
        }
        case LongText::FreshPrefixes:
            text = mirt::testing::withFreshPrefixes(text);
            break;
        case LongText::Citizenship: {
            const std::string citizenship = "<Гражданство>";
            const auto at = text.find(citizenship) + citizenship.size();
            text.replace(at, text.find('<', at) - at, name);
            break;
        }
        case LongText::Amount: {
            const std::string amount = "<Сумма>";
            const auto digits = text.find(amount) + amount.size();
            text.insert(digits, std::string(bytes, '1'));
            break;
        }
        case LongText::ElementsInASignatureObject:
        case LongText::SignatureObjects:
        case LongText::ListInASignatureObject:
        case LongText::ListInASignatureKeyInfo:
        case LongText::ReferencesBeforeTheirIds:
        case LongText::ReferencesToNoId:
        case LongText::LongSignatureValue:
        case LongText::NumberInASignatureObject: {
            const std::string typed =
                " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xsi:type=";
            std::string value = "3q2+7w==", keyInfo, objects, list;
            switch (shape) {
                case LongText::ElementsInASignatureObject:
                    objects = "<ds:Object>";
                    while (objects.size() < bytes) objects += "<a/>";
                    objects += "</ds:Object>";
                    break;
                case LongText::SignatureObjects:
                    for (std::size_t i = 0; objects.size() < bytes; ++i)
                        objects += "<ds:Object Id=\"i" + std::to_string(i) + "\"/>";
                    break;
                case LongText::ListInASignatureObject:
                case LongText::ListInASignatureKeyInfo:
                    while (list.size() < bytes) list += "a ";
                    if (shape == LongText::ListInASignatureObject)
                        objects = "<ds:Object><a" + typed + "\"xs:NMTOKENS\">" + list + "</a></ds:Object>";
                    else
                        keyInfo = "<ds:KeyInfo><x:a xmlns:x=\"urn:x\"" + typed + "\"xs:NMTOKENS\">" + list +
                                  "</x:a></ds:KeyInfo>";
                    break;
                case LongText::ReferencesBeforeTheirIds:
                case LongText::ReferencesToNoId: {
                    std::size_t count = 0;
                    for (; list.size() < bytes; ++count) list += "n" + std::to_string(count) + " ";
                    objects = "<ds:Object><a" + typed + "\"xs:IDREFS\">" + list + "</a></ds:Object>";
                    for (std::size_t i = 0; shape == LongText::ReferencesBeforeTheirIds && i < count; ++i)
                        objects += "<ds:Object Id=\"n" + std::to_string(i) + "\"/>";
                    break;
                }
                case LongText::NumberInASignatureObject:
                    objects =
                        "<ds:Object><a" + typed + "\"xs:decimal\">" + std::string(bytes, '1') + "</a></ds:Object>";
                    break;
                default:
                    value.clear();
                    while (value.size() < bytes) value += "AAAA";
                    break;
            }
            text.insert(text.rfind("</"),
                        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
                        "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
                        "<ds:SignatureMethod Algorithm=\"urn:x\"/><ds:Reference URI=\"\">"
                        "<ds:DigestMethod Algorithm=\"urn:x\"/><ds:DigestValue>3q2+7w==</ds:DigestValue>"
                        "</ds:Reference></ds:SignedInfo><ds:SignatureValue>" +
                            value + "</ds:SignatureValue>" + keyInfo + objects + "</ds:Signature>");
            break;
        }
        case LongText::None:
            break;
    }
    return text;
}

// A report of `persons` with the shape's text, and the bound of its check's peak, beyond that of a
// report of 20 persons: `times` the bytes the report grows by and `slack` bytes more.
struct PeakCase {
    const char* name;
    std::size_t persons;
    LongText shape;
    std::size_t bytes;
    std::string_view word;
    double times = 3;
    long long slack = 0;
};

// Every shape, in its order.
inline const std::vector<PeakCase>& peakCases() {
    // a buffer that doubles as it grows holds the most just past a power of two
    constexpr std::size_t long32 = std::size_t{32} << 20, long33 = std::size_t{33} << 20;
    constexpr std::size_t long8 = std::size_t{8} << 20, long12 = std::size_t{12} << 20;
    constexpr std::size_t long4 = std::size_t{4} << 20, long16 = std::size_t{16} << 20;
    // ASCII, which the parser holds as UTF-16, in twice its bytes
    constexpr std::string_view cyrillic = "ООО Работодатель ", ascii = "OOO Rabotodatel ", word = "Rabotodatel";
    static const std::vector<PeakCase> cases = {
        {"many persons", 10'000, LongText::None, 0, ""},
        {"a long employer name", 20, LongText::Name, long32, cyrillic},
        {"a long employer name in a CDATA section", 20, LongText::NameInCdata, long32, cyrillic},
        {"a long comment", 20, LongText::Comment, long32, ascii},
        {"a long attribute value", 20, LongText::AttributeValue, long32, ascii},
        // a comment is not held at all: its report peaks at not much more than its bytes (before, at
        // 2.6 to 4.1 times)
        {"a long comment after an instruction holding a section's opener", 20, LongText::CommentAfterInstruction,
         long32, ascii, 1.5},
        {"a long employer name in a CDATA section after an instruction holding a comment's opener", 20,
         LongText::NameInCdataAfterInstruction, long32, cyrillic},
        // ASCII, which the schema check holds as UTF-16: within the bound's own 100 MB
        {"an employer name in a CDATA section of carriage returns", 20, LongText::NameInCdata, 2 * long32, "\r", 3,
         100'000'000},
        {"a long comment before the root", 20, LongText::CommentBeforeRoot, long32, ascii, 1.5},
        {"a long comment in a root whose end tag is cut off", 20, LongText::CommentInRootCutOff, long32, ascii, 1.5},
        {"a long comment in a report of no known format", 20, LongText::CommentInUnknownFormat, long32, ascii, 1.5},
        {"a long element name", 20, LongText::ElementName, long32, word},
        {"a long attribute name", 20, LongText::AttributeName, long32, word},
        {"a long namespace prefix", 20, LongText::Prefix, long32, word},
        {"a long entity name in a reference", 20, LongText::Reference, long33, word},
        {"a long processing instruction target", 20, LongText::InstructionTarget, long33, word},
        {"a long processing instruction text", 20, LongText::InstructionText, long33, ascii},
        {"a document type with a long literal", 20, LongText::DocumentTypeLiteral, long32, ascii},
        {"many distinct namespace names", 20, LongText::NamespaceNames, long32, ""},
        {"many distinct namespace prefixes", 20, LongText::NamespacePrefixes, long32, ""},
        {"fewer longer distinct namespace prefixes", 20, LongText::NamespacePrefixes, long32, word},
        {"a long attribute value, UTF8 declared", 20, LongText::AttributeValueInUtf8Spelt, long32, ascii},
        {"a long namespace prefix, UTF8 declared", 20, LongText::PrefixInUtf8Spelt, long32, word},
        {"a long comment, UTF8 declared", 20, LongText::CommentInUtf8Spelt, long32, ascii},
        {"a long employer name in a CDATA section, UTF8 declared", 20, LongText::NameInCdataInUtf8Spelt, long32,
         cyrillic},
        {"a long attribute value after a long declaration", 20, LongText::AttributeValueAfterALongDeclaration, long32,
         ascii},
        {"a long attribute value in UTF-16", 20, LongText::AttributeValueInUtf16, long32, ascii},
        {"many distinct namespace prefixes in UTF-16", 20, LongText::NamespacePrefixesInUtf16, long32, ""},
        {"a long attribute value after NEL in XML 1.1", 20, LongText::AttributeValueAfterNel, long32, ascii},
        {"many distinct namespace prefixes after NEL in XML 1.1", 20, LongText::NamespacePrefixesAfterNel, long32, ""},
        {"elements of many distinct names", 20, LongText::ElementNames, long32, ""},
        {"a long attribute value after NEL behind two byte order marks", 20,
         LongText::AttributeValueAfterNelBehindTwoMarks, long32, ascii},
        {"many distinct namespace prefixes after NEL behind two byte order marks", 20,
         LongText::NamespacePrefixesAfterNelBehindTwoMarks, long32, ""},
        {"many persons, each declaring prefixes of its own", 10'000, LongText::FreshPrefixes, 0, ""},
        // Neither is kept element by element (before, some 140 bytes each). The schema check holds a
        // pointer to each child of an element till the element ends, in a list it copies as it grows
        // and whose old copies the allocator gives back a little later: up to 24 bytes for each
        // element of 4.
        {"millions of short elements in a signature's object", 20, LongText::ElementsInASignatureObject, long8, "", 3,
         24 * static_cast<long long>(long8 / 4)},
        {"many signature objects with IDs", 20, LongText::SignatureObjects, long12, ""},
        // Xerces-C split a list into a vector of copies of its items, some 28 bytes for "a ", took a
        // reference to an ID not declared yet into a table of its own at some 180 bytes, and a
        // base64 value's decoded data and two more copies beside its text
        {"a list type in a signature's object", 20, LongText::ListInASignatureObject, long16, ""},
        {"a list type in a signature's key information", 20, LongText::ListInASignatureKeyInfo, long16, ""},
        {"references to IDs declared after them", 20, LongText::ReferencesBeforeTheirIds, long4, ""},
        // filed, up to a bound, at some 38 bytes for 8 of the file
        {"references to IDs never declared", 20, LongText::ReferencesToNoId, long8, "", 3,
         static_cast<long long>(3 * mirt::xml::kReferencesAheadSlack / 2)},
        {"a long signature value", 20, LongText::LongSignatureValue, long32, ""},
        // copied twice or three times over before its check (and a number's digits taken apart in
        // time growing with their square): refused at 4096 characters
        {"a long number in a signature's object", 20, LongText::NumberInASignatureObject, long32, ""},
        {"a long amount", 20, LongText::Amount, long32, ""},
        // Xerces-C collected every text within an identity constraint's scope (a report's payment
        // registries and its persons) beside the validator's own copy, in a buffer it doubles as it
        // grows, some 6.4 bytes for each of ASCII text in all; now only where a field may take it:
        // the validator's copy in UTF-16, the document's byte and the reading's, some 4.4
        {"a long citizenship", 20, LongText::Citizenship, long32, ascii, 5},
    };
    return cases;
}

}  // namespace mirt::testing
