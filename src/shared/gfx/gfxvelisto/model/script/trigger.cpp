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

CfResult AssignField(const Trace::Operation& operation, auto* field, auto value) noexcept
{
    return field != nullptr ? Assign(operation, *field, value) : CF_R_INVALID_OBJECT_STATE;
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
try {
    REQUIRE(nullptr != pTriggerID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TriggerId, pTriggerID);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetTriggerType(std::uint32_t* pTriggerType) noexcept
try {
    REQUIRE(nullptr != pTriggerType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->TriggerType, pTriggerType);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetName(CFSTR* pTriggerName) noexcept
try {
    REQUIRE(nullptr != pTriggerName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->Name, pTriggerName);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetCycleId(tagCFREF** pCycleId) noexcept
try {
    REQUIRE(nullptr != pCycleId, CF_R_INVALID_ARGUMENTS);
    return StoreField(FindCycleId(), pCycleId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetTag(tagCFSREF** pTriggerTag) noexcept
try {
    REQUIRE(nullptr != pTriggerTag, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorTagTrigger::Tag), pTriggerTag);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetEventId(std::uint32_t* pEventId) noexcept
try {
    REQUIRE(nullptr != pEventId, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorSystemEventTrigger::EventId), pEventId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetEventSource(tagCFREF** pEventSource) noexcept
try {
    REQUIRE(nullptr != pEventSource, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorSystemEventTrigger::EventSource), pEventSource);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetTimeStamp(std::uint64_t* pTimeStamp) noexcept
try {
    REQUIRE(nullptr != pTimeStamp, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAcyclicTrigger::TimeStamp), pTimeStamp);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetLanguage(std::uint32_t* pLanguage) noexcept
try {
    REQUIRE(nullptr != pLanguage, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAlarmTrigger::Language), pLanguage);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetAlarmFilter(CFSTR* pAlarmFilter) noexcept
try {
    REQUIRE(nullptr != pAlarmFilter, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorAlarmTrigger::AlarmFilter), pAlarmFilter);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetFirstSystemID(std::uint32_t* pSystemId) noexcept
try {
    REQUIRE(nullptr != pSystemId, CF_R_INVALID_ARGUMENTS);
    return StoreSystemID(m_systemIdCursor.First(), pSystemId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetNextSystemID(std::uint32_t* pSystemId) noexcept
try {
    REQUIRE(nullptr != pSystemId, CF_R_INVALID_ARGUMENTS);
    return StoreSystemID(m_systemIdCursor.Next(), pSystemId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::GetRecurrenceId(tagCFREF** pRecurrenceId) noexcept
try {
    REQUIRE(nullptr != pRecurrenceId, CF_R_INVALID_ARGUMENTS);
    return StoreField(Find(&CRdfVantorRecurringTrigger::RecurrenceId), pRecurrenceId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetTriggerId(std::uint32_t triggerId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->TriggerId, triggerId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetName(CFSTR name) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->Name, name);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetCycleId(const tagCFREF* pCycleId) noexcept
try {
    return AssignField(THIS_OPERATION, FindCycleId(), pCycleId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetTag(const tagCFSREF* pTag) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorTagTrigger::Tag), pTag);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetEventId(std::uint32_t eventId) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorSystemEventTrigger::EventId), eventId);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetEventSource(const tagCFREF* pEventSource) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorSystemEventTrigger::EventSource), pEventSource);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetTimeStamp(std::uint64_t timeStamp) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorAcyclicTrigger::TimeStamp), timeStamp);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetLanguage(std::uint32_t language) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorAlarmTrigger::Language), language);
}
CATCH_RETURN

CfResult CBrenwickTrigger::SetAlarmFilter(CFSTR alarmFilter) noexcept
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorAlarmTrigger::AlarmFilter), alarmFilter);
}
CATCH_RETURN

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
try {
    return AssignField(THIS_OPERATION, Find(&CRdfVantorRecurringTrigger::RecurrenceId), pRecurrenceId);
}
CATCH_RETURN

} // namespace HmiGfx
