/*
 * Checks which level each logger name is let through at, and the exact text that the configured
 * patterns make of an event. The level test reads thresholds from the two built-in configurations;
 * the layout tests take the patterns from the same objects, build an event with a fixed local time
 * and compare whole lines. Most events carry a live exception, so they are formatted inside the
 * handler that caught it. The console pattern puts a chain of failures on one line, outermost
 * first, while the file pattern gives each failure its own line, innermost first.
 */
#include "log/LoggingConfiguration.h"

#include "values/HeldCause.h"
#include "platform/IoException.h"
#include "log/PatternLayout.h"

#include <gtest/gtest.h>

#include <ctime>
#include <new>
#include <stdexcept>

namespace layout_test {

// A failure that holds the one beneath it as a pointer.
class Holding final : public std::runtime_error, public mirt::values::HeldCause {
public:
    // A null cause is accepted and means that nothing lies beneath. The enclosing namespace has a
    // name because the expected file lines spell out the full type, "layout_test::Holding".
    Holding(const std::string& message, std::exception_ptr cause)
        : std::runtime_error(message), cause_(std::move(cause)) {}
    // Returns a reference to the member, so it is valid for as long as the exception object lives.
    // This link is separate from std::nested_exception: throwing a Holding does not by itself
    // record what was being handled.
    const std::exception_ptr& cause() const noexcept override { return cause_; }

private:
    // Shared ownership keeps the inner failure alive after the handler or table row that supplied
    // it is gone.
    std::exception_ptr cause_;
};

}  // namespace layout_test

namespace {

using mirt::log::Level;
using mirt::log::LoggingConfiguration;

// Thresholds follow the dotted name. Under the default configuration the listed application
// loggers pass INFO and the rest start at WARN; under the debug one every row here, the empty name
// included, is at INFO.
TEST(LoggingConfiguration, LevelGatingByNameAndConfiguration) {
    struct Case {
        const char* logger;
        Level defaultThreshold;
        Level debugThreshold;
    };
    // A configured name covers itself and what follows it after a dot, not any name that begins
    // with the same letters. So "mirt.cli.command.CheckCommand" gets INFO from "mirt.cli", while
    // "mirt.client" stays at WARN, as does "mirt.app.MirtCheckUseCaseX" beside
    // "mirt.app.MirtCheckUseCase". A parent such as "mirt" takes nothing from its children.
    const Case cases[] = {
        {"mirt.app.MirtCheckUseCase", Level::INFO, Level::INFO},
        {"mirt.cli", Level::INFO, Level::INFO},
        {"mirt.cli.command.CheckCommand", Level::INFO, Level::INFO},
        {"mirt.cli.MirtCheckerApplication", Level::INFO, Level::INFO},
        {"mirt.app.service.Efs1ParsingService", Level::WARN, Level::INFO},
        {"mirt.app.MirtCheckUseCaseX", Level::WARN, Level::INFO},
        {"mirt.client", Level::WARN, Level::INFO},
        {"mirt", Level::WARN, Level::INFO},
        {"efs1.xml.engine.process.Efs1ProcessService", Level::WARN, Level::INFO},
        {"", Level::WARN, Level::INFO},
    };
    const auto& def = LoggingConfiguration::defaultConfiguration();
    const auto& debug = LoggingConfiguration::debugConfiguration();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logger);
        EXPECT_EQ(def.thresholdFor(c.logger), c.defaultThreshold);
        EXPECT_EQ(debug.thresholdFor(c.logger), c.debugThreshold);
    }
    // Addresses are compared, not contents: a lookup by name has to give the same object as the
    // direct accessor, not an equal copy.
    EXPECT_EQ(&LoggingConfiguration::byName("logging/default"), &def);
    EXPECT_EQ(&LoggingConfiguration::byName("logging/debug"), &debug);
    // An unknown name is refused with an exception instead of falling back to the default
    // configuration.
    EXPECT_THROW(LoggingConfiguration::byName("logback.xml"), std::invalid_argument);
}

// Builds a time point from local calendar fields, with the month counted from 1. The patterns
// print local time, so going through mktime makes the expected text the same in whatever time zone
// the tests run.
std::chrono::system_clock::time_point localTime(int y, int mo, int d, int h, int mi, int s, int ms) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: 2026 and 3 are stored as 126 and 2.
    tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d, tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving time applies on that date; the
    // zero left by the initialiser would claim that it does not.
    tm.tm_isdst = -1;
    // time_t has no field for milliseconds here, so they are added after the conversion.
    return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(ms);
}

// Formats one nested failure with three configured patterns, then checks that a line stamped later
// equals one formatted with that later time, and ends with an event that has no failure.
TEST(PatternLayout, FormatsTheConfiguredLines) {
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    const std::runtime_error root("диск полон");
    std::string wrappedText;
    try {
        try {
            throw root;
        } catch (...) {
            // Called while root is being handled, so that root becomes the nested exception. The
            // object thrown has an unnamed library type derived from std::runtime_error; the file
            // line is still expected to say "std::runtime_error".
            std::throw_with_nested(std::runtime_error("Failed to write output file: x.xml"));
        }
    } catch (const std::exception& e) {
        // The event is given the address of e, which is valid only inside this handler. All
        // formatting that reads the failure has to stay within it.
        const mirt::log::LogEvent event{localTime(2026, 3, 4, 5, 6, 7, 89),
                                        Level::ERROR,
                                        "mirt.app.service.StandardUppGenerationService",
                                        "Ошибка",
                                        &e,
                                        "main"};
        const auto& def = LoggingConfiguration::defaultConfiguration();
        const auto& debug = LoggingConfiguration::debugConfiguration();
        // The console line joins message, wrapper and root with ": " and leaves out thread and
        // logger. The file line below turns the order round: root first, then "Wrapped by:" for
        // the failure around it.
        EXPECT_EQ(mirt::log::PatternLayout(def.consolePattern()).format(event),
                  "05:06:07 ERROR - Ошибка: Failed to write output file: x.xml: диск полон" + nl);
        EXPECT_EQ(mirt::log::PatternLayout(def.filePattern()).format(event),
                  "2026-03-04 05:06:07.089 ERROR [main] m.a.s.StandardUppGenerationService - Ошибка" + nl +
                      "std::runtime_error: диск полон" + nl +
                      "Wrapped by: std::runtime_error: Failed to write output file: x.xml" + nl);
        // The trace and span fields keep their brackets when there is no value to put in them. The
        // failure chain is on the same line here too, though the date is written in full.
        EXPECT_EQ(mirt::log::PatternLayout(debug.consolePattern()).format(event),
                  "2026-03-04 05:06:07.089 ERROR [main] [traceId = ] [spanId = ] m.a.s.StandardUppGenerationService - "
                  "Ошибка: Failed to write output file: x.xml: диск полон" +
                      nl);
        // a line made now and written later carries the time it is given: its dates made then, or
        // those of its making replaced in place
        mirt::log::LogEvent later = event;
        // The new time differs from the first in year, month, day, hour, minute, second and
        // millisecond, so a date field left over from the making of the line would show in the
        // comparison.
        later.time = localTime(2027, 1, 1, 0, 0, 0, 1);
        // A text conversion that changes nothing, so that the stamped text can be compared
        // directly with what format returns.
        const auto asIs = [](std::string_view text) { return std::string(text); };
        for (const auto& pattern : {def.consolePattern(), def.filePattern(), debug.consolePattern()}) {
            const mirt::log::PatternLayout layout(pattern);
            const mirt::log::PatternLayout::Line line = layout.formatLine(event);
            // The first way: the line is made from the earlier event and receives a date only now.
            // It has to equal a complete formatting of the later event.
            EXPECT_EQ(line.stamped(later.time, asIs).text, layout.format(later));
            mirt::log::PatternLayout::StampedLine made = line.stamped(event.time, asIs);
            // The second way: the text already carries the first time and has its dates
            // overwritten in place. The true result is checked as well as the text, since restamp
            // reports whether it could do this.
            EXPECT_TRUE(made.restamp(later.time));
            EXPECT_EQ(made.text, layout.format(later));
        }
    }
    // The message keeps its "{}", because the layout does not fill placeholders. With a null
    // failure %rEx adds nothing, not even an empty line, and INFO is padded to five characters,
    // hence two spaces before the thread.
    const mirt::log::LogEvent info{
        localTime(2026, 12, 31, 23, 59, 59, 999), Level::INFO, "mirt.cli.x", "a {} b", nullptr, "worker-1"};
    EXPECT_EQ(mirt::log::PatternLayout("%d{yyyy-MM-dd HH:mm:ss.SSS} %-5level [%thread] %logger{36} - %message%n%rEx")
                  .format(info),
              "2026-12-31 23:59:59.999 INFO  [worker-1] mirt.cli.x - a {} b" + nl);
    // The pattern is parsed in the constructor, so an unknown conversion word fails there, before
    // any event is formatted.
    EXPECT_THROW(mirt::log::PatternLayout("%bogus"), std::invalid_argument);
}

// A failure's text that holds a line break (a file name, say) stays on the line it belongs to.
TEST(PatternLayout, LineBreaksInAFailureAreEscaped) {
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    try {
        try {
            // Unescaped, the text after the line feed would read like a log line of its own,
            // "12:00:00 ERROR - b.xml". The reason, passed as a separate argument, holds a
            // carriage return and the wrapper a tab, so each of the two texts of this exception
            // and its wrapper is covered.
            throw mirt::platform::IoException("Failed to read input file: a\n12:00:00 ERROR - b.xml", "нет\rдоступа");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Ошибка\tпроверки"));
        }
    } catch (const std::exception& e) {
        const mirt::log::LogEvent event{
            localTime(2026, 3, 4, 5, 6, 7, 89), Level::ERROR, "mirt.cli.x", "Ошибка", &e, "main"};
        const auto& def = LoggingConfiguration::defaultConfiguration();
        // Each control character becomes a backslash and a letter, two visible characters. The
        // reason of an IoException follows its message after ": " here, but stands in parentheses
        // on the file line.
        EXPECT_EQ(mirt::log::PatternLayout(def.consolePattern()).format(event),
                  "05:06:07 ERROR - Ошибка: Ошибка\\tпроверки: Failed to read input file: a\\n12:00:00 ERROR - b.xml: "
                  "нет\\rдоступа" +
                      nl);
        EXPECT_EQ(mirt::log::PatternLayout(def.filePattern()).format(event),
                  "2026-03-04 05:06:07.089 ERROR [main] mirt.cli.x - Ошибка" + nl +
                      "mirt::platform::IoException: Failed to read input file: a\\n12:00:00 ERROR - b.xml "
                      "(нет\\rдоступа)" +
                      nl + "Wrapped by: std::runtime_error: Ошибка\\tпроверки" + nl);
    }
}

// The reason a failure holds as a pointer reaches both lines at its place, below the failures
// that wrap it; one that holds nothing ends the chain.
TEST(PatternLayout, AHeldCauseReachesTheLine) {
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    const auto& def = LoggingConfiguration::defaultConfiguration();
    struct Case {
        const char* name;
        std::exception_ptr cause;
        // The console text goes from the message to the innermost reason. The chain holds the file
        // lines up to Holding; the line for the outermost wrapper is the same in both cases and is
        // added by the loop.
        std::string console, chain;
    };
    // With a cause, Holding is a wrapper and gets "Wrapped by:". With null it is itself the
    // innermost failure, so its line comes first and has no such prefix.
    const Case cases[] = {
        {"a held cause", std::make_exception_ptr(std::runtime_error("строка 1, столбец 9: Превышено допустимое число")),
         "Ошибка: Документ не прочитан: Ошибка проверки документа по схеме: строка 1, столбец 9: Превышено "
         "допустимое число",
         "std::runtime_error: строка 1, столбец 9: Превышено допустимое число" + nl +
             "Wrapped by: layout_test::Holding: Ошибка проверки документа по схеме" + nl},
        {"nothing held", nullptr, "Ошибка: Документ не прочитан: Ошибка проверки документа по схеме",
         "layout_test::Holding: Ошибка проверки документа по схеме" + nl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            try {
                // The chain mixes both kinds of link: the outer std::runtime_error reaches Holding
                // through std::nested_exception, and Holding reaches its cause through the
                // pointer. The layout has to follow one after the other.
                throw layout_test::Holding("Ошибка проверки документа по схеме", c.cause);
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Документ не прочитан"));
            }
        } catch (const std::exception& e) {
            const mirt::log::LogEvent event{
                localTime(2026, 3, 4, 5, 6, 7, 89), Level::WARN, "mirt.cli.x", "Ошибка", &e, "main"};
            // WARN is padded to five characters like INFO, which gives the two spaces before the
            // dash.
            EXPECT_EQ(mirt::log::PatternLayout(def.consolePattern()).format(event),
                      "05:06:07 WARN  - " + c.console + nl);
            EXPECT_EQ(mirt::log::PatternLayout(def.filePattern()).format(event),
                      "2026-03-04 05:06:07.089 WARN  [main] mirt.cli.x - Ошибка" + nl + c.chain +
                          "Wrapped by: std::runtime_error: Документ не прочитан" + nl);
        }
    }
}

// A failed allocation is named as the want of memory it is, as a file operation's ENOMEM is, on
// its own and below the failures that wrap it, on both lines.
TEST(PatternLayout, AFailedAllocationNamesMemory) {
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    const auto& def = LoggingConfiguration::defaultConfiguration();
    // Returns a std::bad_alloc wrapped in a runtime_error as a pointer, so that it can be kept in
    // the table. The inner try has to stand inside the handler: std::throw_with_nested records the
    // exception being handled at that moment, and current_exception then captures the wrapper
    // together with it.
    const auto nestedIn = [](const char* outer) {
        try {
            throw std::bad_alloc();
        } catch (...) {
            try {
                std::throw_with_nested(std::runtime_error(outer));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    // Here chain holds all the failure lines, wrapper included, since the first case has none. The
    // expected text is the fixed memory wording and not what(), which differs between standard
    // libraries.
    const struct {
        const char* name;
        std::exception_ptr failure;
        std::string console, chain;
    } cases[] = {
        {"on its own", std::make_exception_ptr(std::bad_alloc()), "Ошибка обработки файла: a.xml: недостаточно памяти",
         "std::bad_alloc: недостаточно памяти" + nl},
        {"nested", nestedIn("Ошибка при обработке пачки ЗЛ"),
         "Ошибка обработки файла: a.xml: Ошибка при обработке пачки ЗЛ: недостаточно памяти",
         "std::bad_alloc: недостаточно памяти" + nl + "Wrapped by: std::runtime_error: Ошибка при обработке пачки ЗЛ" +
             nl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Throwing the stored pointer again gives a reference to the real exception, from
            // which the event can take an address.
            std::rethrow_exception(c.failure);
        } catch (const std::exception& e) {
            const mirt::log::LogEvent event{localTime(2026, 3, 4, 5, 6, 7, 89), Level::ERROR, "mirt.cli.x",
                                            "Ошибка обработки файла: a.xml",    &e,           "main"};
            EXPECT_EQ(mirt::log::PatternLayout(def.consolePattern()).format(event),
                      "05:06:07 ERROR - " + c.console + nl);
            EXPECT_EQ(mirt::log::PatternLayout(def.filePattern()).format(event),
                      "2026-03-04 05:06:07.089 ERROR [main] mirt.cli.x - Ошибка обработки файла: a.xml" + nl + c.chain);
        }
    }
}

}  // namespace

namespace {

// A reason that the message already quotes at its end (after ": ") is not shown again; the
// others, also one whose text stands elsewhere in the message or at the end of a file's name,
// follow it in their order.
TEST(PatternLayout, AReasonTheMessageEndsWithIsNotShownAgain) {
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    const auto& def = LoggingConfiguration::defaultConfiguration();
    // Builds a two-level failure from plain texts: inner is the root and outer wraps it.
    const auto nested = [](const char* outer, const char* inner) {
        try {
            throw std::runtime_error(inner);
        } catch (...) {
            try {
                std::throw_with_nested(std::runtime_error(outer));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    // Like the helper above, but wraps a failure that already exists. Rethrowing it first makes it
    // the current exception, so its own type survives, and with it the separate message and reason
    // of an IoException.
    const auto around = [](const char* outer, std::exception_ptr inner) {
        try {
            std::rethrow_exception(inner);
        } catch (...) {
            try {
                std::throw_with_nested(std::runtime_error(outer));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    // The reason is held by the exception itself, beside the message, and not as a nested failure.
    const auto io = [](const char* message, const char* reason) {
        return std::make_exception_ptr(mirt::platform::IoException(message, reason));
    };
    // an input-output failure whose reason is nested, as an output file's is
    const auto ioAround = [](const char* message, const char* reason) {
        try {
            throw std::runtime_error(reason);
        } catch (...) {
            try {
                // The IoException's own reason is empty; the text comes from the runtime_error
                // nested in it. The console line should look the same as when the reason is held
                // directly.
                std::throw_with_nested(mirt::platform::IoException(message, ""));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    struct Case {
        const char* name;
        std::string message;
        std::exception_ptr failure;
        std::string console;
    };
    // A reason is left out when the text before it ends with ": " and that reason. "Ошибка: нет
    // места" around an outer "Документ не прочитан" gains the outer text and drops the inner "нет
    // места". A reason "места" after "/data/нет места" is shown, since a space and not ": "
    // precedes it. An input-output message may end in a file name such as "x: нет места", which
    // does not count as quoting the reason, so it follows once more. The separator is completed,
    // not doubled: "Причина:" gains just a space.
    const Case cases[] = {
        {"a file's name that ends with its input-output reason", "Ошибка",
         io("Failed to read input file: x: файл не найден", "файл не найден"),
         "Ошибка: Failed to read input file: x: файл не найден: файл не найден"},
        {"a file's name that ends with its nested reason", "Ошибка",
         ioAround("Failed to write output file: p/x: нет места", "нет места"),
         "Ошибка: Failed to write output file: p/x: нет места: нет места"},
        {"a file's name that ends with its reason, quoted by an outer failure",
         "Ошибка обработки файла: /d/x: нет места",
         around("Проверка не выполнена: Failed to read input file: x: нет места",
                io("Failed to read input file: x: нет места", "нет места")),
         "Ошибка обработки файла: /d/x: нет места: Проверка не выполнена: Failed to read input file: x: нет места: "
         "нет места"},
        {"an input-output failure and its reason, quoted by an outer failure", "Ошибка",
         around("Проверка не выполнена: Failed to read input file: a.xml: файл не найден",
                io("Failed to read input file: a.xml", "файл не найден")),
         "Ошибка: Проверка не выполнена: Failed to read input file: a.xml: файл не найден"},
        {"an input-output failure and its nested reason, quoted by the message",
         "Ошибка: Failed to write output file: p.xml: нет места",
         ioAround("Failed to write output file: p.xml", "нет места"),
         "Ошибка: Failed to write output file: p.xml: нет места"},
        {"the message ends with the reason", "Ошибка интерактивного режима: Некорректный путь: \"D:\\a.xml\"",
         std::make_exception_ptr(std::invalid_argument("Некорректный путь: \"D:\\a.xml\"")),
         "Ошибка интерактивного режима: Некорректный путь: \"D:\\a.xml\""},
        {"the message is the reason", "диск полон", std::make_exception_ptr(std::runtime_error("диск полон")),
         "диск полон"},
        {"the message ends with the outer reason only", "Ошибка: Документ не прочитан",
         nested("Документ не прочитан", "нет места"), "Ошибка: Документ не прочитан: нет места"},
        {"the message ends with the inner reason", "Ошибка: нет места", nested("Документ не прочитан", "нет места"),
         "Ошибка: нет места: Документ не прочитан"},
        {"the reason stands inside the message", "Ошибка (нет места) при записи",
         std::make_exception_ptr(std::runtime_error("нет места")), "Ошибка (нет места) при записи: нет места"},
        {"the reason stands in a file's name", "Ошибка записи: /data/нет места.xml",
         std::make_exception_ptr(std::runtime_error("нет места")), "Ошибка записи: /data/нет места.xml: нет места"},
        {"the message ends with a file's name that ends with the reason", "Ошибка записи: /data/нет места",
         std::make_exception_ptr(std::runtime_error("места")), "Ошибка записи: /data/нет места: места"},
        {"an input-output reason in the file's name of its failure", "Ошибка",
         std::make_exception_ptr(
             mirt::platform::IoException("Failed to read input file: /data/файл не найден.xml", "файл не найден")),
         "Ошибка: Failed to read input file: /data/файл не найден.xml: файл не найден"},
        {"an outer reason that ends with the inner one", "Ошибка",
         nested("Документ не прочитан: нет места", "нет места"), "Ошибка: Документ не прочитан: нет места"},
        {"a failure whose text ends with the separator", "Ошибка",
         nested("Данный формат неизвестен или не поддерживается: ", "Ошибка разбора документа"),
         "Ошибка: Данный формат неизвестен или не поддерживается: Ошибка разбора документа"},
        {"a message that ends with a colon", "Причина:", std::make_exception_ptr(std::runtime_error("нет места")),
         "Причина: нет места"},
        {"an input-output reason the message ends with", "Ошибка: Failed to read input file: a.xml: файл не найден",
         std::make_exception_ptr(mirt::platform::IoException("Failed to read input file: a.xml", "файл не найден")),
         "Ошибка: Failed to read input file: a.xml: файл не найден"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The failures are stored as pointers because their types differ; each is thrown again
            // to obtain the std::exception that the event points to.
            std::rethrow_exception(c.failure);
        } catch (const std::exception& e) {
            const mirt::log::LogEvent event{
                localTime(2026, 3, 4, 5, 6, 7, 89), Level::ERROR, "mirt.cli.x", c.message, &e, "main"};
            // Only the console pattern is checked, as it is the one that sets message and reasons
            // side by side on one line.
            EXPECT_EQ(mirt::log::PatternLayout(def.consolePattern()).format(event),
                      "05:06:07 ERROR - " + c.console + nl);
        }
    }
}

}  // namespace
