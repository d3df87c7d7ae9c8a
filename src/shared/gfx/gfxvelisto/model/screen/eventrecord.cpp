#include "model/screen/eventrecord.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CTarv20ScreenEventRecord::GetScreenElementId(std::uint32_t* pElementId) noexcept
{
    REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenElementId, pElementId);
}

CfResult CTarv20ScreenEventRecord::GetPropertyId(std::uint32_t* pPropertyId) noexcept
{
    REQUIRE(nullptr != pPropertyId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.PropertyId, pPropertyId);
}

CfResult CTarv20ScreenEventRecord::GetScreenEventId(std::uint32_t* pEventId) noexcept
{
    REQUIRE(nullptr != pEventId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventId, pEventId);
}

CfResult CTarv20ScreenEventRecord::GetScreenEventType(std::uint32_t* pEventType) noexcept
{
    REQUIRE(nullptr != pEventType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventType, pEventType);
}

CfResult CTarv20ScreenEventRecord::GetScreenEventName(CFSTR* pEventName) noexcept
{
    REQUIRE(nullptr != pEventName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventName, pEventName);
}

CfResult CTarv20ScreenEventRecord::GetScreenEventHandler(tagCFREF** pEventHandler) noexcept
{
    REQUIRE(nullptr != pEventHandler, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventHandler, pEventHandler);
}

CfResult CTarv20ScreenEventRecord::SetScreenElementId(std::uint32_t elementId) noexcept
{
    return Assign(m_entity.ScreenElementId, elementId);
}

CfResult CTarv20ScreenEventRecord::SetPropertyId(std::uint32_t propertyId) noexcept
{
    return Assign(m_entity.PropertyId, propertyId);
}

CfResult CTarv20ScreenEventRecord::SetScreenEventId(std::uint32_t eventId) noexcept
{
    return Assign(m_entity.ScreenEventId, eventId);
}

CfResult CTarv20ScreenEventRecord::SetScreenEventType(std::uint8_t eventType) noexcept
{
    return Assign(m_entity.ScreenEventType, eventType);
}

CfResult CTarv20ScreenEventRecord::SetScreenEventName(CFSTR eventName) noexcept
{
    return Assign(m_entity.ScreenEventName, eventName);
}

CfResult CTarv20ScreenEventRecord::SetScreenEventHandler(const tagCFREF* pEventHandler) noexcept
{
    return Assign(m_entity.ScreenEventHandler, pEventHandler);
}

} // namespace HmiGfx
