#pragma once

#include "zandelbasics/persistence.h"
#include "zandelbasics/refcounted.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct CRdfTarv20ScreenItem;

namespace HmiGfx {

/// Whether an element is a screen's item or the description of one of its parts.
enum class ElementKind : std::uint8_t { Item, Part };

/// The element ids that the items and parts of one screen carry since they were renumbered, and those that
/// they have left. The screen's index keeps each element under the id that it was filed with, so only this
/// knows the others; the screen assigns none of them.
class RenumberedIds {
public:
    /// The element that left an id, known by its entity, or by that of its description for a part. Its object
    /// holds it, and the screen holds the object.
    using Element = const CRdfTarv20ScreenItem*;

    /// An element that left an id, and its kind; none when its element is null.
    struct Leaver {
        Element element = nullptr;
        ElementKind kind = ElementKind::Item;
    };
    /// The first elements that left one id: of either kind, and of the items alone, which may be none.
    struct Leavers {
        Leaver first;
        Element firstItem = nullptr;
    };

    /// Whether no element has ever been renumbered.
    bool IsEmpty() const noexcept { return m_carriers.empty(); }
    /// Whether a renumbered element carries the id now or has carried it, of either kind.
    bool Holds(std::uint32_t elementId) const noexcept { return !m_carriers.empty() && HoldsAfterAll(elementId); }
    /// Whether a renumbered element carries the id now: an item, or with `parts` a part too.
    bool Carries(std::uint32_t elementId, bool parts) const noexcept;
    /// Null when no renumbered element has left the id, whichever carries it now.
    const Leavers* LeaversOf(std::uint32_t elementId) const noexcept;

    /// Notes that `element`, which carries `from` and was renumbered before if `wasRenumbered`, carries `to`
    /// from now on. When it fails the element still carries `from`, which may then be noted as left: that
    /// counts only once no element carries it.
    void Move(Element element, ElementKind kind, std::uint32_t from, std::uint32_t to, bool wasRenumbered);

private:
    /// How many renumbered elements of each kind carry one id.
    struct Carriers {
        std::uint32_t items = 0;
        std::uint32_t parts = 0;
    };

    /// Out of line, since a read asks `Holds` of each element and seldom gets this far.
    bool HoldsAfterAll(std::uint32_t elementId) const noexcept;

    std::unordered_map<std::uint32_t, Carriers> m_carriers;
    std::unordered_map<std::uint32_t, Leavers> m_left;
};

/// Whether the parts of a screen may have left the order in which each stands after the part that it hangs on,
/// hang on a loop of parts, or nest deeper than a host takes, so that a write or the end of a read must find their
/// order; until then they stand in their order of arrival, and nothing walks them. It is raised once a part is
/// filed whose parent is no element yet, a part is re-hung, an element is renumbered, or as many parts are filed
/// on parts filed before them as a chain too deep for a host needs.
///
/// It never comes down: a part left hanging on a parent that is missing still waits for it, and a later read
/// can bring that parent and close a loop through the part.
class PartOrderAlarm {
public:
    bool IsRaised() const noexcept { return m_isRaised; }
    void Raise() noexcept { m_isRaised = true; }
    /// That a part is filed on a part that was filed before it.
    void NoteOnPart() noexcept
    {
        if (++m_partsOnParts >= kRdfMaxNesting)
            Raise();
    }

private:
    bool m_isRaised = false;
    std::size_t m_partsOnParts = 0;
};

/// What the objects of one screen's items and parts note for the screen, which its index cannot see. The screen
/// shares it with them, and they may outlive the screen.
class ElementNotes final : public CRdfFwRefCounted {
public:
    RenumberedIds Renumbered;
    PartOrderAlarm PartOrder;
};

} // namespace HmiGfx
