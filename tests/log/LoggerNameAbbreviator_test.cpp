/*
 * Runs a table of logger names through the abbreviator at a target of 36 and compares each result,
 * the loop tracing the name so that a failure shows its row.
 */
#include "log/LoggerNameAbbreviator.h"

#include <gtest/gtest.h>

namespace {

TEST(LoggerNameAbbreviator, ShortensToThirtySix) {
    // Segments shrink to one letter from the left until the length fits: 47 characters become 44,
    // 42, then 36, so "windows" stays whole. The last segment is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"mirt.app.MirtCheckUseCase", "mirt.app.MirtCheckUseCase"},
        {"mirt.app.service.Efs1ParsingService", "mirt.app.service.Efs1ParsingService"},  // 35
        {"mirt.app.service.StandardUppGenerationService", "m.a.s.StandardUppGenerationService"},
        {"mirt.app.service.UppOutputService.xy", "m.app.service.UppOutputService.xy"},  // 36: first cut only
        {"mirt.app.service.ParseErrorUppGenerationService", "m.a.s.ParseErrorUppGenerationService"},
        {"validation.core.validators.validator.efs.oss.Efs_oss_1_80_Validator", "v.c.v.v.e.oss.Efs_oss_1_80_Validator"},
        {"averyveryverylongsegmentnamewithoutdots", "averyveryverylongsegmentnamewithoutdots"},
        {"mirt.cli.logging.windows.WindowsConsoleAppender", "m.c.l.windows.WindowsConsoleAppender"},
        {"..a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r", "..a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mirt::log::abbreviateLoggerName(name, 36), expected);
    }
}

}  // namespace
