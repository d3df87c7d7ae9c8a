#include "support/trace.h"
#include "support/errortexts.h"
#include "tests/support/allocations.h"
#include "tests/support/tracelog.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CfResult Answer(CfResult result)
{
    return result;
}

template <class T>
struct Traced {
    static constexpr Trace::Unit kTraceUnit = Trace::Unit::ResourceLibraryCatalog;

    static CfResult Checked(const T* pValue)
    {
        REQUIRE(nullptr != pValue, CF_R_INVALID_POINTER);
        return CF_SUCCESS;
    }

    static std::pair<int, const T*> FromALambda()
    {
        [] { Trace::Failure(THIS_OPERATION, "It broke", CF_R_NOT_EXISTING); }();
        return {};
    }

    static CfResult CallChecked(CfResult result)
    {
        CALLCHECK_REQUIRE(CF_SUCCESS != result, CF_R_INVALID_ARGUMENTS);
        CALLCHECK(Answer(result));
        return CF_SUCCESS;
    }

    static void WithoutResult(bool condition) { CALLCHECK_REQUIRE(condition); }
};

using Subject = Traced<std::pair<int, int>>;

TEST(Trace, WritesTheLevelsUpToTheThreshold)
{
    const std::pair<std::uint32_t, std::vector<std::string>> thresholds[] = {
        {0, {}}, {0xFFFFFFF8, {}}, {1, {"1"}}, {2, {"1", "2"}}, {7, {"1", "2", "3", "4"}}};
    for (const auto& [levelWord, records] : thresholds) {
        TraceLog log(levelWord);
        for (std::uint32_t level = 1; level <= 4; ++level)
            Trace::Write(level, "%1", level);
        EXPECT_EQ(log.Take(), records) << levelWord;
    }
}

TEST(Trace, NamesTheOperationWithoutItsTypesInEachFamily)
{
    TraceLog log(2);
    EXPECT_EQ(Subject::Checked(nullptr), CF_R_INVALID_POINTER);
    Subject::FromALambda();
    const auto operation = Trace::Operation::Named("A::b");
    EXPECT_EQ(Trace::Report(operation, 1), 1U);
    EXPECT_EQ(Trace::Report(operation, CF_R_FAILED), CF_R_FAILED);
    EXPECT_THAT(log.Take(), ElementsAre("test::Traced::Checked: Precondition (nullptr != pValue) not complied. "
                                        "Returning 0x80000006 (CF_R_INVALID_POINTER)",
                                        "test::Traced::FromALambda: It broke errCode: 0x8000001C (retVal)",
                                        "A::b: Failed. Returning: 0x80000000 (retVal)"));
}

TEST(Trace, WritesCallChecksUnderTheirFlagAtAnyThreshold)
{
    TraceLog log(1U << trace_flag_bit("CALLCHECKS"));
    EXPECT_EQ(Subject::CallChecked(CF_SUCCESS), CF_R_INVALID_ARGUMENTS);
    Subject::WithoutResult(false);
    EXPECT_EQ(Subject::CallChecked(1), CF_SUCCESS);
    EXPECT_EQ(Subject::CallChecked(CF_R_FAILED), CF_R_FAILED);
    EXPECT_EQ(Subject::CallChecked(0x8000ABCD), 0x8000ABCD);

    const std::string call = "Call Answer(result) returned Error. ResultCode: ";
    const std::string where = " (File: " __FILE__ ", Func: test::Traced::CallChecked)";
    EXPECT_THAT(log.Take(),
                ElementsAre("Precondition unsatisfied. Function: test::Traced::CallChecked, Condition: "
                            "CF_SUCCESS != result. Will return CF_R_INVALID_ARGUMENTS",
                            "Precondition unsatisfied. Function: test::Traced::WithoutResult, Condition: condition. "
                            "Will return.",
                            call + "0x80000000 Error: CF_R_FAILED Description: The operation failed." + where,
                            call + "0x8000abcd Error:  Description: " + where));
}

TEST(Trace, BuildsNothingOfACallCheckWithoutItsFlag)
{
    TraceLog log(~(1U << trace_flag_bit("CALLCHECKS")));
    const AllocationWatch watch;
    Subject::CallChecked(CF_SUCCESS);
    Subject::CallChecked(CF_R_FAILED);
    EXPECT_EQ(watch.Count(), 0U);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(ErrorTexts, StandAtTheirCodesUpToTheLast)
{
    EXPECT_STREQ(GetRdfFwErrorText(0), "No Error");
    EXPECT_STREQ(GetRdfFwErrorText(14), "Data cannot be written because it is out of the valid range (e.g. writing a "
                                        "dynamic length which is outside the limits defined by the RDF speci"
                                        "fication)");
    EXPECT_STREQ(GetRdfFwErrorText(27), "Mavi failure");
    EXPECT_STREQ(GetRdfFwErrorText(62), "Delta list file is locked");
    EXPECT_STREQ(GetRdfFwErrorText(63), "Unknown error.");
    EXPECT_STREQ(GetRdfFwErrorText(0xFFFFFFFF), "Unknown error.");
}

} // namespace
} // namespace test
