/*
 * Checks the control number of a SNILS given as plain digits: the first nine are weighted and
 * summed, and the rest must equal the reduced sum. Malformed ASCII input throws instead of failing
 * the check.
 */
#include "rules/framework/SnilsValidatorSupport.h"

#include <stdexcept>
#include <string_view>

namespace mirt::rules::framework {
namespace SnilsValidatorSupport {

namespace {

constexpr std::int32_t kWeights[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};

std::int64_t readNumber(std::string_view digits) {
    if (digits.empty()) throw std::invalid_argument("СНИЛС: нет цифр для разбора");
    std::int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') throw std::invalid_argument("СНИЛС: не цифра в \"" + std::string(digits) + "\"");
        // Stops before the next step could overflow: n * 10 + 9 still fits at this limit.
        if (n > (INT64_MAX - 9) / 10) throw std::invalid_argument("СНИЛС: слишком длинное число");
        n = n * 10 + (c - '0');
    }
    return n;
}

// Digits other than 0 to 9 (full-width, Arabic-Indic and the like pass a schema's "\\d"): such a
// SNILS has no check number, so the test fails rather than the check.
bool hasNonAsciiCharacter(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

bool checkSnilsCRC(const std::string& snils) {
    if (hasNonAsciiCharacter(snils)) return false;
    if (snils.size() < 9) throw std::invalid_argument("СНИЛС короче девяти символов: " + snils);
    const std::int64_t first = readNumber(std::string_view(snils).substr(0, 9));
    // Numbers up to 1001998 pass without a control number, so whatever follows the ninth digit is
    // not even read.
    if (first < 1001999) return true;
    const std::int32_t crc = getSnilsCRC(snils, 0, 9);
    // For 112233445 the sum is 95, so the rest must read 95. An empty rest throws.
    return readNumber(std::string_view(snils).substr(9)) == crc;
}

std::int32_t getSnilsCRC(const std::string& snils, std::int32_t sum, std::int32_t count) {
    if (count > 9 || static_cast<std::size_t>(count) > snils.size())
        throw std::invalid_argument("СНИЛС: неверное число цифр для контрольного числа");
    for (std::int32_t i = 0; i < count; ++i) {
        const char c = snils[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') throw std::invalid_argument("СНИЛС: не цифра в позиции " + std::to_string(i + 1));
        sum += (c - '0') * kWeights[i];
    }
    // A remainder of 100 has no two-digit form and becomes 0: a sum of 201 leaves 100, hence 0, as
    // does a sum of 101.
    const std::int32_t r = sum % 101;
    return r < 100 ? r : r % 100;
}

}  // namespace SnilsValidatorSupport
}  // namespace mirt::rules::framework
