#pragma once

#include <atomic>
#include <cstdint>

/// The counter inside every reference-counted object. It belongs to the object and not to its
/// value: a copy starts at 0, and assigning changes nothing.
class CCfAtomicRefCount {
public:
    constexpr CCfAtomicRefCount() noexcept = default;
    constexpr CCfAtomicRefCount(const CCfAtomicRefCount& /*other*/) noexcept {}
    CCfAtomicRefCount& operator=(const CCfAtomicRefCount& /*other*/) noexcept { return *this; }

    std::uint32_t Increment() noexcept { return ++m_count; }
    std::uint32_t Decrement() noexcept { return --m_count; }

private:
    std::atomic<std::uint32_t> m_count{0};
};
