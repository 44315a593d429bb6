/*
 * Expands "${NAME:default}" placeholders in one pass from left to right, copying the text between
 * them unchanged. The scan moves over the input and not the output, so a "${" inside an inserted
 * value is not expanded again.
 */
#include "app/Placeholders.h"

namespace mirt::app {

std::string resolvePlaceholders(std::string_view text, const Environment& environment) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find("${", pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos)
            throw SettingsError("Незакрытая подстановка в значении настройки: " + std::string(text));
        out += text.substr(pos, open - pos);
        // In "a${X:b:c}d" open is 1 and close 8, so the body is the 5 characters "X:b:c"; with X
        // unset the result is "ab:cd".
        const std::string_view body = text.substr(open + 2, close - open - 2);
        const std::size_t colon = body.find(':');
        const std::string_view name = body.substr(0, colon);
        if (auto value = environment(name)) {
            out += *value;
        } else if (colon != std::string_view::npos) {
            out += body.substr(colon + 1);
        } else {
            throw SettingsError("Не задана переменная окружения " + std::string(name) + " для значения " +
                                std::string(text));
        }
        pos = close + 1;
    }
    out += text.substr(pos);
    return out;
}

}  // namespace mirt::app
