/*
 * Turns schema names into C++ identifiers by decoding UTF-8 to code points, romanising Cyrillic,
 * splitting into words and joining these in the wanted case. Class names romanise before the
 * split, constants after it, so the word boundaries can differ. Property names are derived from
 * the finished class name. The functions keep no state, and only ASCII and Russian letters and
 * ASCII digits survive into a result.
 */
#include "Naming.h"

#include "values/Utf16.h"

#include <vector>

namespace xsdbind {
namespace {

using U32 = std::u32string;

U32 decode(std::string_view s) {
    U32 out;
    for (std::size_t i = 0; i < s.size();) {
        // A length of zero still advances one byte, otherwise the loop would never end.
        const auto [cp, length] = mirt::values::decodeUtf8(s.substr(i));
        out.push_back(cp);
        i += length == 0 ? 1 : length;
    }
    return out;
}

// U+0401 and U+0451 lie outside the contiguous alphabet ranges, so each case test and conversion
// names them separately.
bool isCyrUpper(char32_t c) { return (c >= 0x410 && c <= 0x42f) || c == 0x401; }
bool isCyrLower(char32_t c) { return (c >= 0x430 && c <= 0x44f) || c == 0x451; }
bool isUpper(char32_t c) { return (c >= 'A' && c <= 'Z') || isCyrUpper(c); }
bool isLower(char32_t c) { return (c >= 'a' && c <= 'z') || isCyrLower(c); }
bool isLetter(char32_t c) { return isUpper(c) || isLower(c); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t toLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42f) return c + 32;
    if (c == 0x401) return 0x451;
    return c;
}
char32_t toUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0x430 && c <= 0x44f) return c - 32;
    if (c == 0x451) return 0x401;
    return c;
}

// Indexed by lower-case code point minus 0x430, so order and size must match U+0430 to U+044F. The
// two empty entries drop the hard and soft signs.
const char* const kTranslit[32] = {"a", "b",  "v",  "g",   "d", "e", "zh", "z", "i",  "j", "k",
                                   "l", "m",  "n",  "o",   "p", "r", "s",  "t", "u",  "f", "x",
                                   "c", "ch", "sh", "shh", "",  "y", "",   "e", "yu", "ya"};

// Cyrillic letters to Latin; a capital gives its Latin with only the first letter capital.
U32 transliterate(const U32& in, bool allUpper) {
    U32 out;
    for (char32_t c : in) {
        bool upper = isCyrUpper(c);
        if (upper || isCyrLower(c)) {
            char32_t lower = toLower(c);
            // U+0451 would give index 33, past the table's end.
            const char* t = lower == 0x451 ? "e" : kTranslit[lower - 0x430];
            for (int k = 0; t[k]; ++k) {
                char32_t l = static_cast<char32_t>(t[k]);
                out.push_back((allUpper || (upper && k == 0)) ? toUpper(l) : l);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Separators are dropped; words also break between digits and letters and where a capital follows
// a small letter.
std::vector<U32> splitWords(const U32& s) {
    std::vector<U32> words;
    U32 cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (char32_t c : s) {
        if (!isLetter(c) && !isDigit(c)) {
            flush();
            continue;
        }
        if (!cur.empty()) {
            char32_t p = cur.back();
            if (isDigit(c) != isDigit(p)) {
                flush();
            } else if (isLetter(c) && !isLower(c) && isLower(p)) {
                flush();
            } else if (isLower(c) && isUpper(p) && cur.size() >= 2 && isUpper(cur[cur.size() - 2])) {
                // The last capital of a run starts the next word: "SZVSTAZh" reaches "h" holding
                // "SZVSTAZ", flushes "SZVSTA" and goes on with "Zh".
                cur.pop_back();
                flush();
                cur.push_back(p);
            }
        }
        cur.push_back(c);
    }
    flush();
    return words;
}

// A word that already starts with a capital stays untouched, which keeps abbreviations such as
// "SZV".
U32 capitalise(U32 w) {
    if (!w.empty() && isLower(w[0])) {
        w[0] = toUpper(w[0]);
        for (std::size_t i = 1; i < w.size(); ++i) w[i] = toLower(w[i]);
    }
    return w;
}

std::string toUtf8(const U32& s) {
    std::string out;
    char bytes[4];
    for (char32_t c : s) out.append(bytes, mirt::values::encodeUtf8(c, bytes));
    return out;
}

}  // namespace

std::string className(std::string_view xmlName) {
    U32 joined;
    for (const U32& w : splitWords(transliterate(decode(xmlName), false))) joined += capitalise(w);
    return toUtf8(joined);
}

// Splits the joined name afresh, so words that className kept apart can merge: "SZV" and "STA"
// become "szvsta".
std::string propertyOfClassName(std::string_view classStyle) {
    std::vector<U32> words = splitWords(decode(classStyle));
    U32 joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == 0) {
            U32 w = words[0];
            for (char32_t& c : w) c = toLower(c);
            joined += w;
        } else {
            joined += capitalise(words[i]);
        }
    }
    return toUtf8(joined);
}

std::string propertyName(std::string_view xmlName) { return propertyOfClassName(className(xmlName)); }

// The result may be empty or start with a digit; enumOf checks for this and then gives up the
// enumeration.
std::string constantName(std::string_view value) {
    U32 v = decode(value);
    for (char32_t& c : v)
        if (!isLetter(c) && !isDigit(c)) c = '_';
    U32 joined;
    for (const U32& w : splitWords(v)) {
        if (!joined.empty()) joined.push_back('_');
        for (char32_t c : w) joined.push_back(toUpper(c));
    }
    // Romanising last keeps a multi-letter replacement within its word, and allUpper makes it "CH"
    // rather than "Ch".
    return toUtf8(transliterate(joined, true));
}

}  // namespace xsdbind
