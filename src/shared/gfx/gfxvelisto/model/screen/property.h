#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/screenitem.h"
#include "rdf/entity/screenitems.h"

#include <memory>

namespace HmiGfx {

/// A view of one property in the entity of its item. Properties are never removed, so the index
/// lasts where an address would not. It shares the entity and not the item object, which holds it.
class CRDFProperty final : public CCfObject<IGfxRDFProperty> {
public:
    CRDFProperty(std::shared_ptr<const CRdfTarv20ScreenItem> item, std::size_t index) noexcept
        : m_item(std::move(item)), m_index(index)
    {
    }

    CfResult GetPropertyID(std::uint32_t* pPropertyID) noexcept override;
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override;
    CfResult GetDatatype(std::uint8_t* pDataType) noexcept override;
    CfResult HasName(bool* pbHasName) noexcept override;
    CfResult GetName(CFSTR* ppstrName) noexcept override;

private:
    const CRdfTarv20Property& GetEntity() const noexcept { return m_item->Properties[m_index]; }

    std::shared_ptr<const CRdfTarv20ScreenItem> m_item;
    std::size_t m_index;
};

} // namespace HmiGfx
