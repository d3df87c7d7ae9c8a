/*
 * Gives callers of the interface the fields of one screen event record, through calls that return
 * a result. Getters refuse a null out pointer before `Store` hands the field out, and setters pass
 * the new value to `Assign` together with the operation. No setter looks at another field, so the
 * fields can be set in any order.
 */
#include "model/screen/eventrecord.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

// The try block is the whole body, so that what is thrown inside ends in the handler that
// `CATCH_RETURN` supplies; leaving a `noexcept` method, it would end the program.
CfResult CTarv20ScreenEventRecord::GetScreenElementId(std::uint32_t* pElementId) noexcept
try {
    REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenElementId, pElementId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::GetPropertyId(std::uint32_t* pPropertyId) noexcept
try {
    REQUIRE(nullptr != pPropertyId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.PropertyId, pPropertyId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::GetScreenEventId(std::uint32_t* pEventId) noexcept
try {
    REQUIRE(nullptr != pEventId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventId, pEventId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::GetScreenEventType(std::uint32_t* pEventType) noexcept
try {
    REQUIRE(nullptr != pEventType, CF_R_INVALID_ARGUMENTS);
    // Handed out in 32 bits, though the setter takes only 8.
    return Store(m_entity.ScreenEventType, pEventType);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::GetScreenEventName(CFSTR* pEventName) noexcept
try {
    REQUIRE(nullptr != pEventName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventName, pEventName);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::GetScreenEventHandler(tagCFREF** pEventHandler) noexcept
try {
    REQUIRE(nullptr != pEventHandler, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenEventHandler, pEventHandler);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetScreenElementId(std::uint32_t elementId) noexcept
try {
    // The record holds no `ElementLedger`, so an id that its element has left is not refused here;
    // that is left to the write of the screen.
    return Assign(THIS_OPERATION, m_entity.ScreenElementId, elementId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetPropertyId(std::uint32_t propertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.PropertyId, propertyId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetScreenEventId(std::uint32_t eventId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScreenEventId, eventId);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetScreenEventType(std::uint8_t eventType) noexcept
try {
    // The handler stays as it is, though `EditListAndCallNames` takes its object for the id of a
    // function list only while the type is `FUNCTION_LIST`.
    return Assign(THIS_OPERATION, m_entity.ScreenEventType, eventType);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetScreenEventName(CFSTR eventName) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScreenEventName, eventName);
}
CATCH_RETURN

CfResult CTarv20ScreenEventRecord::SetScreenEventHandler(const tagCFREF* pEventHandler) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScreenEventHandler, pEventHandler);
}
CATCH_RETURN

} // namespace HmiGfx
