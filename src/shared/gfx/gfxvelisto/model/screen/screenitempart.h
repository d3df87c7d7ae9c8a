#pragma once

#include "model/screen/screenitem.h"

namespace HmiGfx {

class CRDFScreenItemPart final : public CCfObject<IGfxRDFScreenItemPart2, IGfxRDFScreenItemPart> {
public:
    /// `renumbered` is the screen's, and not null.
    CRDFScreenItemPart(std::shared_ptr<CRdfTarv20ScreenItemPart> entity,
                       std::shared_ptr<RenumberedIds> renumbered) noexcept
        : m_entity(std::move(entity)), m_renumbered(std::move(renumbered))
    {
    }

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
    std::shared_ptr<CRdfTarv20ScreenItemPart> m_entity;
    std::shared_ptr<RenumberedIds> m_renumbered;
    Hmi::CSimpleHmiPtr<CRDFScreenItem> m_description;
};

} // namespace HmiGfx
