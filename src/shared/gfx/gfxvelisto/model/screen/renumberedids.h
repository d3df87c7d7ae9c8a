#pragma once

#include "zandelbasics/refcounted.h"

#include <cstdint>
#include <unordered_map>

struct CRdfTarv20ScreenItem;

namespace HmiGfx {

/// The element ids that the items and parts of one screen carry since they were renumbered, and those that
/// they have left. The screen's index keeps each element under the id that it was filed with, so only this
/// knows the others; the screen assigns none of them. The screen shares it with the objects of its items and
/// parts, which may outlive the screen.
///
/// It also keeps whether a part may have come before the part that it hangs on, so that a write keeps the
/// parts in the order of their arrival, with no pass over them, until something may have upset that order.
class RenumberedIds final : public CRdfFwRefCounted {
public:
    /// The element that left an id, known by its entity, or by that of its description for a part. The
    /// screen's own entities outlive it; it is never followed beyond them.
    using Element = const CRdfTarv20ScreenItem*;

    /// Whether no element has ever been renumbered.
    bool IsEmpty() const noexcept { return m_carriers.empty(); }
    /// Whether a renumbered element carries the id now.
    bool Contains(std::uint32_t elementId) const noexcept
    {
        return !m_carriers.empty() && m_carriers.contains(elementId);
    }
    /// Whether a renumbered element has carried the id, whichever carries it now: the one that it was filed
    /// under, or one that it passed through.
    bool HasLeft(std::uint32_t elementId) const noexcept { return !m_left.empty() && m_left.contains(elementId); }
    /// Whether a renumbered element carries the id now or has carried it.
    bool Holds(std::uint32_t elementId) const noexcept { return !m_carriers.empty() && HoldsAfterAll(elementId); }

    /// Notes that `element`, which carries `from` and was renumbered before if `wasRenumbered`, carries `to`
    /// from now on. When it fails the element still carries `from`, which may then be noted as left: that
    /// counts only once no element carries it.
    void Move(Element element, std::uint32_t from, std::uint32_t to, bool wasRenumbered)
    {
        if (from != to)
            m_left.try_emplace(from, element);
        ++m_carriers[to];
        if (wasRenumbered)
            Remove(from);
    }

    /// Each id that a renumbered element has left, with the first element that left it.
    const std::unordered_map<std::uint32_t, Element>& Left() const noexcept { return m_left; }

    /// Whether a part may come before its parent part, or hang on a loop of parts: once a part was filed
    /// whose parent was no element yet, a part was re-hung, or anything was renumbered.
    bool PartsMayBeOutOfOrder() const noexcept { return m_partsMayBeOutOfOrder || !m_carriers.empty(); }
    void NotePartsMayBeOutOfOrder() noexcept { m_partsMayBeOutOfOrder = true; }

private:
    /// Out of line, since a read asks `Holds` of each element and seldom gets this far.
    bool HoldsAfterAll(std::uint32_t elementId) const noexcept;
    /// Takes back one carrier of the id.
    void Remove(std::uint32_t elementId) noexcept
    {
        if (const auto carriers = m_carriers.find(elementId); carriers != m_carriers.end() && --carriers->second == 0)
            m_carriers.erase(carriers);
    }

    bool m_partsMayBeOutOfOrder = false;
    std::unordered_map<std::uint32_t, std::uint32_t> m_carriers; ///< how many elements carry each id
    std::unordered_map<std::uint32_t, Element> m_left;
};

} // namespace HmiGfx
