#include "model/screen/screenitempart.h"

#include "support/trace.h"
#include "support/values.h"

#include <memory>

namespace HmiGfx {
namespace {

constexpr auto kTraceUnit = Trace::Unit::ScreenItemPart;

} // namespace

CRDFScreenItemPart::~CRDFScreenItemPart()
{
    if (m_hasDescription)
        std::destroy_at(&m_description);
    else
        std::destroy_at(&m_notes);
}

Hmi::CSimpleHmiPtr<CRDFScreenItem> CRDFScreenItemPart::GetDescription()
{
    if (!m_hasDescription) {
        auto description = Hmi::Make<CRDFScreenItem>(
            std::shared_ptr<CRdfTarv20ScreenItem>(m_entity, &m_entity->Description), m_notes, ElementKind::Part);
        std::destroy_at(&m_notes);
        std::construct_at(&m_description, std::move(description));
        m_hasDescription = true;
    }
    return m_description;
}

CfResult CRDFScreenItemPart::GetParentItem(std::uint32_t* pParentElementId) noexcept
try {
    REQUIRE(nullptr != pParentElementId, CF_R_INVALID_POINTER);
    return Store(m_entity->ParentItem, pParentElementId);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::GetParentProperty(std::uint32_t* pParentPropertyId) noexcept
try {
    REQUIRE(nullptr != pParentPropertyId, CF_R_INVALID_POINTER);
    return Store(m_entity->ParentProperty, pParentPropertyId);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::GetParentPropertyName(CFSTR* pParentPropertyName) noexcept
try {
    CALLCHECK_REQUIRE(nullptr != pParentPropertyName, CF_R_INVALID_POINTER);
    return StoreUnlessEmpty(m_entity->ParentPropertyName.Text, pParentPropertyName);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::GetScreenItemDescription(IGfxRDFScreenItem** ppScreenItem) noexcept
try {
    REQUIRE(nullptr != ppScreenItem, CF_R_INVALID_POINTER);
    return Hmi::HandOut(GetDescription(), ppScreenItem);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::SetParentItem(std::uint32_t parentElementId) noexcept
try {
    if (parentElementId != m_entity->ParentItem)
        (m_hasDescription ? m_description->Notes() : *m_notes).PartOrder.Raise();
    return Assign(THIS_OPERATION, m_entity->ParentItem, parentElementId);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::SetParentProperty(std::uint32_t parentPropertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->ParentProperty, parentPropertyId);
}
CATCH_RETURN

CfResult CRDFScreenItemPart::SetParentPropertyName(CFSTR parentPropertyName) noexcept
try {
    CRdfFwString name;
    RETURN_IF_FAILED(Assign(THIS_OPERATION, name, parentPropertyName));
    m_entity->ParentPropertyName.SetUnlessEmpty(std::move(name));
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
