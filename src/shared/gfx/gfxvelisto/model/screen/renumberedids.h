#pragma once

#include "zandelbasics/refcounted.h"

#include <cstdint>
#include <unordered_map>

namespace HmiGfx {

/// The element ids that the items and parts of one screen carry since they were renumbered. The screen's
/// index keeps each element under the id that it was filed with, so only this knows the new ones; the
/// screen assigns none of them. The screen shares it with the objects of its items and parts, which may
/// outlive the screen.
class RenumberedIds final : public CRdfFwRefCounted {
public:
    bool IsEmpty() const noexcept { return m_carriers.empty(); }
    bool Contains(std::uint32_t elementId) const noexcept
    {
        return !m_carriers.empty() && m_carriers.contains(elementId);
    }

    void Add(std::uint32_t elementId) { ++m_carriers[elementId]; }
    /// Takes back one `Add` of the id.
    void Remove(std::uint32_t elementId) noexcept
    {
        if (const auto carriers = m_carriers.find(elementId); carriers != m_carriers.end() && --carriers->second == 0)
            m_carriers.erase(carriers);
    }

private:
    std::unordered_map<std::uint32_t, std::uint32_t> m_carriers; ///< how many elements carry each id
};

} // namespace HmiGfx
