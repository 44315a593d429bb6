#include "xml/MarkupBounds.h"
#include "xml/XmlInputSafety.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// The bounds of the namespaces at a size, as the figures they are.
TEST(NamespaceBounds, GrowWithTheDocumentAtTheirRates) {
    struct Case {
        std::size_t bytes;
        std::size_t names, prefixes, text;
    };
    const Case cases[] = {
        {0, 100000, 100000, 8388608},
        {2000000, 107812, 107812, 8638608},
        {100000000, 490625, 490625, 20888608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(mirt::xml::namespaceNamesBound(c.bytes), c.names);
        EXPECT_EQ(mirt::xml::namespacePrefixesBound(c.bytes), c.prefixes);
        EXPECT_EQ(mirt::xml::namespaceBytesBound(c.bytes), c.text);
    }
}

// `number` in `width` characters of digits and Latin letters.
std::string code(std::size_t number, std::size_t width) {
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string out(width, '0');
    for (std::size_t i = width; i-- > 0; number /= digits.size()) out[i] = digits[number % digits.size()];
    return out;
}

// A document of exactly `bytes` bytes: elements side by side, each with up to 50 of the
// declarations `declaration(0)`, `declaration(1)`, ... `declaration(count - 1)`, padded with white
// space.
template <class Declaration>
std::string documentOf(std::size_t bytes, std::size_t count, const Declaration& declaration) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>";
    for (std::size_t i = 0; i < count; i += 50) {
        out += "<b";
        for (std::size_t j = i; j < std::min(count, i + 50); ++j) out += declaration(j);
        out += "/>";
    }
    const std::string end = "</a>";
    EXPECT_LE(out.size() + end.size(), bytes);
    out.append(bytes - std::min(bytes, out.size() + end.size()), ' ');
    return out + end;
}

// A document of 2,000,000 bytes may declare 107,812 distinct prefixes or namespace names and no
// more; one of 12,000,000 bytes 9,888,608 bytes of them, and no more.
TEST(NamespaceBounds, ADocumentOfANamedSizeIsRefusedPastItsFigures) {
    const std::string names = "Превышено допустимое число различных пространств имён: 107812";
    const std::string prefixes = "Превышено допустимое число различных префиксов пространств имён: 107812";
    const std::string text = "Превышен допустимый объём различных пространств имён и префиксов: 9888608 байт";
    // fresh prefixes of one namespace name, as a streaming writer declares them
    auto freshPrefix = [](std::size_t i) { return " xmlns:p" + code(i, 3) + "=\"u\""; };
    // fresh namespace names under 50 prefixes
    auto freshName = [](std::size_t i) { return " xmlns:p" + code(i % 50, 2) + "=\"" + code(i, 3) + "\""; };
    // a prefix and a namespace name of 50,000 bytes each, "xmlns:" counted with the prefix
    auto long100000 = [](std::size_t i) {
        return " xmlns:" + code(i, 2) + std::string(49992, 'p') + "=\"" + code(i, 2) + std::string(49998, 'u') + "\"";
    };
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;
    };
    const Case cases[] = {
        {"107,813 fresh prefixes in 2,000,000 bytes", documentOf(2000000, 107813, freshPrefix), prefixes},
        {"107,812 fresh prefixes in 2,000,000 bytes", documentOf(2000000, 107812, freshPrefix), ""},
        {"107,813 fresh namespace names in 2,000,000 bytes", documentOf(2000000, 107813, freshName), names},
        {"107,812 fresh namespace names in 2,000,000 bytes", documentOf(2000000, 107812, freshName), ""},
        {"9,900,000 bytes of them in 12,000,000 bytes", documentOf(12000000, 99, long100000), text},
        {"9,800,000 bytes of them in 12,000,000 bytes", documentOf(12000000, 98, long100000), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::xml::tagBoundsRefusal(c.document).value_or(""), c.refusal);
    }
}

}  // namespace
