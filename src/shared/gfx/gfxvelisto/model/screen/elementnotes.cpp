/*
 * Keeps two hash maps in step as elements are renumbered: how many renumbered elements carry each
 * id now, and which were the first to leave it. `Move` alone changes the maps, and the queries
 * read them. No entry of the second map is ever taken out, so an id that is carried again still
 * has its leavers.
 */
#include "model/screen/elementnotes.h"

namespace HmiGfx {

bool RenumberedIds::HoldsAfterAll(std::uint32_t elementId) const noexcept
{
    return m_carriers.contains(elementId) || m_left.contains(elementId);
}

bool RenumberedIds::Carries(std::uint32_t elementId, bool parts) const noexcept
{
    if (m_carriers.empty())
        return false;
    const auto carriers = m_carriers.find(elementId);
    return carriers != m_carriers.end() && (carriers->second.items > 0 || (parts && carriers->second.parts > 0));
}

const RenumberedIds::Leavers* RenumberedIds::LeaversOf(std::uint32_t elementId) const noexcept
{
    if (m_left.empty())
        return nullptr;
    const auto leavers = m_left.find(elementId);
    return leavers != m_left.end() ? &leavers->second : nullptr;
}

void RenumberedIds::Move(Element element, ElementKind kind, std::uint32_t from, std::uint32_t to, bool wasRenumbered)
{
    const bool isItem = kind == ElementKind::Item;
    if (from != to) {
        Leavers& leavers = m_left[from];
        if (leavers.first.element == nullptr)
            leavers.first = {element, kind};
        if (isItem && leavers.firstItem == nullptr)
            leavers.firstItem = element;
    }
    // Counted before the old id is given up: a repeated move from 7 to 7 takes the count from 1 to
    // 2 and back to 1, and the map, whose emptiness means that nothing was renumbered, never
    // empties again.
    Carriers& carriers = m_carriers[to];
    ++(isItem ? carriers.items : carriers.parts);
    // A first move has nothing to take back, since the id that the element was filed under was
    // never counted for it.
    if (!wasRenumbered)
        return;
    // Takes back one carrier of the id that the element leaves.
    const auto left = m_carriers.find(from);
    std::uint32_t& count = isItem ? left->second.items : left->second.parts;
    if (--count == 0 && left->second.items + left->second.parts == 0)
        m_carriers.erase(left);
}

} // namespace HmiGfx
