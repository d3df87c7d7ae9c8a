#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/trigger.h"
#include "rdf/entity/triggers.h"
#include "support/cursor.h"

namespace HmiGfx {

/// A view of an entity that it shares with the job or the script dynamic.
class CBrenwickTrigger final : public CCfObject<IGfxRdfBrenwickTrigger2, IGfxRdfBrenwickTrigger> {
public:
    explicit CBrenwickTrigger(Hmi::CSimpleHmiPtr<CRdfVantorTrigger> entity) noexcept : m_entity(std::move(entity)) {}

    const Hmi::CSimpleHmiPtr<CRdfVantorTrigger>& GetEntity() const noexcept { return m_entity; }

    CfResult GetTriggerId(std::uint32_t* pTriggerID) noexcept override;
    CfResult GetTriggerType(std::uint32_t* pTriggerType) noexcept override;
    CfResult GetName(CFSTR* pTriggerName) noexcept override;
    CfResult GetCycleId(tagCFREF** pCycleId) noexcept override;
    CfResult GetTag(tagCFSREF** pTriggerTag) noexcept override;
    CfResult GetEventId(std::uint32_t* pEventId) noexcept override;
    CfResult GetEventSource(tagCFREF** pEventSource) noexcept override;
    CfResult GetTimeStamp(std::uint64_t* pTimeStamp) noexcept override;
    CfResult GetLanguage(std::uint32_t* pLanguage) noexcept override;
    CfResult GetAlarmFilter(CFSTR* pAlarmFilter) noexcept override;
    CfResult GetFirstSystemID(std::uint32_t* pSystemId) noexcept override;
    CfResult GetNextSystemID(std::uint32_t* pSystemId) noexcept override;
    CfResult GetRecurrenceId(tagCFREF** pRecurrenceId) noexcept override;
    CfResult SetTriggerId(std::uint32_t triggerId) noexcept override;
    CfResult SetName(CFSTR name) noexcept override;
    CfResult SetCycleId(const tagCFREF* pCycleId) noexcept override;
    CfResult SetTag(const tagCFSREF* pTag) noexcept override;
    CfResult SetEventId(std::uint32_t eventId) noexcept override;
    CfResult SetEventSource(const tagCFREF* pEventSource) noexcept override;
    CfResult SetTimeStamp(std::uint64_t timeStamp) noexcept override;
    CfResult SetLanguage(std::uint32_t language) noexcept override;
    CfResult SetAlarmFilter(CFSTR alarmFilter) noexcept override;
    CfResult AddSystemID(std::uint32_t systemId) noexcept override;
    CfResult SetRecurrenceId(const tagCFREF* pRecurrenceId) noexcept override;

private:
    /// Null when the trigger is of another kind.
    template <class Kind, class Field>
    Field* Find(Field Kind::*field) const noexcept;
    CRdfFwVantorID* FindCycleId() const noexcept;
    CfResult StoreSystemID(std::uint32_t index, std::uint32_t* pSystemId) const noexcept;

    Hmi::CSimpleHmiPtr<CRdfVantorTrigger> m_entity;
    Cursor m_systemIdCursor;
};

} // namespace HmiGfx
