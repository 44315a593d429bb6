/*
 * Checks that a capture declared before the first log call collects the events in call order, with
 * placeholders filled left to right, the exception's text kept apart from the message, and
 * messages(level) giving only that level's texts.
 */
#include "common/logging/Logger.h"

#include <gtest/gtest.h>

namespace {

using common::logging::Level;

TEST(Logger, CaptureRecordsFormattedMessagesWithLevelAndCause) {
    common::logging::ScopedLogCapture capture;
    common::logging::Logger log("mirt.cli.Test");
    log.info("processId={}, файл={}", "mirt-1", "a.xml");
    log.error(std::runtime_error("boom"), "Ошибка {}", 7);
    auto events = capture.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].level, Level::INFO);
    EXPECT_EQ(events[0].loggerName, "mirt.cli.Test");
    EXPECT_EQ(events[0].message, "processId=mirt-1, файл=a.xml");
    EXPECT_EQ(events[1].message, "Ошибка 7");
    EXPECT_EQ(events[1].cause, "boom");
    EXPECT_EQ(capture.messages(Level::ERROR), std::vector<std::string>{"Ошибка 7"});
}

}  // namespace
