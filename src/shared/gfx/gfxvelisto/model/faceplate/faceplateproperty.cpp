#include "model/faceplate/faceplateproperty.h"

#include "support/values.h"

namespace HmiGfx {

CRDFFacePlateProperty::CRDFFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity) : m_entity(std::move(entity))
{
    if (m_entity.SimpleInterfaceProperty)
        m_pSimpleInterfaceProperty = Hmi::Make<CRDFFacePlateSimpleInterfaceProperty>(m_entity.SimpleInterfaceProperty);
    if (m_entity.ComplexInterfaceProperty)
        m_pComplexInterfaceProperty =
            Hmi::Make<CRDFFacePlateComplexInterfaceProperty>(m_entity.ComplexInterfaceProperty);
}

void CRDFFacePlateProperty::PrepareWrite()
{
    using Type = CRdfTarv20DcsFaceplatePropertyType;
    if (m_pSimpleInterfaceProperty) {
        m_pSimpleInterfaceProperty->PrepareWrite();
        m_entity.FacePlatePropertyType = Type::HMI_DCS_FACEPLATE_SIMPLE_INTERFACE_PROPERTY;
        m_entity.SimpleInterfaceProperty = m_pSimpleInterfaceProperty->GetEntity();
    } else if (m_pComplexInterfaceProperty) {
        m_entity.FacePlatePropertyType = Type::HMI_DCS_FACEPLATE_COMPLEX_INTERFACE_PROPERTY;
        m_entity.ComplexInterfaceProperty = m_pComplexInterfaceProperty->GetEntity();
    }
}

CfResult CRDFFacePlateProperty::SetPropertyID(std::uint32_t propertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.PropertyID, propertyId);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::SetParentInterfaceProperty(std::uint32_t parentPropertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ParentInterfaceProperty, parentPropertyId);
}
CATCH_RETURN

CfResult
CRDFFacePlateProperty::SetSimpleInterfaceProperty(IGfxRDFFacePlateSimpleInterfaceProperty* pInterfaceProperty) noexcept
try {
    auto* const pSimplePart = dynamic_cast<CRDFFacePlateSimpleInterfaceProperty*>(pInterfaceProperty);
    REQUIRE(nullptr != pSimplePart, CF_R_FAILED);
    m_pSimpleInterfaceProperty = pSimplePart;
    m_pComplexInterfaceProperty = nullptr;
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::SetComplexInterfaceProperty(const tagCFSREF* pTagTypeOrigin) noexcept
try {
    auto part = Hmi::Make<CRDFFacePlateComplexInterfaceProperty>();
    RETURN_IF_FAILED(Assign(THIS_OPERATION, part->GetEntity()->TagTypeOrigin, pTagTypeOrigin));
    m_pSimpleInterfaceProperty = nullptr;
    m_pComplexInterfaceProperty = std::move(part);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::SetInterfacePropertyName(CFSTR name) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.InterfacePropertyName, name);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetPropertyID(std::uint32_t* pPropertyID) noexcept
try {
    REQUIRE(nullptr != pPropertyID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.PropertyID, pPropertyID);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetParentInterfaceProperty(std::uint32_t* pParentPropertyID) noexcept
try {
    REQUIRE(nullptr != pParentPropertyID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ParentInterfaceProperty, pParentPropertyID);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetInterfacePropertyName(CFSTR* pName) noexcept
try {
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.InterfacePropertyName, pName);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetFacePlatePropertyType(std::uint32_t* pType) noexcept
try {
    REQUIRE(nullptr != pType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.FacePlatePropertyType, pType);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::AddInterfacePropertyLink(std::uint32_t linkedObject,
                                                         std::uint32_t linkedProperty) noexcept
try {
    REQUIRE(nullptr != m_pSimpleInterfaceProperty, CF_R_INVALID_POINTER);
    return m_pSimpleInterfaceProperty->AddInterfacePropertyLink(linkedObject, linkedProperty);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetSimpleInterfaceProperty(
    std::uint8_t create, IGfxRDFFacePlateSimpleInterfaceProperty** ppInterfaceProperty) noexcept
try {
    REQUIRE(nullptr != ppInterfaceProperty, CF_R_INVALID_POINTER);
    if (create == 1 && !m_pSimpleInterfaceProperty)
        m_pSimpleInterfaceProperty = Hmi::Make<CRDFFacePlateSimpleInterfaceProperty>();
    return HandOutOr(CF_R_FAILED, m_pSimpleInterfaceProperty, ppInterfaceProperty);
}
CATCH_RETURN

CfResult CRDFFacePlateProperty::GetComplexInterfaceProperty(
    std::uint8_t create, IGfxRDFFacePlateComplexInterfaceProperty** ppInterfaceProperty) noexcept
try {
    REQUIRE(nullptr != ppInterfaceProperty, CF_R_INVALID_POINTER);
    *ppInterfaceProperty = nullptr;
    if (create == 1 && !m_pComplexInterfaceProperty)
        m_pComplexInterfaceProperty = Hmi::Make<CRDFFacePlateComplexInterfaceProperty>();
    return HandOutOr(CF_R_FAILED, m_pComplexInterfaceProperty, ppInterfaceProperty);
}
CATCH_RETURN

} // namespace HmiGfx
