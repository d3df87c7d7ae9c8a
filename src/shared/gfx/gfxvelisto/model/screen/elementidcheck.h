#pragma once

#include "model/screen/elementcatalogs.h"
#include "support/trace.h"

#include <vector>

/// The format of a record of `ElementIdCheck::Names`, which says what still names the id in `what`.
#define LEFT_ID_RECORD(what) "%1: The screen %2 of type %3 that had the element id %4 now has %5, but " what

namespace HmiGfx {

/// Whether the element ids of a screen, or of a faceplate type, still hold together, which a write must know
/// first. A read of the blob would drop one of two elements that carry one id, and drop or misplace what
/// names an id that no element carries. Only renumbering an item or a part can bring either about, since it
/// moves nothing that names the element; until something is renumbered the check costs one test.
///
/// An id is left when an element has carried it, as the one it was filed under or one that it passed
/// through, and no element carries it now.
class ElementIdCheck {
public:
    /// Which elements the write holds: a screen writes its items and parts, a faceplate type its items alone.
    enum class Written { ItemsAndParts, Items };

    /// Fails, with a record under `operation` for each, when two written elements carry one id.
    ElementIdCheck(const Trace::Operation& operation, const CScreenItemsCatalog& items,
                   const CScreenItemPartsCatalog& parts, const RenumberedIds& renumbered,
                   Written written = Written::ItemsAndParts);

    /// Whether anything that names an element still needs to be held against `Names`.
    bool HasLeftIds() const noexcept { return !m_left.empty(); }

    /// Fails, with a record in `format`, when `elementId` is left. In `format`, made by `LEFT_ID_RECORD`, %1 is
    /// the operation; %2, %3, %4 and %5 are the kind and type of an element that left it, the id and the one
    /// that the element carries now; %6 and %7 are `first` and `second`.
    void Names(std::uint32_t elementId, const char* format, std::uint32_t first = 0, std::uint32_t second = 0);

    CfResult Result() const noexcept { return m_hasFailed ? CF_R_FAILED : CF_SUCCESS; }

private:
    struct Element {
        std::uint32_t id; ///< the one that it was filed under, or one that it left
        std::uint32_t elementId;
        std::uint32_t type;
        const char* kind;
    };

    void Collect(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts);
    /// Writes a record for each id that two elements carry.
    void CheckCarriers(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts);
    /// Keeps in `m_left` each id that an element has left and none carries.
    void CollectLeft(const CScreenItemsCatalog& items, const CScreenItemPartsCatalog& parts,
                     const RenumberedIds& renumbered);
    bool IsCarried(std::uint32_t elementId, const CScreenItemsCatalog& items,
                   const CScreenItemPartsCatalog& parts) const noexcept;
    void Fail(const char* format, const auto&... parameters) noexcept;

    Trace::Operation m_operation;
    bool m_writesParts;
    std::vector<Element> m_renumbered; ///< under the id that they were filed with, by the id that they carry now
    std::vector<Element> m_left;       ///< by the id that they left
    bool m_hasFailed = false;
};

} // namespace HmiGfx
