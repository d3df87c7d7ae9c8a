#include "model/screen/dynamics.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CTarv20TagDynamic::GetTagId(tagCFSREF** pTagID) noexcept
try {
    REQUIRE(nullptr != pTagID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Tag, pTagID);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::IsDirect(bool* pIsDirect) noexcept
try {
    REQUIRE(nullptr != pIsDirect, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->IsDirect, pIsDirect);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::GetAffectsCurrentQuality(bool* pAffects) noexcept
try {
    REQUIRE(nullptr != pAffects, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->AffectsCurrentQuality, pAffects);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::GetDirection(std::uint32_t* pDirection) noexcept
try {
    REQUIRE(nullptr != pDirection, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Direction, pDirection);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::SetTagId(const tagCFSREF* pTagID) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->Tag, pTagID);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::IsDirect(std::uint8_t isDirect) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->IsDirect, isDirect);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::SetAffectsCurrentQuality(std::uint8_t affects) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->AffectsCurrentQuality, affects);
}
CATCH_RETURN

CfResult CTarv20TagDynamic::SetDirection(std::uint32_t direction) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->Direction, direction);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::GetValue(tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Value, pValue);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::GetAlternateValue(tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->AlternateValue, pValue);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::GetFlashingCondition(std::uint32_t* pFlashingCondition) noexcept
try {
    REQUIRE(nullptr != pFlashingCondition, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->FlashingCondition, pFlashingCondition);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::GetFlashingRate(std::uint32_t* pFlashingRate) noexcept
try {
    REQUIRE(nullptr != pFlashingRate, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->FlashingRate, pFlashingRate);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::SetValue(const tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity->Value, *pValue);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::SetAlternateValue(const tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity->AlternateValue, *pValue);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::SetFlashingCondition(std::uint32_t flashingCondition) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->FlashingCondition, flashingCondition);
}
CATCH_RETURN

CfResult CTarv20FlashingDynamic::SetFlashingRate(std::uint32_t flashingRate) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->FlashingRate, flashingRate);
}
CATCH_RETURN

CfResult CTarv20ResourceListDynamic::GetResourceList(tagCFREF** ppResourceList) noexcept
try {
    REQUIRE(nullptr != ppResourceList, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->ResourceList, ppResourceList);
}
CATCH_RETURN

CfResult CTarv20ResourceListDynamic::GetTag(tagCFREF** ppTag) noexcept
try {
    REQUIRE(nullptr != ppTag, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Tag, ppTag);
}
CATCH_RETURN

CfResult CTarv20ResourceListDynamic::SetResourceList(const tagCFREF* pResourceList) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->ResourceList, pResourceList);
}
CATCH_RETURN

CfResult CTarv20ResourceListDynamic::SetTag(const tagCFREF* pTag) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->Tag, pTag);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::GetSourceScreenElementId(std::uint32_t* pElementId) noexcept
try {
    REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourceScreenElementId, pElementId);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::GetSourcePropertyId(std::uint32_t* pPropertyId) noexcept
try {
    REQUIRE(nullptr != pPropertyId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourcePropertyId, pPropertyId);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::HasName(bool* pbHasName) noexcept
try {
    REQUIRE(nullptr != pbHasName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->SourcePropertyName.Flags != 0, pbHasName);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::GetName(CFSTR* ppstrName) noexcept
try {
    REQUIRE(nullptr != ppstrName, CF_R_INVALID_ARGUMENTS);
    return StoreUnlessEmpty(m_entity->SourcePropertyName.Text, ppstrName);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::SetSourceScreenElementId(std::uint32_t elementId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->SourceScreenElementId, elementId);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::SetSourcePropertyId(std::uint32_t propertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->SourcePropertyId, propertyId);
}
CATCH_RETURN

CfResult CTarv20PropertyLinkDynamic::SetSourcePropertyName(CFSTR propertyName) noexcept
try {
    REQUIRE(nullptr != propertyName, CF_R_INVALID_ARGUMENTS);
    CRdfFwString name;
    RETURN_IF_FAILED(Assign(THIS_OPERATION, name, propertyName));
    m_entity->SourcePropertyName = {std::move(name), CRdfTarv20OptionalName::kHasName};
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
