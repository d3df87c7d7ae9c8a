#include "model/faceplate/propertyparts.h"

#include "pellamtoolkit/pellamtoolkit.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CRDFFacePlateInterfacePropertyLink::GetLinkedObject(std::uint32_t* pLinkedObject) noexcept
try {
    REQUIRE(nullptr != pLinkedObject, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.LinkedObject, pLinkedObject);
}
CATCH_RETURN

CfResult CRDFFacePlateInterfacePropertyLink::GetLinkedProperty(std::uint32_t* pLinkedProperty) noexcept
try {
    REQUIRE(nullptr != pLinkedProperty, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.LinkedProperty, pLinkedProperty);
}
CATCH_RETURN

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
try {
    return Assign(THIS_OPERATION, m_entity->TagTypeElement, pTagTypeElement);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::SetGroupID(std::uint32_t groupId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->GroupID, groupId);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::SetDefaultValue(const tagCFVARIANT* pDefaultValue) noexcept
try {
    REQUIRE(nullptr != pDefaultValue, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity->DefaultValue, *pDefaultValue);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetTagTypeElement(tagCFSREF** pTagTypeElement) noexcept
try {
    REQUIRE(nullptr != pTagTypeElement, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TagTypeElement, pTagTypeElement);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetGroupID(std::uint32_t* pGroupID) noexcept
try {
    REQUIRE(nullptr != pGroupID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->GroupID, pGroupID);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetDataType(CfVarType* pDataType) noexcept
try {
    REQUIRE(nullptr != pDataType, CF_R_INVALID_ARGUMENTS);
    return Store(CPellamToolkit::HmiDataType2CfVarType(m_entity->DefaultValue.GetType()), pDataType);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetDefaultValue(tagCFVARIANT* pDefaultValue) noexcept
try {
    REQUIRE(nullptr != pDefaultValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->DefaultValue, pDefaultValue);
}
CATCH_RETURN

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
try {
    // The condition's text is part of the trace record, so it stays as it is.
    REQUIRE(0 < m_rdfPropertyLinkList.size(), CF_R_NOT_EXISTING); // NOLINT(readability-container-size-empty)
    REQUIRE(nullptr != ppLink, CF_R_INVALID_ARGUMENTS);
    return HandOutOrNull(CF_R_NOT_EXISTING, m_rdfPropertyLinkList.First(), ppLink);
}
CATCH_RETURN

CfResult CRDFFacePlateSimpleInterfaceProperty::GetNextInterfacePropertyLink(
    IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept
try {
    // The condition's text is part of the trace record, so it stays as it is.
    REQUIRE(0 < m_rdfPropertyLinkList.size(), CF_R_NOT_EXISTING); // NOLINT(readability-container-size-empty)
    REQUIRE(nullptr != ppLink, CF_R_INVALID_ARGUMENTS);
    return HandOutOrNull(CF_R_NOT_EXISTING, m_rdfPropertyLinkList.Next(), ppLink);
}
CATCH_RETURN

CfResult CRDFFacePlateComplexInterfaceProperty::GetTagTypeOrigin(tagCFSREF** pTagTypeOrigin) noexcept
try {
    REQUIRE(nullptr != pTagTypeOrigin, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TagTypeOrigin, pTagTypeOrigin);
}
CATCH_RETURN

} // namespace HmiGfx
