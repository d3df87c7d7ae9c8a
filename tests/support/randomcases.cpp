/*
 * Runs a callback over consecutive seeds taken from the environment and turns each non-empty
 * answer into a gtest failure that carries its own rerun command. The steps a case recorded reach
 * that message through Told, which joins them one to a line.
 */
#include "tests/support/randomcases.h"

#include <cstdlib>

namespace test {

std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback)
{
    const char* text = std::getenv(name);
    // Text that does not begin with a number reads as 0 and does not give the fallback.
    return text != nullptr && *text != '\0' ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

void RunRandomCases(const std::function<std::string(std::uint32_t seed)>& run)
{
    const std::uint32_t seed = FromEnvironment("GFXVELISTO_RANDOM_SEED", 1);
    const std::uint32_t cases = FromEnvironment("GFXVELISTO_RANDOM_CASES", 500);
    std::uint32_t faults = FromEnvironment("GFXVELISTO_RANDOM_FAULTS", 1);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // A count or fault limit of 0 runs no case.
    for (std::uint32_t index = 0; index < cases && faults > 0; ++index) {
        if (const std::string fault = run(seed + index); !fault.empty()) {
            // With seed 1, index 41 prints "case 42 of 500" and seed 42 for the rerun.
            ADD_FAILURE() << "case " << index + 1 << " of " << cases << ", " << fault
                          << "(again: GFXVELISTO_RANDOM_SEED=" << seed + index
                          << " GFXVELISTO_RANDOM_CASES=1 --gtest_filter='" << test.test_suite_name() << '.'
                          << test.name() << "')";
            --faults;
        }
    }
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::string RandomCase::Told(const std::string& fault, const std::string& heading) const
{
    return "seed " + std::to_string(m_seed) + ": " + fault + '\n' + heading + '\n' + Join(m_steps);
}

std::string FamilyName(const testing::TestParamInfo<RandomFamily>& info)
{
    return info.param.name;
}

} // namespace test
