#include "model/faceplate/propertyparts.h"

#include "pellamtoolkit/pellamtoolkit.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CRDFFacePlateInterfacePropertyLink::GetLinkedObject(std::uint32_t* pLinkedObject) noexcept
{
    REQUIRE(nullptr != pLinkedObject, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.LinkedObject, pLinkedObject);
}

CfResult CRDFFacePlateInterfacePropertyLink::GetLinkedProperty(std::uint32_t* pLinkedProperty) noexcept
{
    REQUIRE(nullptr != pLinkedProperty, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.LinkedProperty, pLinkedProperty);
}

CRDFFacePlateSimpleInterfaceProperty::CRDFFacePlateSimpleInterfaceProperty(Hmi::CSimpleHmiPtr<Entity> entity)
    : m_entity(std::move(entity))
{
    BuildPropertyLinkList();
}

void CRDFFacePlateSimpleInterfaceProperty::BuildPropertyLinkList()
{
    m_rdfPropertyLinkList.AddCopiesOf(Entity::LinkEnumerator(*m_entity));
}

void CRDFFacePlateSimpleInterfaceProperty::PrepareWrite()
{
    m_rdfPropertyLinkList.CopyEntitiesTo(m_entity->InterfacePropertyLinks);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::SetTagTypeElement(const tagCFSREF* pTagTypeElement) noexcept
{
    return Assign(m_entity->TagTypeElement, pTagTypeElement);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::SetGroupID(std::uint32_t groupId) noexcept
{
    return Assign(m_entity->GroupID, static_cast<std::int32_t>(groupId));
}

CfResult CRDFFacePlateSimpleInterfaceProperty::SetDefaultValue(const tagCFVARIANT* pDefaultValue) noexcept
{
    REQUIRE(nullptr != pDefaultValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity->DefaultValue, *pDefaultValue);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::GetTagTypeElement(tagCFSREF** pTagTypeElement) noexcept
{
    REQUIRE(nullptr != pTagTypeElement, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TagTypeElement, pTagTypeElement);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::GetGroupID(std::uint32_t* pGroupID) noexcept
{
    REQUIRE(nullptr != pGroupID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->GroupID, pGroupID);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::GetDataType(CfVarType* pDataType) noexcept
{
    REQUIRE(nullptr != pDataType, CF_R_INVALID_ARGUMENTS);
    return Store(CPellamToolkit::HmiDataType2CfVarType(m_entity->DefaultValue.GetType()), pDataType);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::GetDefaultValue(tagCFVARIANT* pDefaultValue) noexcept
{
    REQUIRE(nullptr != pDefaultValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->DefaultValue, pDefaultValue);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::AddInterfacePropertyLink(std::uint32_t linkedObject,
                                                                        std::uint32_t linkedProperty) noexcept
try {
    const CRDFFacePlateInterfacePropertyLink::Entity link{linkedObject, linkedProperty};
    m_rdfPropertyLinkList.Add(Hmi::Make<CRDFFacePlateInterfacePropertyLink>(link));
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetFirstInterfacePropertyLink(
    IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept
{
    // The condition's text is part of the trace record, so it stays as it is.
    REQUIRE(0 < m_rdfPropertyLinkList.size(), CF_R_NOT_EXISTING); // NOLINT(readability-container-size-empty)
    REQUIRE(nullptr != ppLink, CF_R_INVALID_ARGUMENTS);
    return HandOutOrNull(CF_R_NOT_EXISTING, m_rdfPropertyLinkList.First(), ppLink);
}

CfResult CRDFFacePlateSimpleInterfaceProperty::GetNextInterfacePropertyLink(
    IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept
{
    // The condition's text is part of the trace record, so it stays as it is.
    REQUIRE(0 < m_rdfPropertyLinkList.size(), CF_R_NOT_EXISTING); // NOLINT(readability-container-size-empty)
    REQUIRE(nullptr != ppLink, CF_R_INVALID_ARGUMENTS);
    return HandOutOrNull(CF_R_NOT_EXISTING, m_rdfPropertyLinkList.Next(), ppLink);
}

CfResult CRDFFacePlateComplexInterfaceProperty::GetTagTypeOrigin(tagCFSREF** pTagTypeOrigin) noexcept
{
    REQUIRE(nullptr != pTagTypeOrigin, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TagTypeOrigin, pTagTypeOrigin);
}

} // namespace HmiGfx
