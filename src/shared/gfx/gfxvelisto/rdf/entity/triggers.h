#pragma once

#include "rdf/entity/entity.h"

struct CRdfVantorTrigger;

/// A bare `CRdfVantorTrigger` for a type that no kind has.
Hmi::CSimpleHmiPtr<CRdfVantorTrigger> CreateVantorTrigger(std::uint8_t type);

constexpr bool IsTriggerKind(std::uint32_t type) noexcept
{
    return type >= CRdfVantorTriggerType::HMI_ACYCLIC_TRIGGER && type <= CRdfVantorTriggerType::HMI_RECURRING_TRIGGER;
}

/// Says when a job or a script dynamic runs.
struct CRdfVantorTrigger : rdf::Family<RDF_INVALID_ARGUMENT> {
    static constexpr auto Create = CreateVantorTrigger;

    explicit CRdfVantorTrigger(CRdfVantorTriggerType type) noexcept : TriggerType(type) {}

    CRdfVantorTriggerType TriggerType;
    std::uint32_t TriggerId = 0;
    CRdfFwString Name;

    static void Fields(auto& io, auto& trigger) { io(trigger.TriggerType, trigger.TriggerId, trigger.Name); }
};

struct CRdfVantorAcyclicTrigger final
    : rdf::Kind<CRdfVantorAcyclicTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_ACYCLIC_TRIGGER> {
    std::int64_t TimeStamp = 0;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.TimeStamp); }
};

struct CRdfVantorCyclicTrigger final
    : rdf::Kind<CRdfVantorCyclicTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_CYCLIC_TRIGGER> {
    CRdfFwVantorID CycleId;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.CycleId); }
};

struct CRdfVantorSystemEventTrigger final
    : rdf::Kind<CRdfVantorSystemEventTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_SYSTEM_EVENT_TRIGGER> {
    std::uint32_t EventId = 0;
    CRdfFwVantorID EventSource;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.EventId, trigger.EventSource); }
};

struct CRdfVantorTagTrigger final
    : rdf::Kind<CRdfVantorTagTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_TAG_TRIGGER> {
    CRdfFwVantorID TagId;
    CRdfFwSRef Tag;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.TagId, trigger.Tag); }
};

struct CRdfVantorAlarmTrigger final
    : rdf::Kind<CRdfVantorAlarmTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_ALARM_TRIGGER> {
    std::uint32_t Language = 0;
    CRdfFwString AlarmFilter;
    std::vector<std::uint32_t> SystemID;

    using SystemIDEnumerator = rdf::Enumerator<&CRdfVantorAlarmTrigger::SystemID>;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.Language, trigger.AlarmFilter, trigger.SystemID); }
};

struct CRdfVantorRecurringTrigger final
    : rdf::Kind<CRdfVantorRecurringTrigger, CRdfVantorTrigger, CRdfVantorTriggerType::HMI_RECURRING_TRIGGER> {
    CRdfFwVantorID RecurrenceId;

    static void OwnFields(auto& io, auto& trigger) { io(trigger.RecurrenceId); }
};
