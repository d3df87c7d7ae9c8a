#pragma once

#include "model/screen/screenitem.h"

namespace HmiGfx {

class CRDFScreenItemPart final : public CCfObject<IGfxRDFScreenItemPart2, IGfxRDFScreenItemPart> {
public:
    /// `notes` are the screen's, and not null.
    CRDFScreenItemPart(std::shared_ptr<CRdfTarv20ScreenItemPart> entity,
                       Hmi::CSimpleHmiPtr<ElementNotes> notes) noexcept
        : m_entity(std::move(entity)), m_notes(std::move(notes))
    {
    }
    CRDFScreenItemPart(const CRDFScreenItemPart&) = delete;
    CRDFScreenItemPart& operator=(const CRDFScreenItemPart&) = delete;

    const CRdfTarv20ScreenItemPart& GetEntity() const noexcept { return *m_entity; }
    std::uint32_t ElementId() const noexcept { return m_entity->Description.ElementId; }

    /// Made when first asked for, over the description inside the part's entity, which it shares.
    Hmi::CSimpleHmiPtr<CRDFScreenItem> GetDescription();

    CfResult GetParentItem(std::uint32_t* pParentElementId) noexcept override;
    CfResult GetParentProperty(std::uint32_t* pParentPropertyId) noexcept override;
    CfResult GetParentPropertyName(CFSTR* pParentPropertyName) noexcept override;
    CfResult GetScreenItemDescription(IGfxRDFScreenItem** ppScreenItem) noexcept override;
    CfResult SetParentItem(std::uint32_t parentElementId) noexcept override;
    CfResult SetParentProperty(std::uint32_t parentPropertyId) noexcept override;
    CfResult SetParentPropertyName(CFSTR parentPropertyName) noexcept override;

private:
    ~CRDFScreenItemPart() override;

    bool m_hasDescription = false; ///< first, in the room that the base leaves
    std::shared_ptr<CRdfTarv20ScreenItemPart> m_entity;
    /// The screen's notes until the description is made, which keeps them from then on. The two share one word,
    /// so that a part takes no more memory than it did before ids could be renumbered.
    union {
        Hmi::CSimpleHmiPtr<ElementNotes> m_notes;
        Hmi::CSimpleHmiPtr<CRDFScreenItem> m_description;
    };
};

} // namespace HmiGfx
