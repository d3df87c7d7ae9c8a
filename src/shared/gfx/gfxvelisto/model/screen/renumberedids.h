#pragma once

#include "zandelbasics/refcounted.h"

#include <cstdint>
#include <unordered_map>

namespace HmiGfx {

/// The element ids that the items and parts of one screen carry since they were renumbered. The screen's
/// index keeps each element under the id that it was filed with, so only this knows the new ones; the
/// screen assigns none of them. The screen shares it with the objects of its items and parts, which may
/// outlive the screen.
///
/// It also keeps whether a part may have come before the part that it hangs on, so that a write keeps the
/// parts in the order of their arrival, with no pass over them, until something may have upset that order.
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

    /// Whether a part may come before its parent part, or hang on a loop of parts: once a part was filed
    /// whose parent was no element yet, a part was re-hung, or anything was renumbered.
    bool PartsMayBeOutOfOrder() const noexcept { return m_partsMayBeOutOfOrder || !m_carriers.empty(); }
    void NotePartsMayBeOutOfOrder() noexcept { m_partsMayBeOutOfOrder = true; }

private:
    bool m_partsMayBeOutOfOrder = false;
    std::unordered_map<std::uint32_t, std::uint32_t> m_carriers; ///< how many elements carry each id
};

} // namespace HmiGfx
