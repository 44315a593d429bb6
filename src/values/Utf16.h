#pragma once

// The program's one UTF-8/UTF-16 converter. What is no valid UTF-8 becomes U+FFFD, one for each
// byte of a broken sequence, and so does an unpaired surrogate unless the caller keeps it; the
// parse's input takes text that is known to be valid the fast way (validUtf8ToUtf16le).

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt::values {

// The character the UTF-8 sequence at the start of the text encodes, and the sequence's length in
// bytes; length 0 when the text is empty or its first bytes are no UTF-8 (a stray continuation
// byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF).
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
};
Utf8Character decodeUtf8(std::string_view utf8);

// The UTF-8 bytes of a code point (at most U+10FFFF) written to `out`, which has room for four:
// how many.
std::size_t encodeUtf8(char32_t codePoint, char* out);

// What becomes of an unpaired surrogate on its way to UTF-8: U+FFFD, or the three bytes its value
// would have (the binder's and the rules' texts, as they have always been kept).
enum class LoneSurrogate { Replace, Keep };

// UTF-16 code units as UTF-8 written to `out`, which has room for three bytes a unit: the end of
// what was written.
char* utf16ToUtf8(std::u16string_view units, char* out, LoneSurrogate lone = LoneSurrogate::Replace);
std::string utf16ToUtf8(std::u16string_view units, LoneSurrogate lone = LoneSurrogate::Replace);

// UTF-8 as UTF-16 code units.
std::u16string utf8ToUtf16(std::string_view utf8);

// The text as valid UTF-8: what is valid as it is, each other byte U+FFFD (the text the round
// trip through UTF-16 gives).
std::string validUtf8(std::string_view utf8);

// Where a text cut after at most `atMost` bytes ends: before a character, never inside a UTF-8
// sequence (a lead byte and the continuation bytes its length asks for); bytes that are no UTF-8 are
// cut where they fall. The bytes past the cut that the text holds tell whether a sequence goes on
// across it; where it holds none, one that the cut leaves short is taken to go on (the text is what
// there is so far) and left out.
std::size_t cutBeforeCharacter(std::string_view utf8, std::size_t atMost);
// The same of UTF-16 code units: never between the two units of a surrogate pair.
std::size_t cutBeforeCharacter(std::u16string_view units, std::size_t atMost);

// Valid UTF-8 as UTF-16LE bytes, from the start of `utf8` for as long as whole characters fit
// into `out` (one or two code units each): the bytes written; `consumed` gets the bytes read.
// Nothing is checked: the text must be valid UTF-8.
std::size_t validUtf8ToUtf16le(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed);

namespace detail {
// The two ways `validUtf8ToUtf16le` takes, each with its result (for the tests): the scalar one,
// and the vector one where the processor has it (elsewhere the scalar one again).
std::size_t validUtf8ToUtf16leScalar(std::string_view utf8, std::byte* out, std::size_t outBytes,
                                     std::size_t& consumed);
std::size_t validUtf8ToUtf16leVector(std::string_view utf8, std::byte* out, std::size_t outBytes,
                                     std::size_t& consumed);
bool hasVectorUtf8ToUtf16le();
}  // namespace detail

}  // namespace mirt::values
