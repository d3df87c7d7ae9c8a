#include "model/screen/screenitem.h"

#include "gfxvelisto/screen.h"
#include "support/objectlist.h"
#include "support/trace.h"
#include "support/values.h"

#include <algorithm>

namespace HmiGfx {
namespace {

constexpr auto kTraceUnit = Trace::Unit::ScreenItem;

} // namespace

std::size_t CRDFScreenItem::FindProperty(std::uint32_t propertyId) const noexcept
{
    const auto& properties = m_entity->Properties;
    const auto hasId = [propertyId](const CRdfTarv20Property& property) { return property.PropertyId == propertyId; };
    return static_cast<std::size_t>(std::ranges::find_if(properties, hasId) - properties.begin());
}

Hmi::CSimpleHmiPtr<CRDFProperty> CRDFScreenItem::PropertyAt(std::size_t index)
{
    if (index >= m_entity->Properties.size())
        return nullptr;
    m_rdfPropertyList.resize(m_entity->Properties.size());
    auto& property = m_rdfPropertyList[index];
    if (property == nullptr)
        property = Hmi::Make<CRDFProperty>(m_entity, index);
    return property;
}

void CRDFScreenItem::MoveToProperty(std::ptrdiff_t index, IGfxRDFProperty** ppProperty)
{
    *ppProperty = nullptr;
    Hmi::HandOut(PropertyAt(static_cast<std::size_t>(index)), ppProperty);
    m_nPropertyEnumeratorIndex = index;
}

CfResult CRDFScreenItem::SetProperty(std::uint32_t propertyId, CRdfFwVariant value, std::optional<CRdfFwString> name,
                                     bool replace)
{
    if (propertyId == 0)
        return CF_R_INVALID_ARGUMENTS;
    auto& properties = m_entity->Properties;
    const std::size_t index = replace ? FindProperty(propertyId) : properties.size();
    CRdfTarv20Property& property = index < properties.size() ? properties[index] : properties.emplace_back();
    property.PropertyId = propertyId;
    property.Value = std::move(value);
    if (name)
        property.Name.Set(std::move(*name));
    return CF_SUCCESS;
}

CfResult CRDFScreenItem::GetType(std::uint32_t* pItemType) noexcept
try {
    REQUIRE(nullptr != pItemType, CF_R_INVALID_POINTER);
    return Store(m_entity->Type, pItemType);
}
CATCH_RETURN

CfResult CRDFScreenItem::GetTypeName(CFSTR* pItemTypeName) noexcept
try {
    CALLCHECK_REQUIRE(nullptr != pItemTypeName, CF_R_INVALID_POINTER);
    return StoreUnlessEmpty(m_entity->TypeName.Text, pItemTypeName);
}
CATCH_RETURN

CfResult CRDFScreenItem::GetElementId(std::uint32_t* pElementId) noexcept
try {
    REQUIRE(nullptr != pElementId, CF_R_INVALID_POINTER);
    return Store(m_entity->ElementId, pElementId);
}
CATCH_RETURN

CfResult CRDFScreenItem::GetFirstProperty(IGfxRDFProperty** ppProperty) noexcept
try {
    REQUIRE(nullptr != ppProperty, CF_R_INVALID_POINTER);
    MoveToProperty(0, ppProperty);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFScreenItem::GetNextProperty(IGfxRDFProperty** ppProperty) noexcept
try {
    REQUIRE(nullptr != ppProperty, CF_R_INVALID_POINTER);
    REQUIRE(m_nPropertyEnumeratorIndex >= 0, CF_R_INVALID_OBJECT_STATE);
    MoveToProperty(m_nPropertyEnumeratorIndex + 1, ppProperty);
    return *ppProperty != nullptr ? CF_SUCCESS : CF_R_FAILED;
}
CATCH_RETURN

CfResult CRDFScreenItem::GetPropertyById(std::uint32_t propertyId, IGfxRDFProperty** ppProperty) noexcept
try {
    REQUIRE(nullptr != ppProperty, CF_R_INVALID_POINTER);
    return HandOutOr(CF_R_NOT_EXISTING, PropertyAt(FindProperty(propertyId)), ppProperty);
}
CATCH_RETURN

CfResult CRDFScreenItem::SetPropertyIndex(std::int32_t nIndex) noexcept
try {
    REQUIRE(nIndex >= 0, CF_R_INVALID_ARGUMENTS);
    if (nIndex >= std::ssize(m_entity->Properties))
        return Trace::Precondition(THIS_OPERATION, "nIndex < m_rdfPropertyList.size()", CF_R_INVALID_ARGUMENTS);
    m_nPropertyEnumeratorIndex = nIndex;
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFScreenItem::SetType(std::uint32_t itemType) noexcept
try {
    // A host read merges an item of the screen's type into the screen, so the screen keeps its type and no
    // other element gets it. The screen's catalog counts on that.
    const bool isScreen = m_entity->Type == kScreenTypeId;
    REQUIRE(isScreen || itemType != kScreenTypeId, CF_R_ALREADY_EXISTING);
    REQUIRE(!isScreen || itemType == kScreenTypeId, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity->Type, itemType);
}
CATCH_RETURN

CfResult CRDFScreenItem::SetTypeName(CFSTR itemTypeName) noexcept
try {
    CRdfFwString name;
    RETURN_IF_FAILED(Assign(THIS_OPERATION, name, itemTypeName));
    m_entity->TypeName.SetUnlessEmpty(std::move(name));
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFScreenItem::SetElementId(std::uint32_t elementId) noexcept
try {
    // A host's screen is element 0, so a host read would give what names the screen by another id to nothing,
    // and what names another element by 0 to the screen.
    const bool isScreen = m_entity->Type == kScreenTypeId;
    REQUIRE(isScreen || elementId != 0, CF_R_ALREADY_EXISTING);
    REQUIRE(!isScreen || elementId == 0, CF_R_INVALID_ARGUMENTS);
    m_notes->Renumbered.Move(m_entity.get(), m_kind, m_entity->ElementId, elementId, m_isRenumbered);
    m_isRenumbered = true;
    m_notes->PartOrder.Raise();
    m_entity->ElementId = elementId;
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
