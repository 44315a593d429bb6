#include "xml/XercesRuntime.h"

#include "platform/Process.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <charconv>
#include <stdexcept>
#include <string>

namespace mirt::xml {

namespace {

std::optional<std::uint64_t> hexNumber(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HashKey> hashKeyFromText(std::string_view text) {
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    const auto first = hexNumber(text.substr(0, 16));
    const auto second = hexNumber(text.substr(16));
    if (!first || !second) return std::nullopt;
    return HashKey{*first, *second};
}

XercesRuntime::XercesRuntime(std::optional<HashKey> fixed) {
    if (!fixed) {
        if (const auto text = platform::environmentVariable("MIRT_HASH_KEY")) {
            fixed = hashKeyFromText(*text);
            if (!fixed)
                throw std::invalid_argument("MIRT_HASH_KEY должен быть ключом из 32 шестнадцатеричных цифр: " + *text);
        }
    }
    // taken only before the first initialisation of the process, which draws a key otherwise
    if (fixed) xercesc::XMLString::setHashKey(fixed->first, fixed->second);
    xercesc::XMLPlatformUtils::Initialize();
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace mirt::xml
