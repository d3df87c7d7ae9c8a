#include "model/screen/dynamics.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CTarv20TagDynamic::GetTagId(tagCFSREF** pTagID) noexcept
{
    REQUIRE(nullptr != pTagID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Tag, pTagID);
}

CfResult CTarv20TagDynamic::IsDirect(bool* pIsDirect) noexcept
{
    REQUIRE(nullptr != pIsDirect, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->IsDirect, pIsDirect);
}

CfResult CTarv20TagDynamic::GetAffectsCurrentQuality(bool* pAffects) noexcept
{
    REQUIRE(nullptr != pAffects, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->AffectsCurrentQuality, pAffects);
}

CfResult CTarv20TagDynamic::GetDirection(std::uint32_t* pDirection) noexcept
{
    REQUIRE(nullptr != pDirection, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Direction, pDirection);
}

CfResult CTarv20TagDynamic::SetTagId(const tagCFSREF* pTagID) noexcept
{
    return Assign(m_entity->Tag, pTagID);
}

CfResult CTarv20TagDynamic::IsDirect(std::uint8_t isDirect) noexcept
{
    return Assign(m_entity->IsDirect, isDirect == 1);
}

CfResult CTarv20TagDynamic::SetAffectsCurrentQuality(std::uint8_t affects) noexcept
{
    return Assign(m_entity->AffectsCurrentQuality, affects == 1);
}

CfResult CTarv20TagDynamic::SetDirection(std::uint32_t direction) noexcept
{
    return Assign(m_entity->Direction, static_cast<std::uint8_t>(direction));
}

CfResult CTarv20FlashingDynamic::GetValue(tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Value, pValue);
}

CfResult CTarv20FlashingDynamic::GetAlternateValue(tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->AlternateValue, pValue);
}

CfResult CTarv20FlashingDynamic::GetFlashingCondition(std::uint32_t* pFlashingCondition) noexcept
{
    REQUIRE(nullptr != pFlashingCondition, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->FlashingCondition, pFlashingCondition);
}

CfResult CTarv20FlashingDynamic::GetFlashingRate(std::uint32_t* pFlashingRate) noexcept
{
    REQUIRE(nullptr != pFlashingRate, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->FlashingRate, pFlashingRate);
}

CfResult CTarv20FlashingDynamic::SetValue(const tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity->Value, *pValue);
}

CfResult CTarv20FlashingDynamic::SetAlternateValue(const tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity->AlternateValue, *pValue);
}

CfResult CTarv20FlashingDynamic::SetFlashingCondition(std::uint32_t flashingCondition) noexcept
{
    return Assign(m_entity->FlashingCondition, static_cast<std::uint8_t>(flashingCondition));
}

CfResult CTarv20FlashingDynamic::SetFlashingRate(std::uint32_t flashingRate) noexcept
{
    return Assign(m_entity->FlashingRate, static_cast<std::uint8_t>(flashingRate));
}

CfResult CTarv20ResourceListDynamic::GetResourceList(tagCFREF** ppResourceList) noexcept
{
    REQUIRE(nullptr != ppResourceList, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->ResourceList, ppResourceList);
}

CfResult CTarv20ResourceListDynamic::GetTag(tagCFREF** ppTag) noexcept
{
    REQUIRE(nullptr != ppTag, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Tag, ppTag);
}

CfResult CTarv20ResourceListDynamic::SetResourceList(const tagCFREF* pResourceList) noexcept
{
    return Assign(m_entity->ResourceList, pResourceList);
}

CfResult CTarv20ResourceListDynamic::SetTag(const tagCFREF* pTag) noexcept
{
    return Assign(m_entity->Tag, pTag);
}

CfResult CTarv20PropertyLinkDynamic::GetSourceScreenElementId(std::uint32_t* pElementId) noexcept
{
    REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourceScreenElementId, pElementId);
}

CfResult CTarv20PropertyLinkDynamic::GetSourcePropertyId(std::uint32_t* pPropertyId) noexcept
{
    REQUIRE(nullptr != pPropertyId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourcePropertyId, pPropertyId);
}

CfResult CTarv20PropertyLinkDynamic::HasName(bool* pbHasName) noexcept
{
    REQUIRE(nullptr != pbHasName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourcePropertyName.Flags != 0, pbHasName);
}

CfResult CTarv20PropertyLinkDynamic::GetName(CFSTR* ppstrName) noexcept
{
    REQUIRE(nullptr != ppstrName, CF_R_INVALID_ARGUMENTS);
    return StoreUnlessEmpty(m_entity->SourcePropertyName.Text, ppstrName);
}

CfResult CTarv20PropertyLinkDynamic::SetSourceScreenElementId(std::uint32_t elementId) noexcept
{
    return Assign(m_entity->SourceScreenElementId, elementId);
}

CfResult CTarv20PropertyLinkDynamic::SetSourcePropertyId(std::uint32_t propertyId) noexcept
{
    return Assign(m_entity->SourcePropertyId, propertyId);
}

CfResult CTarv20PropertyLinkDynamic::SetSourcePropertyName(CFSTR propertyName) noexcept
try {
    REQUIRE(nullptr != propertyName, CF_R_INVALID_ARGUMENTS);
    m_entity->SourcePropertyName = {ToRdf(propertyName), CRdfTarv20OptionalName::kHasName};
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
