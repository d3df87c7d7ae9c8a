#include "model/resource/listentry.h"

#include "support/errortexts.h"
#include "support/values.h"

namespace HmiGfx {

template <class Kind>
void ResourceListEntry<Kind>::SetVantorID(tagCFREF listId) noexcept
{
    m_vantorId.emplace(listId).element = m_entity.RefElementID;
}

template <class Kind>
CfResult ResourceListEntry<Kind>::WriteEntry(Writer& writer) const
{
    return Trace::CheckCreate(THIS_OPERATION, writer.Create(m_entity));
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetSubElementID(std::uint32_t* pSubElementID) noexcept
{
    REQUIRE(nullptr != pSubElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.SubElementID, pSubElementID);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetFlags(std::uint32_t* pFlags) noexcept
{
    REQUIRE(nullptr != pFlags, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flags, pFlags);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetRefElementID(std::uint32_t* pElementID) noexcept
{
    REQUIRE(nullptr != pElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.RefElementID, pElementID);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetRefElementIDAsVantorID(tagCFSREF** ppVantorID) noexcept
try {
    REQUIRE(nullptr != ppVantorID, CF_R_INVALID_ARGUMENTS);
    (m_vantorId ? CCfSREF(*m_vantorId) : CCfSREF()).MoveTo(ppVantorID);
    return CF_SUCCESS;
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValue(std::int32_t* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Value, pValue);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValueRange1(std::int32_t* pValueRange) noexcept
{
    REQUIRE(nullptr != pValueRange, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ValueRange1, pValueRange);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValueRange2(std::int32_t* pValueRange) noexcept
{
    REQUIRE(nullptr != pValueRange, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ValueRange2, pValueRange);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetSubElementID(std::uint32_t subElementId) noexcept
{
    return Assign(m_entity.SubElementID, subElementId);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetFlags(std::uint8_t flags) noexcept
{
    return Assign(m_entity.Flags, flags);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetRefElementID(std::uint32_t elementId) noexcept
{
    return Assign(m_entity.RefElementID, elementId);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValue(std::int32_t value) noexcept
{
    return Assign(m_entity.Value, value);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValueRange1(std::int32_t valueRange) noexcept
{
    return Assign(m_entity.ValueRange1, valueRange);
}

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValueRange2(std::int32_t valueRange) noexcept
{
    return Assign(m_entity.ValueRange2, valueRange);
}

template class ResourceListEntry<TextEntryKind>;
template class ResourceListEntry<GraphicEntryKind>;

CfResult CRDFGraphicListEntry::GetFlashingEnabled(bool* pEnabled) noexcept
{
    REQUIRE(nullptr != pEnabled, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.Enabled == 1, pEnabled);
}

CfResult CRDFGraphicListEntry::GetFlashingRate(std::uint32_t* pFlashingRate) noexcept
{
    REQUIRE(nullptr != pFlashingRate, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.Rate, pFlashingRate);
}

CfResult CRDFGraphicListEntry::GetFlashingGraphicRefElementID(std::uint32_t* pElementID) noexcept
{
    REQUIRE(nullptr != pElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.RefElementID, pElementID);
}

CfResult CRDFGraphicListEntry::GetUseFlashingTransparentColor(bool* pUseFlashingColor) noexcept
{
    REQUIRE(nullptr != pUseFlashingColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.UseTransparentColor == 1, pUseFlashingColor);
}

CfResult CRDFGraphicListEntry::GetFlashingTransparentColor(std::uint32_t* pColor) noexcept
{
    REQUIRE(nullptr != pColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.TransparentColor, pColor);
}

CfResult CRDFGraphicListEntry::GetUseTransparentColor(bool* pUseTransparentColor) noexcept
{
    REQUIRE(nullptr != pUseTransparentColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.UseTransparentColor == 1, pUseTransparentColor);
}

CfResult CRDFGraphicListEntry::GetTransparentColor(std::uint32_t* pColor) noexcept
{
    REQUIRE(nullptr != pColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.TransparentColor, pColor);
}

CfResult CRDFGraphicListEntry::EnableFlashing(bool enable) noexcept
{
    return Assign(m_entity.Flashing.Enabled, enable);
}

CfResult CRDFGraphicListEntry::SetFlashingRate(std::uint32_t flashingRate) noexcept
{
    return Assign(m_entity.Flashing.Rate, flashingRate);
}

CfResult CRDFGraphicListEntry::SetFlashingGraphicRefElementID(std::uint32_t elementId) noexcept
{
    return Assign(m_entity.Flashing.RefElementID, elementId);
}

CfResult CRDFGraphicListEntry::UseFlashingTransparentColor(bool use) noexcept
{
    return Assign(m_entity.Flashing.UseTransparentColor, use);
}

CfResult CRDFGraphicListEntry::SetFlashingTransparentColor(std::uint32_t color) noexcept
{
    return Assign(m_entity.Flashing.TransparentColor, color);
}

CfResult CRDFGraphicListEntry::UseTransparentColor(bool use) noexcept
{
    return Assign(m_entity.UseTransparentColor, use);
}

CfResult CRDFGraphicListEntry::SetTransparentColor(std::uint32_t color) noexcept
{
    return Assign(m_entity.TransparentColor, color);
}

} // namespace HmiGfx
