#pragma once

#include "gfxvelisto/dynamics.h"
#include "gfxvelisto/object.h"
#include "rdf/entity/dynamics.h"

namespace HmiGfx {

// Each is a view of an entity that it shares with the entity of its record.

class CTarv20TagDynamic final : public CCfObject<IGfxRdfTarv20TagDynamic2, IGfxRdfTarv20TagDynamic> {
public:
    explicit CTarv20TagDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20TagDynamic> entity) noexcept : m_entity(std::move(entity))
    {
    }

    CfResult GetTagId(tagCFSREF** pTagID) noexcept override;
    CfResult IsDirect(bool* pIsDirect) noexcept override;
    CfResult GetAffectsCurrentQuality(bool* pAffects) noexcept override;
    CfResult GetDirection(std::uint32_t* pDirection) noexcept override;
    CfResult SetTagId(const tagCFSREF* pTagID) noexcept override;
    CfResult IsDirect(std::uint8_t isDirect) noexcept override;
    CfResult SetAffectsCurrentQuality(std::uint8_t affects) noexcept override;
    CfResult SetDirection(std::uint32_t direction) noexcept override;

private:
    Hmi::CSimpleHmiPtr<CRdfTarv20TagDynamic> m_entity;
};

class CTarv20FlashingDynamic final : public CCfObject<IGfxRdfTarv20FlashingDynamic2, IGfxRdfTarv20FlashingDynamic> {
public:
    explicit CTarv20FlashingDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20FlashingDynamic> entity) noexcept
        : m_entity(std::move(entity))
    {
    }

    CfResult GetValue(tagCFVARIANT* pValue) noexcept override;
    CfResult GetAlternateValue(tagCFVARIANT* pValue) noexcept override;
    CfResult GetFlashingCondition(std::uint32_t* pFlashingCondition) noexcept override;
    CfResult GetFlashingRate(std::uint32_t* pFlashingRate) noexcept override;
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override;
    CfResult SetAlternateValue(const tagCFVARIANT* pValue) noexcept override;
    CfResult SetFlashingCondition(std::uint32_t flashingCondition) noexcept override;
    CfResult SetFlashingRate(std::uint32_t flashingRate) noexcept override;

private:
    Hmi::CSimpleHmiPtr<CRdfTarv20FlashingDynamic> m_entity;
};

class CTarv20ResourceListDynamic final
    : public CCfObject<IGfxRdfTarv20ResourceListDynamic2, IGfxRdfTarv20ResourceListDynamic> {
public:
    explicit CTarv20ResourceListDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20ResourceListDynamic> entity) noexcept
        : m_entity(std::move(entity))
    {
    }

    CfResult GetResourceList(tagCFREF** ppResourceList) noexcept override;
    CfResult GetTag(tagCFREF** ppTag) noexcept override;
    CfResult SetResourceList(const tagCFREF* pResourceList) noexcept override;
    CfResult SetTag(const tagCFREF* pTag) noexcept override;

private:
    Hmi::CSimpleHmiPtr<CRdfTarv20ResourceListDynamic> m_entity;
};

class CTarv20PropertyLinkDynamic final
    : public CCfObject<IGfxRdfTarv20PropertyLinkDynamic2, IGfxRdfTarv20PropertyLinkDynamic> {
public:
    explicit CTarv20PropertyLinkDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20PropertyLinkDynamic> entity) noexcept
        : m_entity(std::move(entity))
    {
    }

    CfResult GetSourceScreenElementId(std::uint32_t* pElementId) noexcept override;
    CfResult GetSourcePropertyId(std::uint32_t* pPropertyId) noexcept override;
    CfResult HasName(bool* pbHasName) noexcept override;
    CfResult GetName(CFSTR* ppstrName) noexcept override;
    CfResult SetSourceScreenElementId(std::uint32_t elementId) noexcept override;
    CfResult SetSourcePropertyId(std::uint32_t propertyId) noexcept override;
    CfResult SetSourcePropertyName(CFSTR propertyName) noexcept override;

private:
    Hmi::CSimpleHmiPtr<CRdfTarv20PropertyLinkDynamic> m_entity;
};

} // namespace HmiGfx
