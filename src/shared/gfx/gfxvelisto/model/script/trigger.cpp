#include "model/script/trigger.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {
namespace {

// A field that is not there belongs to another kind of trigger.

CfResult StoreField(const auto* field, auto* pValue) noexcept
{
    return field != nullptr ? Store(*field, pValue) : CF_R_INVALID_OBJECT_STATE;
}

CfResult AssignField(auto* field, auto value) noexcept
{
    return field != nullptr ? Assign(*field, value) : CF_R_INVALID_OBJECT_STATE;
}

} // namespace

template <class Kind, class Field>
Field* CBrenwickTrigger::Find(Field Kind::*field) const noexcept
{
    auto* trigger = dynamic_cast<Kind*>(m_entity.Get());
    return trigger != nullptr ? &(trigger->*field) : nullptr;
}

CRdfFwVantorID* CBrenwickTrigger::FindCycleId() const noexcept
{
    CRdfFwVantorID* id = Find(&CRdfVantorCyclicTrigger::CycleId);
    return id != nullptr ? id : Find(&CRdfVantorTagTrigger::TagId);
}

CfResult CBrenwickTrigger::StoreSystemID(std::uint32_t index, std::uint32_t* pSystemId) const noexcept
{
    const auto* alarm = dynamic_cast<const CRdfVantorAlarmTrigger*>(m_entity.Get());
    if (alarm == nullptr)
        return CF_R_INVALID_OBJECT_STATE;
    const CRdfVantorAlarmTrigger::SystemIDEnumerator ids(*alarm);
    return index < ids.size() ? Store(ids[index], pSystemId) : CF_R_NOT_EXISTING;
}

CfResult CBrenwickTrigger::GetTriggerId(std::uint32_t* pTriggerID) noexcept
{
    REQUIRE(nullptr != pTriggerID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TriggerId, pTriggerID);
}

CfResult CBrenwickTrigger::GetTriggerType(std::uint32_t* pTriggerType) noexcept
{
    REQUIRE(nullptr != pTriggerType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TriggerType, pTriggerType);
}

CfResult CBrenwickTrigger::GetName(CFSTR* pTriggerName) noexcept
{
    REQUIRE(nullptr != pTriggerName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Name, pTriggerName);
}

CfResult CBrenwickTrigger::GetCycleId(tagCFREF** pCycleId) noexcept
{
    REQUIRE(nullptr != pCycleId, CF_R_INVALID_ARGUMENTS);
    return StoreField(FindCycleId(), pCycleId);
}

CfResult CBrenwickTrigger::GetTag(tagCFSREF** pTriggerTag) noexcept
{
    REQUIRE(nullptr != pTriggerTag, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorTagTrigger::Tag), pTriggerTag);
}

CfResult CBrenwickTrigger::GetEventId(std::uint32_t* pEventId) noexcept
{
    REQUIRE(nullptr != pEventId, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorSystemEventTrigger::EventId), pEventId);
}

CfResult CBrenwickTrigger::GetEventSource(tagCFREF** pEventSource) noexcept
{
    REQUIRE(nullptr != pEventSource, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorSystemEventTrigger::EventSource), pEventSource);
}

CfResult CBrenwickTrigger::GetTimeStamp(std::uint64_t* pTimeStamp) noexcept
{
    REQUIRE(nullptr != pTimeStamp, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAcyclicTrigger::TimeStamp), pTimeStamp);
}

CfResult CBrenwickTrigger::GetLanguage(std::uint32_t* pLanguage) noexcept
{
    REQUIRE(nullptr != pLanguage, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAlarmTrigger::Language), pLanguage);
}

CfResult CBrenwickTrigger::GetAlarmFilter(CFSTR* pAlarmFilter) noexcept
{
    REQUIRE(nullptr != pAlarmFilter, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAlarmTrigger::AlarmFilter), pAlarmFilter);
}

CfResult CBrenwickTrigger::GetFirstSystemID(std::uint32_t* pSystemId) noexcept
{
    REQUIRE(nullptr != pSystemId, CF_R_INVALID_ARGUMENTS);
    return StoreSystemID(m_systemIdCursor.First(), pSystemId);
}

CfResult CBrenwickTrigger::GetNextSystemID(std::uint32_t* pSystemId) noexcept
{
    REQUIRE(nullptr != pSystemId, CF_R_INVALID_ARGUMENTS);
    return StoreSystemID(m_systemIdCursor.Next(), pSystemId);
}

CfResult CBrenwickTrigger::GetRecurrenceId(tagCFREF** pRecurrenceId) noexcept
{
    REQUIRE(nullptr != pRecurrenceId, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorRecurringTrigger::RecurrenceId), pRecurrenceId);
}

CfResult CBrenwickTrigger::SetTriggerId(std::uint32_t triggerId) noexcept
{
    return Assign(m_entity->TriggerId, triggerId);
}

CfResult CBrenwickTrigger::SetName(CFSTR name) noexcept
{
    return Assign(m_entity->Name, name);
}

CfResult CBrenwickTrigger::SetCycleId(const tagCFREF* pCycleId) noexcept
{
    return AssignField(FindCycleId(), pCycleId);
}

CfResult CBrenwickTrigger::SetTag(const tagCFSREF* pTag) noexcept
{
    return AssignField(Find(&CRdfVantorTagTrigger::Tag), pTag);
}

CfResult CBrenwickTrigger::SetEventId(std::uint32_t eventId) noexcept
{
    return AssignField(Find(&CRdfVantorSystemEventTrigger::EventId), eventId);
}

CfResult CBrenwickTrigger::SetEventSource(const tagCFREF* pEventSource) noexcept
{
    return AssignField(Find(&CRdfVantorSystemEventTrigger::EventSource), pEventSource);
}

CfResult CBrenwickTrigger::SetTimeStamp(std::uint64_t timeStamp) noexcept
{
    return AssignField(Find(&CRdfVantorAcyclicTrigger::TimeStamp), static_cast<std::int64_t>(timeStamp));
}

CfResult CBrenwickTrigger::SetLanguage(std::uint32_t language) noexcept
{
    return AssignField(Find(&CRdfVantorAlarmTrigger::Language), language);
}

CfResult CBrenwickTrigger::SetAlarmFilter(CFSTR alarmFilter) noexcept
{
    return AssignField(Find(&CRdfVantorAlarmTrigger::AlarmFilter), alarmFilter);
}

CfResult CBrenwickTrigger::AddSystemID(std::uint32_t systemId) noexcept
try {
    auto* ids = Find(&CRdfVantorAlarmTrigger::SystemID);
    if (ids == nullptr)
        return CF_R_INVALID_OBJECT_STATE;
    ids->push_back(systemId);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetRecurrenceId(const tagCFREF* pRecurrenceId) noexcept
{
    return AssignField(Find(&CRdfVantorRecurringTrigger::RecurrenceId), pRecurrenceId);
}

} // namespace HmiGfx
