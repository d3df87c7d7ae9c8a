/*
 * Exercises how failed value conversions are reported, by running values just inside and just past
 * a limit through ToRdf, Narrow and Assign. A ValueCheck in scope notes a failure, and TraceLog
 * collects the text recorded under that check's operation name. Each expected list is therefore
 * also proof of what must stay silent.
 */
#include "support/values.h"
#include "tests/support/hostsamples.h"
#include "tests/support/tracelog.h"

#include <gmock/gmock.h>

#include <thread>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ValueCheck, CoversTheValuesOfItsThreadThatNoInnerOneCovers)
{
    const CCfVariant refused = NestedArrays(101);
    TraceLog log;
    // With no check in scope, a refused value still converts to an empty one but leaves no record.
    EXPECT_TRUE(ToRdf(refused).IsEmpty());
    EXPECT_THAT(log.Take(), IsEmpty());

    ValueCheck outer(Trace::Operation::Named("Outer"));
    {
        ValueCheck inner(Trace::Operation::Named("Inner"));
        EXPECT_TRUE(ToRdf(refused).IsEmpty());
        // The new thread has no check of its own, so this failure must add no third record to the
        // list below.
        std::thread([&] { ToRdf(refused); }).join();
        EXPECT_TRUE(inner.HasFailed());
        EXPECT_FALSE(outer.HasFailed());
    }
    // 100 levels is the deepest nesting accepted; 101 is the first refused.
    EXPECT_FALSE(ToRdf(NestedArrays(100)).IsEmpty());
    EXPECT_FALSE(outer.HasFailed());
    ToRdf(refused);
    EXPECT_TRUE(outer.HasFailed());
    EXPECT_THAT(log.Take(), ElementsAre("Inner: A value of kind 0x2030 is malformed or nested deeper than 100",
                                        "Outer: A value of kind 0x2030 is malformed or nested deeper than 100"));
}

TEST(Narrow, TakesTheTopOfAFieldAndRefusesOnePastIt)
{
    // The field starts at 7, or at a bool, so that a refusal visibly overwrites it with 0 instead
    // of keeping the old value.
    const auto narrowed = [](auto field, std::uint32_t value) {
        ValueCheck check(Trace::Operation::Named("Check"));
        Narrow(field, value, "number");
        return std::pair(static_cast<std::uint32_t>(field), check.HasFailed());
    };
    TraceLog log;
    EXPECT_EQ(narrowed(std::uint8_t{7}, 0xFF), std::pair(0xFFU, false));
    // Truncating 0x100 to 8 bits would give 0 too, so only the failure flag tells the refusal
    // apart.
    EXPECT_EQ(narrowed(std::uint8_t{7}, 0x100), std::pair(0U, true));
    EXPECT_EQ(narrowed(std::uint16_t{7}, 0xFFFF), std::pair(0xFFFFU, false));
    EXPECT_EQ(narrowed(std::uint16_t{7}, 0x10000), std::pair(0U, true));
    EXPECT_EQ(narrowed(false, 1), std::pair(1U, false));
    EXPECT_EQ(narrowed(true, 0), std::pair(0U, false));
    // A plain cast of 2 to bool would give true.
    EXPECT_EQ(narrowed(true, 2), std::pair(0U, true));
    EXPECT_THAT(log.Take(), ElementsAre("Check: The number 0x100 does not fit in 8 bits",
                                        "Check: The number 0x10000 does not fit in 16 bits",
                                        "Check: The number 0x2 is neither 0 nor 1"));
}

TEST(ValueCheck, OfASetterJoinsTheCheckOfAConversionThatCallsIt)
{
    const CCfVariant refused = NestedArrays(101);
    CRdfFwVariant field = ToRdf(CCfVariant(7U));
    TraceLog log;
    EXPECT_EQ(Assign(Trace::Operation::Named("Setter"), field, static_cast<const tagCFVARIANT&>(refused)),
              CF_R_INVALID_ARGUMENTS);
    {
        ValueCheck conversion(Trace::Operation::Named("Conversion"));
        // Inside a conversion the same failure is recorded once, under Conversion, with no second
        // Setter record.
        EXPECT_EQ(Assign(Trace::Operation::Named("Setter"), field, static_cast<const tagCFVARIANT&>(refused)),
                  CF_R_INVALID_ARGUMENTS);
        EXPECT_TRUE(conversion.HasFailed());
        // A joining check that starts after the failure does not report it as its own.
        const ValueCheck setter(Trace::Operation::Named("Setter"), ValueCheck::Joining{});
        EXPECT_FALSE(setter.HasFailed());
    }
    // Unlike Narrow, a refused Assign keeps the field's old value.
    EXPECT_EQ(field.Bits(), 7U);
    EXPECT_THAT(log.Take(), ElementsAre("Setter: A value of kind 0x2030 is malformed or nested deeper than 100",
                                        "Conversion: A value of kind 0x2030 is malformed or nested deeper than 100"));
}

} // namespace
} // namespace test
