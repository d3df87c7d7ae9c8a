#include "tests/support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace test {
namespace {

thread_local AllocationWatch* s_watch = nullptr;

} // namespace

AllocationWatch::AllocationWatch(std::size_t failing) noexcept : m_failing(failing)
{
    s_watch = this;
}

AllocationWatch::~AllocationWatch()
{
    s_watch = nullptr;
}

AllocationPause::AllocationPause() noexcept : m_paused(std::exchange(s_watch, nullptr)) {}

AllocationPause::~AllocationPause()
{
    s_watch = m_paused;
}

bool AllocationWatch::Admit(std::size_t size) noexcept
{
    if (s_watch == nullptr)
        return true;
    s_watch->m_largest = std::max(s_watch->m_largest, size);
    s_watch->m_total += size;
    return ++s_watch->m_count != s_watch->m_failing;
}

testing::AssertionResult FailsWheneverMemoryRunsOut(const std::function<CfResult()>& operation,
                                                    const std::function<bool()>& isUnchanged)
{
    for (std::size_t failing = 1;; ++failing) {
        const auto [result, ranOut] = [&] {
            const AllocationWatch watch(failing);
            const CfResult answer = operation();
            return std::pair(answer, watch.Count() >= failing);
        }();
        if (!ranOut && failing == 1)
            return testing::AssertionFailure() << "it allocates nothing";
        if (result != (ranOut ? CF_R_NO_MEMORY : CF_SUCCESS))
            return testing::AssertionFailure() << "it answers " << result << " with allocation " << failing
                                               << (ranOut ? " failing" : " never reached");
        if (!ranOut)
            return testing::AssertionSuccess();
        if (isUnchanged && !isUnchanged())
            return testing::AssertionFailure() << "it leaves a change behind when allocation " << failing << " fails";
    }
}

} // namespace test

// Over malloc, where the sanitizers still see every block. They bring their own of each form, so
// each is replaced; the over-aligned ones, which nothing here uses, stay theirs in pairs.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return test::AllocationWatch::Admit(size) ? std::malloc(std::max<std::size_t>(size, 1)) : nullptr;
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

// Not inlined, or the compiler takes the free for a mismatch with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// clang-format off
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
// clang-format on
