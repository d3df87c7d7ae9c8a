#pragma once

#include "model/screen/elementnotes.h"
#include "model/screen/property.h"

#include <optional>
#include <vector>

namespace HmiGfx {

/// The entity is the one copy of the properties; an object for one is made when it is first asked for.
class CRDFScreenItem final : public CCfObject<IGfxRDFScreenItem2, IGfxRDFScreenItem> {
public:
    /// `notes` are the screen's, and not null. `kind` says whether the entity is an item or a part's description.
    CRDFScreenItem(std::shared_ptr<CRdfTarv20ScreenItem> entity, Hmi::CSimpleHmiPtr<ElementNotes> notes,
                   ElementKind kind = ElementKind::Item) noexcept
        : m_kind(kind), m_entity(std::move(entity)), m_notes(std::move(notes))
    {
    }

    const CRdfTarv20ScreenItem& GetEntity() const noexcept { return *m_entity; }
    std::uint32_t ElementId() const noexcept { return m_entity->ElementId; }
    /// The screen's, which it shares.
    ElementNotes& Notes() const noexcept { return *m_notes; }

    /// Appends a property or, with `replace`, changes the first that has the id. Without a `name`, it keeps its own.
    CfResult SetProperty(std::uint32_t propertyId, CRdfFwVariant value, std::optional<CRdfFwString> name, bool replace);

    CfResult GetType(std::uint32_t* pItemType) noexcept override;
    CfResult GetTypeName(CFSTR* pItemTypeName) noexcept override;
    CfResult GetElementId(std::uint32_t* pElementId) noexcept override;
    CfResult GetFirstProperty(IGfxRDFProperty** ppProperty) noexcept override;
    CfResult GetNextProperty(IGfxRDFProperty** ppProperty) noexcept override;
    CfResult GetPropertyById(std::uint32_t propertyId, IGfxRDFProperty** ppProperty) noexcept override;
    CfResult SetPropertyIndex(std::int32_t nIndex) noexcept override;
    CfResult SetType(std::uint32_t itemType) noexcept override;
    CfResult SetTypeName(CFSTR itemTypeName) noexcept override;
    CfResult SetElementId(std::uint32_t elementId) noexcept override;

private:
    /// The index of the first property with the id; the number of properties when none has it.
    std::size_t FindProperty(std::uint32_t propertyId) const noexcept;
    /// Null past the end.
    Hmi::CSimpleHmiPtr<CRDFProperty> PropertyAt(std::size_t index);
    /// Stores null past the end.
    void MoveToProperty(std::ptrdiff_t index, IGfxRDFProperty** ppProperty);

    bool m_isRenumbered = false; ///< first, in the room that the base leaves
    ElementKind m_kind;
    std::shared_ptr<CRdfTarv20ScreenItem> m_entity;
    Hmi::CSimpleHmiPtr<ElementNotes> m_notes; ///< hold the element id once `SetElementId` has been called
    std::vector<Hmi::CSimpleHmiPtr<CRDFProperty>> m_rdfPropertyList; ///< by index; null until asked for
    std::ptrdiff_t m_nPropertyEnumeratorIndex = -1;
};

} // namespace HmiGfx
