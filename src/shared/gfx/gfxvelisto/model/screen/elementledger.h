#pragma once

#include "model/screen/elementcatalogs.h"
#include "support/trace.h"

namespace HmiGfx {

/// Whether an element id of one screen, or of one faceplate type, is taken, carried or left: the one place that
/// answers it, for adding, reading and writing alike.
///
/// - An id is taken when an item or a part was filed under it, carries it, or has left it. Nothing new is added or
///   read in under a taken id, whatever the root writes, so no id is given twice.
/// - An id is carried when an element that the root writes carries it now.
/// - An id is left when an element that the root writes has carried it, as the one it was filed under or one that
///   it passed through, and no such element carries it now. What names a left id is dropped by a read and refused
///   by a write, since a read of the blob would drop it or give it to another element.
///
/// A screen writes its items and parts; a faceplate type its items alone, so for it parts neither carry nor leave
/// an id. Only renumbering an element makes an id left or carried by another than the element filed under it, so
/// until something is renumbered each answer costs one test beyond the index.
class ElementLedger {
public:
    /// Which elements the root writes.
    enum class Written { ItemsAndParts, Items };

    ElementLedger(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts, const ElementNotes& notes,
                  Written written) noexcept
        : m_items(items), m_parts(parts), m_notes(notes), m_writesParts(written == Written::ItemsAndParts)
    {
    }

    /// Whether no element has ever been renumbered, so that no id is left and each carries the id it was filed under.
    bool IsUntouched() const noexcept { return Renumbered().IsEmpty(); }

    bool IsTaken(std::uint32_t elementId) const noexcept
    {
        return m_items.Contains(elementId) || m_parts.Contains(elementId) || Renumbered().Holds(elementId);
    }
    /// For filing an element, whose own catalog refuses an id that it holds: whether the id is taken otherwise.
    bool IsTakenOutsideItems(std::uint32_t elementId) const noexcept
    {
        return m_parts.Contains(elementId) || Renumbered().Holds(elementId);
    }
    bool IsTakenOutsideParts(std::uint32_t elementId) const noexcept
    {
        return m_items.Contains(elementId) || Renumbered().Holds(elementId);
    }

    bool IsCarried(std::uint32_t elementId) const noexcept;
    /// The first written element that left the id, when the id is left; none when it is not.
    RenumberedIds::Leaver LeftBy(std::uint32_t elementId) const noexcept
    {
        return IsUntouched() ? RenumberedIds::Leaver() : FindLeaver(elementId);
    }

    /// Writes a record under `operation` for each id that two written elements carry, and is whether there was one.
    bool ReportsSharedIds(const Trace::Operation& operation) const;

private:
    const RenumberedIds& Renumbered() const noexcept { return m_notes.Renumbered; }
    RenumberedIds::Leaver FindLeaver(std::uint32_t elementId) const noexcept;

    const CScreenItemsCatalog& m_items;
    const CScreenItemPartsCatalog& m_parts;
    const ElementNotes& m_notes;
    bool m_writesParts;
};

} // namespace HmiGfx
