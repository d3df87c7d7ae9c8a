#pragma once

// A test program that uses this has its global operator new replaced, for the shared libraries too.

#include "cordane/result.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace test {

/// Watches what this thread allocates while it lives. One at a time.
class AllocationWatch {
public:
    /// The allocation number `failing`, counted from 1, fails; those after it succeed again.
    explicit AllocationWatch(std::size_t failing = 0) noexcept;
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t Count() const noexcept { return m_count; }
    /// In bytes, whether or not they were freed again.
    std::size_t Largest() const noexcept { return m_largest; }
    std::size_t Total() const noexcept { return m_total; }

    /// For operator new: false when the allocation is to fail.
    static bool Admit(std::size_t size) noexcept;

private:
    std::size_t m_failing;
    std::size_t m_count = 0;
    std::size_t m_largest = 0;
    std::size_t m_total = 0;
};

/// While it lives, what this thread allocates is neither counted nor failed: for what a test itself
/// needs in the midst of an operation that is watched.
class AllocationPause {
public:
    AllocationPause() noexcept;
    ~AllocationPause();
    AllocationPause(const AllocationPause&) = delete;
    AllocationPause& operator=(const AllocationPause&) = delete;

private:
    AllocationWatch* m_paused;
};

/// Runs `operation` with its first allocation failing, then with its second, and so on. Each of
/// these runs must answer `CF_R_NO_MEMORY` and leave `isUnchanged` true; the first run in which
/// nothing fails must succeed.
testing::AssertionResult FailsWheneverMemoryRunsOut(const std::function<CfResult()>& operation,
                                                    const std::function<bool()>& isUnchanged = {});

} // namespace test
