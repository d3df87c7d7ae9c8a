/*
 * Checks how trace messages are formatted, how flag names get their bits, and what is printed when
 * no TraceLog takes the messages.
 */
#include "morrintrace/morrintrace.h"
#include "support/trace.h"
#include "tests/support/tracelog.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace test {
namespace {

TEST(Morrintrace, FillsInPlaceholders)
{
    TraceLog log;
    Trace::Write(1, "%2 %1 %2", "narrow", L"wide \u00E4");
    // A colon counts as part of a placeholder only before X or x; otherwise it is printed, as in
    // "-2:".
    Trace::Write(1, "%1 %2 %1:X %2:x %1:", std::int32_t{-2}, 0x8000001DU);
    // Inserted text is not searched again, and placeholders without an argument stay as written.
    Trace::Write(1, "%1:X %2 100% %0 %", "%2");
    EXPECT_THAT(log.Take(), testing::ElementsAre("wide \xC3\xA4 narrow wide \xC3\xA4",
                                                 "-2 2147483677 FFFFFFFE 8000001d -2:", "%2:X %2 100% %0 %"));
}

TEST(Morrintrace, GivesEachFlagNameOneBitAboveTheLevels)
{
    const std::uint8_t bit = trace_flag_bit("PROFILING");
    EXPECT_GE(bit, 4);
    EXPECT_EQ(trace_flag_bit("PROFILING"), bit);
    EXPECT_NE(trace_flag_bit("CALLCHECKS"), bit);
}

TEST(MorrintraceDeathTest, WithoutASinkPrintsOnlyWhatTheEnvironmentAsksFor)
{
    // This style starts the program anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto write = [] {
        Trace::Write(2, "second");
        Trace::Write(3, "third");
        // Ends the child process with code 0 without running exit handlers, so that its output is
        // only what the two calls printed.
        std::_Exit(0);
    };
    setenv("MORRINTRACE_LEVEL", "2", 1);
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), testing::Eq("Tarv.Velisto [2] second\n"));
    unsetenv("MORRINTRACE_LEVEL");
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), testing::Eq(""));
}

} // namespace
} // namespace test
