#pragma once

#include "gfxvelisto/rdfbase.h"

namespace HmiGfx {

/// Says when a job or a script dynamic runs. Its type never changes: 1 is acyclic, 2 cyclic, 3 a
/// system event, 4 a tag, 5 an alarm, 6 recurring. An operation that is meant for another type gives
/// `CF_R_INVALID_OBJECT_STATE`.
struct IGfxRdfBrenwickTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{74C417C9-79E7-EF07-BD0D-96171709B39D}");

    virtual CfResult GetTriggerId(std::uint32_t* pTriggerID) noexcept = 0;
    virtual CfResult GetTriggerType(std::uint32_t* pTriggerType) noexcept = 0;
    virtual CfResult GetName(CFSTR* pTriggerName) noexcept = 0;
    /// Of a cyclic trigger or a tag trigger.
    virtual CfResult GetCycleId(tagCFREF** pCycleId) noexcept = 0;
    virtual CfResult GetTag(tagCFSREF** pTriggerTag) noexcept = 0;
    virtual CfResult GetEventId(std::uint32_t* pEventId) noexcept = 0;
    virtual CfResult GetEventSource(tagCFREF** pEventSource) noexcept = 0;
    virtual CfResult GetTimeStamp(std::uint64_t* pTimeStamp) noexcept = 0;
    virtual CfResult GetLanguage(std::uint32_t* pLanguage) noexcept = 0;
    virtual CfResult GetAlarmFilter(CFSTR* pAlarmFilter) noexcept = 0;
    /// These two end with `CF_R_NOT_EXISTING`.
    virtual CfResult GetFirstSystemID(std::uint32_t* pSystemId) noexcept = 0;
    virtual CfResult GetNextSystemID(std::uint32_t* pSystemId) noexcept = 0;
    virtual CfResult GetRecurrenceId(tagCFREF** pRecurrenceId) noexcept = 0;

protected:
    ~IGfxRdfBrenwickTrigger() = default;
};

struct IGfxRdfBrenwickTrigger2 : IGfxRdfBrenwickTrigger {
    static constexpr CfUUID IID = CfUUIDFromString("{BE3A3F4F-0072-18BA-2807-BCC73A6239DD}");

    virtual CfResult SetTriggerId(std::uint32_t triggerId) noexcept = 0;
    virtual CfResult SetName(CFSTR name) noexcept = 0;
    virtual CfResult SetCycleId(const tagCFREF* pCycleId) noexcept = 0;
    virtual CfResult SetTag(const tagCFSREF* pTag) noexcept = 0;
    virtual CfResult SetEventId(std::uint32_t eventId) noexcept = 0;
    virtual CfResult SetEventSource(const tagCFREF* pEventSource) noexcept = 0;
    virtual CfResult SetTimeStamp(std::uint64_t timeStamp) noexcept = 0;
    virtual CfResult SetLanguage(std::uint32_t language) noexcept = 0;
    virtual CfResult SetAlarmFilter(CFSTR alarmFilter) noexcept = 0;
    virtual CfResult AddSystemID(std::uint32_t systemId) noexcept = 0;
    virtual CfResult SetRecurrenceId(const tagCFREF* pRecurrenceId) noexcept = 0;

protected:
    ~IGfxRdfBrenwickTrigger2() = default;
};

} // namespace HmiGfx
