/*
 * Cuts the segments of a dotted name from the left, keeping count of the characters still to
 * remove. A name without a dot is kept whole.
 */
#include "log/LoggerNameAbbreviator.h"

namespace mirt::log {

std::string abbreviateLoggerName(std::string_view name, std::size_t targetLength) {
    std::string out;
    out.reserve(name.size());
    appendAbbreviatedLoggerName(out, name, targetLength);
    return out;
}

void appendAbbreviatedLoggerName(std::string& out, std::string_view name, std::size_t targetLength) {
    const std::size_t lastDot = name.rfind('.');
    if (name.size() < targetLength || lastDot == std::string_view::npos) {
        out += name;
        return;
    }
    // For "mirt.log.Layout" and a target of 12 the excess is 3: "mirt" becomes "m", which removes
    // 3, so "log" stays and the answer is "m.log.Layout". At exactly the target length the excess
    // is 0, yet the first segment is still cut.
    std::size_t excess = name.size() - targetLength;
    std::size_t start = 0;
    bool first = true;
    while (start <= lastDot) {
        const std::size_t dot = name.find('.', start);
        const std::string_view segment = name.substr(start, dot - start);
        if ((first || excess > 0) && segment.size() > 1) {
            out += segment.front();
            const std::size_t removed = segment.size() - 1;
            excess = removed >= excess ? 0 : excess - removed;
        } else {
            out += segment;
        }
        out += '.';
        first = false;
        start = dot + 1;
    }
    out += name.substr(lastDot + 1);
}

}  // namespace mirt::log
