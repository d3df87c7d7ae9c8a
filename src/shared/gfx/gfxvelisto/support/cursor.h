#pragma once

#include <cstdint>
#include <limits>

/// The place of a `GetFirst...`/`GetNext...` pair. Each step answers the index at which it arrives, and
/// goes on counting past the end.
class Cursor {
public:
    /// Stands on the first element, so that a walk that begins with `Next` begins with the second.
    Cursor() noexcept = default;

    static Cursor BeforeFirst() noexcept { return Cursor(std::numeric_limits<std::uint32_t>::max()); }

    std::uint32_t First() noexcept { return m_index = 0; }
    std::uint32_t Next() noexcept { return ++m_index; }

private:
    explicit Cursor(std::uint32_t index) noexcept : m_index(index) {}

    std::uint32_t m_index = 0;
};
