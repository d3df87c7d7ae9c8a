#pragma once

// What the random tests share: their seed and count from the environment, their draws, the steps that a case
// takes, and how a failing case is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace test {

/// The number in the environment variable `name`, or `fallback` when it is unset or empty.
std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback);

/// Runs GFXVELISTO_RANDOM_CASES cases (by default 500) of the current test, the first from the seed
/// GFXVELISTO_RANDOM_SEED (by default 1) and each next one from the next seed. `run` gives what went wrong in the
/// case of a seed, or nothing. Each failing case is a failure of the test, with the command that runs it alone; the
/// test ends at its GFXVELISTO_RANDOM_FAULTS-th (by default its first).
void RunRandomCases(const std::function<std::string(std::uint32_t seed)>& run);

/// The lines, each ended.
std::string Join(const std::vector<std::string>& lines);

/// The draws of a case, all from one seed, so that the seed makes the case again.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}

    /// Below `count`, which is not 0.
    unsigned Pick(std::size_t count) { return std::uniform_int_distribution<unsigned>(0, count - 1)(m_engine); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    std::uint32_t Number() { return m_engine(); }
    std::uint64_t Wide() { return std::uint64_t{m_engine()} << 32U | m_engine(); }

    template <class T, std::size_t N>
    T PickOf(const T (&values)[N])
    {
        return values[Pick(N)];
    }
    /// Of values that are not empty.
    template <class T>
    const T& PickOf(const std::vector<T>& values)
    {
        return values[Pick(values.size())];
    }
    template <class Values>
    void Shuffle(Values& values)
    {
        std::ranges::shuffle(values, m_engine);
    }

private:
    std::mt19937 m_engine;
};

/// A case of a random test: its draws, and the steps that it takes, which tell a failing case.
class RandomCase : public Random {
public:
    explicit RandomCase(std::uint32_t seed) : Random(seed), m_seed(seed) {}

protected:
    /// The seed, `fault`, and the steps taken, after `heading`; for a case that does not hold.
    std::string Told(const std::string& fault, const std::string& heading = "after these steps:") const;

    std::vector<std::string> m_steps;

private:
    const std::uint32_t m_seed;
};

/// A family of cases: what a case may do, as a random test's own bits, and its name.
struct RandomFamily {
    unsigned bits;
    const char* name;
};

inline void PrintTo(const RandomFamily& family, std::ostream* out)
{
    *out << family.name;
}

/// Names a random test's parameter by its family.
std::string FamilyName(const testing::TestParamInfo<RandomFamily>& info);

} // namespace test
