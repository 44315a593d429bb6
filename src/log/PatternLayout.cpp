/*
 * Turns a log event into a line of text, following a pattern that the constructor parses once into
 * tokens. The usual path, formatTo, lets its string grow; formatSpare writes the same tokens
 * within the capacity its string already has, for when memory is short. A line can also be made
 * with its dates left open: formatLine notes where they belong, stamped fills them in, and restamp
 * overwrites them later. An attached failure is shown either as reasons joined to the message or
 * as a chain of causes, innermost first.
 */
#include "log/PatternLayout.h"

#include "values/HeldCause.h"
#include "platform/FailureReason.h"
#include "platform/IoException.h"
#include "log/LoggerNameAbbreviator.h"
#include "values/ControlCharacters.h"
#include "values/HostZone.h"
#include "values/TypeName.h"
#include "values/Utf16.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace mirt::log {

namespace {

std::string typeName(const std::exception& e) {
    std::string name = values::typeName(typeid(e));
    // a failure thrown with std::throw_with_nested is shown under its own type
    constexpr std::string_view nested = "std::_Nested_exception<";
    // The wrapped type is what lies between the prefix and the last '>', so a type that is itself
    // a template keeps its own brackets.
    if (name.starts_with(nested) && name.ends_with('>'))
        name = name.substr(nested.size(), name.size() - nested.size() - 1);
    return name;
}

// What a failure says: its what(), but for a failed allocation, which names the want of memory as a
// file operation's ENOMEM does.
std::string messageOf(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return platform::failureReason(std::make_error_code(std::errc::not_enough_memory), platform::FileUse::READ);
    return e.what();
}

// Empty for a failure that is not an IoException, which the callers read as having no reason to
// add.
std::string_view ioReason(const std::exception& e) {
    const auto* io = dynamic_cast<const platform::IoException*>(&e);
    return io ? std::string_view(io->cause()) : std::string_view{};
}

// Rethrows the failure beneath `e`, held (mirt::values::HeldCause) or nested; returns when
// there is none.
void rethrowCause(const std::exception& e) {
    // A HeldCause that holds nothing falls through to the nested check below, so both ways of
    // attaching a cause are tried.
    if (const auto* held = dynamic_cast<const values::HeldCause*>(&e); held && held->cause())
        std::rethrow_exception(held->cause());
    std::rethrow_if_nested(e);
}

using values::escapeControlCharacters;

// Adds one entry for each level, outermost first, as "Type: message (reason)", the brackets only
// where there is an input-output reason.
void collectChain(const std::exception& e, std::vector<std::string>& out) {
    out.push_back(typeName(e) + ": " + escapeControlCharacters(messageOf(e)));
    if (const auto reason = ioReason(e); !reason.empty())
        out.back().append(" (").append(escapeControlCharacters(reason)).append(")");
    // Throwing is how the cause is reached: when there is none, rethrowCause returns and the
    // recursion ends. The deeper call is made inside the handler because `inner` is only sure to
    // live that long.
    try {
        rethrowCause(e);
    } catch (const std::exception& inner) {
        collectChain(inner, out);
    } catch (...) {
        out.push_back("unknown failure");
    }
}

// The text of a date, into a buffer of its own, needing no memory.
struct DateText {
    char text[64];
    std::size_t size = 0;

    // Characters past the end of the buffer are dropped, so a long date format gives a cut date
    // and not an overrun.
    void append(std::size_t count, char c) {
        for (; count > 0 && size < sizeof text; --count) text[size++] = c;
    }
    // `digits` is a least width: 7 with 2 digits gives "07", while 2024 with 2 digits stays
    // "2024". The local buffer has room for the longest 64-bit number and its sign, so the
    // conversion cannot run out of space.
    void appendNumber(long value, int digits) {
        char number[24];
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        const auto length = static_cast<std::size_t>(end - number);
        if (static_cast<int>(length) < digits) append(static_cast<std::size_t>(digits) - length, '0');
        for (const char* c = number; c != end; ++c) append(1, *c);
    }
    std::string_view view() const { return {text, size}; }
};

// A run of one letter is one field and its length the least number of digits; other characters are
// copied as they stand. At 9:05:07 and 42 milliseconds, "HH:mm:ss.SSS" gives "09:05:07.042".
DateText dateText(std::string_view format, std::chrono::system_clock::time_point time) {
    const std::tm tm = values::hostLocalTm(std::chrono::system_clock::to_time_t(time));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    DateText out;
    for (std::size_t i = 0; i < format.size();) {
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == format[i]) ++run;
        const char c = format[i];
        switch (c) {
            case 'y':
                out.appendNumber(tm.tm_year + 1900, static_cast<int>(run));
                break;
            case 'M':
                out.appendNumber(tm.tm_mon + 1, static_cast<int>(run));
                break;
            case 'd':
                out.appendNumber(tm.tm_mday, static_cast<int>(run));
                break;
            case 'H':
                out.appendNumber(tm.tm_hour, static_cast<int>(run));
                break;
            case 'm':
                out.appendNumber(tm.tm_min, static_cast<int>(run));
                break;
            case 's':
                out.appendNumber(tm.tm_sec, static_cast<int>(run));
                break;
            case 'S':
                // A time before the epoch leaves a negative remainder, which is brought back into
                // 0 to 999: -250 becomes 750.
                out.appendNumber(ms < 0 ? ms + 1000 : ms, static_cast<int>(run));
                break;
            default:
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

void appendDate(std::string& out, std::string_view format, std::chrono::system_clock::time_point time) {
    out += dateText(format, time).view();
}

// A positive width pads in front, a negative one behind, and a longer text is not cut. Width -5
// makes "WARN" into "WARN ". Widths count bytes, not characters.
void appendPadded(std::string& out, std::string_view text, int width) {
    const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
    if (width > 0 && text.size() < w) out.append(w - text.size(), ' ');
    out += text;
    if (width < 0 && text.size() < w) out.append(w - text.size(), ' ');
}

}  // namespace

std::string describeCauseChain(const std::exception& cause, std::string_view lineSeparator) {
    std::vector<std::string> chain;
    collectChain(cause, chain);
    std::string out;
    // The chain was collected outermost first and is read backwards, so the root cause comes first
    // and each failure around it follows on a line that starts with "Wrapped by: ". Each entry
    // ends with the separator, the last one too.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) out += "Wrapped by: ";
        out += *it;
        out += lineSeparator;
    }
    return out;
}

namespace {

// Appends ": " and `reason`, but for the part of the separator that `out` already ends with (a
// message such as "Данный формат неизвестен или не поддерживается: " ends with it).
void join(std::string& out, std::string_view reason) {
    // "a", "a:" and "a: " followed by "b" all give "a: b"; an empty `out` gets the reason with no
    // separator.
    if (out.ends_with(':'))
        out += ' ';
    else if (!out.empty() && !out.ends_with(": "))
        out += ": ";
    out += reason;
}

// The largest index there is, which no entry of the list can have.
constexpr std::size_t kOnItsOwn = static_cast<std::size_t>(-1);

// A reason of a failure, and the one it is shown after and is quoted with only (kOnItsOwn: none).
struct Reason {
    std::string text;
    std::size_t after = kOnItsOwn;
};

// The reasons of a failure, outermost first: each level's message and its input-output reason. An
// input-output failure names a file and quotes none of its reasons (its own and its nested
// failure's): they follow its message, whatever the file's name ends with.
void collectReasons(const std::exception& e, std::vector<Reason>& out, std::size_t after = kOnItsOwn) {
    // The index of this failure's message, set only when it is an input-output failure with a
    // message. What is collected after it then refers to it; below other failures the reasons
    // stand on their own. An index is kept because the vector may move its entries as it grows.
    std::size_t own = kOnItsOwn;
    if (std::string message = escapeControlCharacters(messageOf(e)); !message.empty()) {
        out.push_back({std::move(message), after});
        if (dynamic_cast<const platform::IoException*>(&e)) own = out.size() - 1;
    }
    if (std::string reason = escapeControlCharacters(ioReason(e)); !reason.empty())
        out.push_back({std::move(reason), own});
    // A cause that is not a std::exception has no text to give and adds nothing, whereas
    // collectChain writes an entry for it.
    try {
        rethrowCause(e);
    } catch (const std::exception& inner) {
        collectReasons(inner, out, own);
    } catch (...) {
    }
}

// Whether `text` ends with the reasons from `first` on, one or more of them as they are joined, as
// the whole text or after ": "; a reason shown after another one only with that one before it.
bool endsWithReasons(std::string_view text, const std::vector<Reason>& reasons, std::size_t first) {
    // For a reason shown after another one, the quote to look for starts at that other one. With
    // "f.txt" followed by "denied", a text ending in "denied" alone is no match; it has to end
    // with "f.txt: denied".
    const std::size_t from = reasons[first].after == kOnItsOwn ? first : reasons[first].after;
    std::string quoted;
    // The quote grows by one reason at a time, since an outer message may repeat just the next
    // reason or several of them. For the reasons "b" and "c", the text "x: b: c" is matched at the
    // second step.
    for (std::size_t k = from; k < reasons.size(); ++k) {
        join(quoted, reasons[k].text);
        if (k < first) continue;
        // The ": " before the quote keeps a chance ending from counting: "file not found" does not
        // quote the reason "not found", but "file: not found" does.
        if (text == quoted || (text.ends_with(quoted) && text.substr(0, text.size() - quoted.size()).ends_with(": ")))
            return true;
    }
    return false;
}

// The reasons joined, but for those that an outer one, or the text they follow (the message of a
// log line), ends with.
std::string joinedReasons(const std::exception& failure, std::string_view after) {
    std::vector<Reason> reasons;
    collectReasons(failure, reasons);
    std::string out;
    // Each reason is checked against what has been joined so far and against the text ahead of it.
    // A failure "load failed: disk full" around one that says "disk full" gives "load failed: disk
    // full", the second being quoted already.
    for (std::size_t i = 0; i < reasons.size(); ++i)
        if (!endsWithReasons(out, reasons, i) && !endsWithReasons(after, reasons, i)) join(out, reasons[i].text);
    return out;
}

}  // namespace

std::string describeReasons(const std::exception& failure) { return joinedReasons(failure, {}); }

// When the message already ends with the reasons, nothing is left to join and it comes back
// unchanged.
std::string messageWithReasons(std::string_view message, const std::exception& failure) {
    const std::string reasons = joinedReasons(failure, message);
    std::string out(message);
    if (!reasons.empty()) join(out, reasons);
    return out;
}

PatternLayout::PatternLayout(std::string_view pattern) {
    std::string literal;
    // Run before each element is added, so that the text ahead of it becomes a token first and the
    // order of the pattern is kept. The explicit clear is needed because a string moved from has
    // no promised content.
    auto flush = [&] {
        if (!literal.empty()) tokens_.push_back({Kind::LITERAL, std::move(literal)});
        literal.clear();
    };
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] != '%') {
            literal += pattern[i++];
            continue;
        }
        ++i;
        // "%-5level" gives `left` and 5, stored as -5, the form in which appendPadded expects
        // padding behind the text.
        int width = 0;
        bool left = false;
        if (i < pattern.size() && pattern[i] == '-') left = true, ++i;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') width = width * 10 + (pattern[i++] - '0');
        if (left) width = -width;
        // The name takes in every letter that follows, so literal text starting with a letter
        // cannot stand directly after an element: "%nabc" is read as the element "nabc" and
        // refused.
        std::size_t nameEnd = i;
        while (nameEnd < pattern.size() && std::isalpha(static_cast<unsigned char>(pattern[nameEnd]))) ++nameEnd;
        const std::string_view word = pattern.substr(i, nameEnd - i);
        i = nameEnd;
        std::string option;
        if (i < pattern.size() && pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed option in log pattern");
            option = std::string(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
        }
        flush();
        Token token{Kind::LITERAL, {}, width};
        if (word == "d" || word == "date") {
            token.kind = Kind::DATE;
            token.text = option.empty() ? "yyyy-MM-dd HH:mm:ss.SSS" : option;
        } else if (word == "level" || word == "le" || word == "p") {
            token.kind = Kind::LEVEL;
        } else if (word == "thread" || word == "t") {
            token.kind = Kind::THREAD;
        } else if (word == "logger" || word == "c" || word == "lo") {
            token.kind = Kind::LOGGER;
            // 0 stands for the whole name. An option that does not start with a number makes
            // std::stoul throw, so the layout is not built.
            token.loggerLength = option.empty() ? 0 : std::stoul(option);
        } else if (word == "X" || word == "mdc") {
            token.kind = Kind::MDC;
        } else if (word == "message" || word == "msg" || word == "m") {
            token.kind = Kind::MESSAGE;
        } else if (word == "n") {
            token.kind = Kind::NEWLINE;
        } else if (word == "nopex" || word == "nopexception") {
            // Makes no token: it is a switch for the whole pattern, and has the same effect
            // wherever it stands, even after the message it changes.
            reasonsAfterMessage_ = true;
            continue;
        } else if (word == "rEx" || word == "ex" || word == "exception") {
            token.kind = Kind::CAUSE;
        } else {
            throw std::invalid_argument("unknown log pattern element: %" + std::string(word));
        }
        tokens_.push_back(std::move(token));
    }
    flush();
}

std::string PatternLayout::format(const LogEvent& event) const {
    std::string out;
    formatTo(out, event, nullptr);
    return out;
}

// The dates noted in the line are views of the format texts in this layout's tokens, so the layout
// has to outlive the line.
PatternLayout::Line PatternLayout::formatLine(const LogEvent& event) const {
    Line line;
    formatTo(line.text, event, &line.dates);
    return line;
}

PatternLayout::StampedLine PatternLayout::Line::stamped(std::chrono::system_clock::time_point time,
                                                       const std::function<std::string(std::string_view)>& convert) const {
    StampedLine line;
    std::size_t from = 0;
    // The offsets belong to the text before conversion, and `convert` may change the length of a
    // piece, so the place of each date is taken anew from the line being built. If 3 bytes ahead
    // of a date become 1, the date noted at 3 goes in at 1. The dates themselves are not
    // converted.
    for (const auto& [offset, format] : dates) {
        line.text += convert(std::string_view(text).substr(from, offset - from));
        const DateText date = dateText(format, time);
        line.dates.push_back({line.text.size(), date.size, format});
        line.text += date.view();
        from = offset;
    }
    line.text += convert(std::string_view(text).substr(from));
    return line;
}

bool PatternLayout::StampedLine::restamp(std::chrono::system_clock::time_point time) {
    // All widths are compared before anything is replaced, so an answer of false leaves the text
    // untouched. Equal widths keep the later offsets right; a format "H" going from 9 to 10
    // o'clock needs one byte more and is refused.
    for (const Date& date : dates)
        if (dateText(date.format, time).size != date.width) return false;
    for (const Date& date : dates) text.replace(date.offset, date.width, dateText(date.format, time).view());
    return true;
}

void PatternLayout::formatTo(std::string& out, const LogEvent& event,
                             std::vector<std::pair<std::size_t, std::string_view>>* dates) const {
    out.reserve(96 + event.message.size());
    for (const Token& t : tokens_) {
        switch (t.kind) {
            case Kind::LITERAL:
                out += t.text;
                break;
            case Kind::DATE:
                // With a list given, the date takes no room in the text: only its offset and
                // format are noted, for Line::stamped to fill in. Without one, the event's own
                // time is written.
                if (dates)
                    dates->emplace_back(out.size(), t.text);
                else
                    appendDate(out, t.text, event.time);
                break;
            case Kind::LEVEL:
                appendPadded(out, levelName(event.level), t.width);
                break;
            case Kind::THREAD:
                appendPadded(out, event.threadName, t.width);
                break;
            case Kind::LOGGER:
                appendPadded(out,
                             t.loggerLength ? abbreviateLoggerName(event.loggerName, t.loggerLength)
                                            : std::string(event.loggerName),
                             t.width);
                break;
            case Kind::MDC:
                appendPadded(out, "", t.width);
                break;
            case Kind::MESSAGE:
                // The width covers the message together with its reasons here, as they are joined
                // before padding.
                if (reasonsAfterMessage_ && event.cause)
                    appendPadded(out, messageWithReasons(event.message, *event.cause), t.width);
                else
                    appendPadded(out, event.message, t.width);
                break;
            case Kind::NEWLINE:
                out += lineSeparator();
                break;
            case Kind::CAUSE:
                // The chain ends each of its entries with a separator itself, so a pattern needs
                // no %n after this element.
                if (event.cause) out += describeCauseChain(*event.cause, lineSeparator());
                break;
        }
    }
}

namespace {

// Text appended to a string within its capacity, `kept` bytes of it left free; what does not fit is
// cut before a character.
struct Within {
    // The string's capacity is the limit, so whoever uses this must have reserved it beforehand,
    // with at least `kept` bytes. Since put adds no more than the room left, the string does not
    // reallocate.
    std::string& out;
    std::size_t kept = 0;

    bool full() const { return out.size() + kept >= out.capacity(); }
    void put(std::string_view text) {
        const std::size_t room = out.capacity() - kept;
        if (out.size() >= room) return;
        // A cut text may end short of the room, as a character of several bytes is left out whole;
        // a shorter text put afterwards can still fill the rest.
        if (text.size() > room - out.size()) text = text.substr(0, values::cutBeforeCharacter(text, room - out.size()));
        out.append(text);
    }
    void spaces(std::size_t count) {
        constexpr std::string_view kSpaces = "                                ";
        // Stopping when full spares a large width its remaining rounds, which would add nothing.
        for (; count > 0 && !full(); count -= std::min(count, kSpaces.size()))
            put(kSpaces.substr(0, std::min(count, kSpaces.size())));
    }
    void padded(std::string_view text, int width) {
        const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
        if (width > 0 && text.size() < w) spaces(w - text.size());
        put(text);
        if (width < 0 && text.size() < w) spaces(w - text.size());
    }
};

}  // namespace

// Walks down the causes in a loop, building no list and no joined copies as joinedReasons does.
// The text goes into the capacity `out` already has, so a string with none reserved stays empty.
// The walk ends at the last cause, after 16 levels, at a full string or at an input-output
// failure.
void spareReasons(std::string& out, std::string_view message, const std::exception& failure) noexcept {
    out.clear();
    Within within{out};
    const std::exception* level = &failure;
    std::exception_ptr held;  // the level below, while it is looked at
    for (int depth = 0; level && depth < 16 && !within.full(); ++depth) {
        const bool noMemory = dynamic_cast<const std::bad_alloc*>(level) != nullptr;
        const std::string_view text = noMemory ? platform::kOutOfMemory : std::string_view(level->what());
        const std::string_view said(out);
        // Only the ends are compared, which needs no memory: a text is left out when the message
        // or the reasons so far already end with it.
        if (!text.empty() && !message.ends_with(text) && !said.ends_with(text)) {
            // joined as join() does: no second separator after one a text ends with
            if (said.ends_with(':'))
                within.put(" ");
            else if (!said.empty() && !said.ends_with(": "))
                within.put(": ");
            within.put(text);
        }
        // The reason is added without looking for a repeat, because the message may end with a
        // file name that happens to read the same. The levels below it are not visited.
        if (dynamic_cast<const platform::IoException*>(level)) {
            if (const auto reason = ioReason(*level); !reason.empty()) {
                within.put(": ");
                within.put(reason);
            }
            return;
        }
        const std::exception* below = nullptr;
        try {
            rethrowCause(*level);
        } catch (const std::exception& inner) {
            // Keeps the inner failure alive after its handler ends, as `level` points to it in the
            // next round. Replacing the old value lets go of the level above, which is no longer
            // looked at.
            held = std::current_exception();
            below = &inner;
        } catch (...) {
        }
        level = below;
    }
}

// Tells only of the chain of causes; a pattern that joins reasons to the message through %nopex
// does not count.
bool PatternLayout::showsCauses() const {
    return std::any_of(tokens_.begin(), tokens_.end(), [](const Token& t) { return t.kind == Kind::CAUSE; });
}

// Expects `out` with its capacity reserved, at least the length of a line separator, and reads no
// failure from the event: the reasons come ready made in `reasons`.
void PatternLayout::formatSpare(std::string& out, const LogEvent& event, std::string_view reasons) const noexcept {
    out.clear();
    // the last line separator always has its room
    Within within{out, lineSeparator().size()};
    for (const Token& t : tokens_) {
        switch (t.kind) {
            case Kind::LITERAL:
                within.put(t.text);
                break;
            case Kind::DATE:
                within.put(dateText(t.text, event.time).view());
                break;
            case Kind::LEVEL:
                within.padded(levelName(event.level), t.width);
                break;
            case Kind::THREAD:
                within.padded(event.threadName, t.width);
                break;
            case Kind::LOGGER:
                // The abbreviator appends without a limit, so the full name must fit first; its
                // shortened form is not longer. A name that does not fit is left out together with
                // its padding.
                if (out.size() + event.loggerName.size() + within.kept <= out.capacity()) {
                    const std::size_t from = out.size();
                    // Without a length set, the capacity serves as target: a name that fits beside
                    // the kept separator is shorter than that and stays whole.
                    appendAbbreviatedLoggerName(out, event.loggerName, t.loggerLength ? t.loggerLength : out.capacity());
                    const std::size_t length = out.size() - from;
                    const std::size_t w = static_cast<std::size_t>(t.width < 0 ? -t.width : t.width);
                    // The padding in front is inserted afterwards, as the length is known only
                    // once the name is shortened, and only if it fits whole; inserting more would
                    // make the string grow.
                    if (length < w && t.width > 0 && out.size() + (w - length) + within.kept <= out.capacity())
                        out.insert(from, w - length, ' ');
                    else if (length < w && t.width < 0)
                        within.spaces(w - length);
                }
                break;
            case Kind::MDC:
                within.padded("", t.width);
                break;
            case Kind::MESSAGE:
                // The width covers the message alone here, and the reasons follow the padding, so
                // no joined string has to be made.
                within.padded(event.message, t.width);
                if (reasonsAfterMessage_ && !reasons.empty()) {
                    within.put(event.message.ends_with(':') ? " " : event.message.ends_with(": ") ? "" : ": ");
                    within.put(reasons);
                }
                break;
            case Kind::NEWLINE:
                within.put(lineSeparator());
                break;
            case Kind::CAUSE:
                if (!reasons.empty()) {
                    within.put(reasons);
                    within.put(lineSeparator());
                }
                break;
        }
    }
    // A line cut before its separator still ends as a line, using the bytes kept free, while one
    // that ends with a separator gets no second one.
    if (!out.ends_with(lineSeparator())) out.append(lineSeparator());
}

}  // namespace mirt::log
