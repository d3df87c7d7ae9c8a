/*
 * Wraps one screen event entity in an object that callers reach through two event record
 * interfaces. The object holds the entity by value, so the getters, the setters, `GetEntity` and
 * `EditArrived` all work on the same data. The interface calls report through a result, while
 * `GetEntity` and `EditArrived` give C++ code the entity itself.
 */
#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/screenevent.h"
#include "rdf/entity/events.h"

namespace HmiGfx {

class CTarv20ScreenEventRecord final
    : public CCfObject<IGfxRdfTarv20ScreenEventRecord2, IGfxRdfTarv20ScreenEventRecord> {
public:
    // Takes the entity by value, so that a copy that throws does so at the caller, and only the
    // move runs under `noexcept`.
    explicit CTarv20ScreenEventRecord(CRdfTarv20ScreenEventRecord entity) noexcept : m_entity(std::move(entity)) {}

    // The reference shows later changes by the setters, and is valid only as long as this object
    // lives.
    const CRdfTarv20ScreenEventRecord& GetEntity() const noexcept { return m_entity; }
    /// For the read that brought it: calls `edit` with its entity, which it may change but for the element that
    /// it names.
    void EditArrived(const auto& edit) { edit(m_entity); }

    CfResult GetScreenElementId(std::uint32_t* pElementId) noexcept override;
    CfResult GetPropertyId(std::uint32_t* pPropertyId) noexcept override;
    CfResult GetScreenEventId(std::uint32_t* pEventId) noexcept override;
    CfResult GetScreenEventType(std::uint32_t* pEventType) noexcept override;
    CfResult GetScreenEventName(CFSTR* pEventName) noexcept override;
    CfResult GetScreenEventHandler(tagCFREF** pEventHandler) noexcept override;
    CfResult Reserved9() noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult Reserved10() noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult SetScreenElementId(std::uint32_t elementId) noexcept override;
    CfResult SetPropertyId(std::uint32_t propertyId) noexcept override;
    CfResult SetScreenEventId(std::uint32_t eventId) noexcept override;
    CfResult SetScreenEventType(std::uint8_t eventType) noexcept override;
    CfResult SetScreenEventName(CFSTR eventName) noexcept override;
    CfResult SetScreenEventHandler(const tagCFREF* pEventHandler) noexcept override;

private:
    CRdfTarv20ScreenEventRecord m_entity;
};

} // namespace HmiGfx
