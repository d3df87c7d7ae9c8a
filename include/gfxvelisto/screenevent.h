/*
 * Splits an event record into an interface that reads it and an extension that writes it, both
 * counted through `ICfUnknown` and handed out or taken in by the screen root's event calls.
 */
#pragma once

#include "gfxvelisto/rdfbase.h"

namespace HmiGfx {

/// Names the script or function list that handles an event of an item, or of one of its properties.
struct IGfxRdfTarv20ScreenEventRecord : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{28D27541-91E0-4DDE-B4CB-6042F3A07328}");

    virtual CfResult GetScreenElementId(std::uint32_t* pElementId) noexcept = 0;
    virtual CfResult GetPropertyId(std::uint32_t* pPropertyId) noexcept = 0;
    virtual CfResult GetScreenEventId(std::uint32_t* pEventId) noexcept = 0;
    virtual CfResult GetScreenEventType(std::uint32_t* pEventType) noexcept = 0;
    virtual CfResult GetScreenEventName(CFSTR* pEventName) noexcept = 0;
    virtual CfResult GetScreenEventHandler(tagCFREF** pEventHandler) noexcept = 0;
    // These two answer `CF_R_NOT_SUPPORTED`.
    virtual CfResult Reserved9() noexcept = 0;
    // Keeps its slot in the virtual table; without it, the setters of the extending interface
    // would move up.
    virtual CfResult Reserved10() noexcept = 0;

protected:
    // Protected, so `delete` through an interface pointer does not compile and `Release` must end
    // the object.
    ~IGfxRdfTarv20ScreenEventRecord() = default;
};

// The root's calls deal in the base interface, so ask a record for this one by its `IID` before
// changing it.
struct IGfxRdfTarv20ScreenEventRecord2 : IGfxRdfTarv20ScreenEventRecord {
    static constexpr CfUUID IID = CfUUIDFromString("{C67432E0-98D4-4452-AAB4-8C77DE62BE72}");

    virtual CfResult SetScreenElementId(std::uint32_t elementId) noexcept = 0;
    virtual CfResult SetPropertyId(std::uint32_t propertyId) noexcept = 0;
    virtual CfResult SetScreenEventId(std::uint32_t eventId) noexcept = 0;
    // Takes a byte although the getter gives 32 bits, so 255 is the largest type that can be set.
    virtual CfResult SetScreenEventType(std::uint8_t eventType) noexcept = 0;
    virtual CfResult SetScreenEventName(CFSTR eventName) noexcept = 0;
    virtual CfResult SetScreenEventHandler(const tagCFREF* pEventHandler) noexcept = 0;

protected:
    ~IGfxRdfTarv20ScreenEventRecord2() = default;
};

} // namespace HmiGfx
