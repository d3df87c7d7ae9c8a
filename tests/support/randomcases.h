#pragma once

// What the random tests share: their seed and count from the environment, and how a failing case is told.

#include <cstdint>
#include <functional>
#include <string>

namespace test {

/// The number in the environment variable `name`, or `fallback` when it is unset or empty.
std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback);

/// Runs GFXVELISTO_RANDOM_CASES cases (by default 500) of the current test, the first from the seed
/// GFXVELISTO_RANDOM_SEED (by default 1) and each next one from the next seed. `run` gives what went wrong in the
/// case of a seed, or nothing. Each failing case is a failure of the test, with the command that runs it alone; the
/// test ends at its GFXVELISTO_RANDOM_FAULTS-th (by default its first).
void RunRandomCases(const std::function<std::string(std::uint32_t seed)>& run);

} // namespace test
