#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/resourcelibrary.h"
#include "zandelresources/entities.h"

namespace HmiGfx {

class CRDFBinaryResourceLibraryEntry final : public CCfObject<IGfxRdfBinaryResourceEntry> {
public:
    explicit CRDFBinaryResourceLibraryEntry(std::uint32_t elementId) noexcept { m_entity.ElementID = elementId; }
    explicit CRDFBinaryResourceLibraryEntry(CRdfLocBinaryResourceLibraryEntry entity) noexcept
        : m_entity(std::move(entity))
    {
    }

    const CRdfLocBinaryResourceLibraryEntry& GetEntity() const noexcept { return m_entity; }

    CfResult SetResource(CfBlob resource) noexcept override;
    CfResult SetResourceFormat(std::uint32_t resourceFormat) noexcept override;
    CfResult SetDataType(std::uint32_t dataType) noexcept override;
    CfResult SetResourceFile(CFSTR resourceFile) noexcept override;
    CfResult SetValue(std::uint16_t value) noexcept override;
    CfResult GetResource(CfBlob* ppResource) noexcept override;
    CfResult GetResourceFormat(std::uint32_t* pResourceFormat) noexcept override;
    CfResult GetDataType(std::uint32_t* pDataType) noexcept override;
    CfResult GetResourceFile(CFSTR* ppResourceFile) noexcept override;
    CfResult GetValue(std::uint16_t* pValue) noexcept override;

private:
    CRdfLocBinaryResourceLibraryEntry m_entity;
};

} // namespace HmiGfx
