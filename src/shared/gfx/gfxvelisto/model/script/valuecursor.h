#pragma once

#include "support/values.h"

#include <limits>

namespace HmiGfx {

/// Enumerates a list of plain values, which may grow meanwhile. It starts out at the end.
class ValueCursor {
public:
    CfResult First(const auto& values, auto* pValue) noexcept
    {
        m_next = 0;
        return Next(values, pValue);
    }

    CfResult Next(const auto& values, auto* pValue) noexcept
    try {
        if (m_next >= values.size())
            return CF_R_NOT_EXISTING;
        RETURN_IF_FAILED(Store(values[m_next], pValue));
        ++m_next;
        return CF_SUCCESS;
    }
    CATCH_RETURN

private:
    std::size_t m_next = std::numeric_limits<std::size_t>::max();
};

} // namespace HmiGfx
