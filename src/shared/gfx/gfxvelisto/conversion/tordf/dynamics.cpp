#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

// These take null for a host object that lacks the interface of its type, and give null for what is left out:
// whatever the file cannot carry is refused, but for the kinds that the README names.

/// Refuses a dynamic or a trigger that says it is of a type but lacks that type's interface.
void RefuseLacking(const char* what, std::uint32_t type)
{
    ValueCheck::Refuse("%1: A %2 of type %3 lacks the interface of its type", what, type);
}

CSimpleHmiPtr<CRdfVantorTrigger> GetAcyclicTrigger(const CSimpleHmiPtr<IHmiAcyclicTrigger>& hmiTrigger)
{
    if (!hmiTrigger) {
        RefuseLacking("trigger", HmiTriggerType::Acyclic);
        return nullptr;
    }
    auto trigger = Hmi::Make<CRdfVantorAcyclicTrigger>();
    trigger->TimeStamp = static_cast<std::int64_t>(Hmi::Get(hmiTrigger, &IHmiAcyclicTrigger::GetTimeStamp));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetCyclicTrigger(const CSimpleHmiPtr<IHmiCyclicTrigger>& hmiTrigger)
{
    auto trigger = Hmi::Make<CRdfVantorCyclicTrigger>();
    if (hmiTrigger)
        trigger->CycleId = ToRdf(Hmi::Get(hmiTrigger, &IHmiCyclicTrigger::GetCycleId));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetSystemEventTrigger(const CSimpleHmiPtr<IHmiSystemEventTrigger>& hmiTrigger)
{
    auto trigger = Hmi::Make<CRdfVantorSystemEventTrigger>();
    if (hmiTrigger) {
        trigger->EventId = Hmi::Get(hmiTrigger, &IHmiSystemEventTrigger::GetEventId);
        trigger->EventSource = ToRdf(Hmi::Get(hmiTrigger, &IHmiSystemEventTrigger::GetEventSource));
    }
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTagTrigger(const CSimpleHmiPtr<IHmiTagTrigger>& hmiTrigger)
{
    auto trigger = Hmi::Make<CRdfVantorTagTrigger>();
    if (hmiTrigger) {
        trigger->Tag = ToRdf(Hmi::Get(hmiTrigger, &IHmiTagTrigger::GetTag).Get());
        trigger->TagId = ToRdf(Hmi::Get(hmiTrigger, &IHmiTagTrigger::GetCycleId));
    }
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTriggerOfType(std::uint32_t type, const CSimpleHmiPtr<IHmiTrigger>& hmiTrigger)
{
    switch (type) {
    case HmiTriggerType::Acyclic:
        return GetAcyclicTrigger(Hmi::Query<IHmiAcyclicTrigger>(hmiTrigger));
    case HmiTriggerType::Cyclic:
        return GetCyclicTrigger(Hmi::Query<IHmiCyclicTrigger>(hmiTrigger));
    case HmiTriggerType::SystemEvent:
        return GetSystemEventTrigger(Hmi::Query<IHmiSystemEventTrigger>(hmiTrigger));
    case HmiTriggerType::Tag:
        return GetTagTrigger(Hmi::Query<IHmiTagTrigger>(hmiTrigger));
    case HmiTriggerType::Alarm:
    case HmiTriggerType::Recurring:
        return nullptr; // not carried, as the README says
    default:
        ValueCheck::Refuse("%1: A trigger of the unknown type %2 cannot be written", type);
        return nullptr;
    }
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTrigger(const CSimpleHmiPtr<IHmiTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    const std::uint32_t type = Hmi::Get(hmiTrigger, &IHmiTrigger::GetTriggerType);
    const std::uint32_t id = Hmi::Get(hmiTrigger, &IHmiTrigger::GetTriggerId);
    auto trigger = GetTriggerOfType(type, hmiTrigger);
    if (trigger)
        trigger->TriggerId = id;
    return trigger;
}

CSimpleHmiPtr<CRdfTarv20TagDynamic> ProcessPropertyTagDynamic(const CSimpleHmiPtr<IHmiTagDynamic>& hmiDynamic,
                                                              std::uint32_t propertyId)
{
    if (!hmiDynamic) {
        RefuseLacking("dynamic", HmiDynamicType::Tag);
        return nullptr;
    }
    auto dynamic = Hmi::Make<CRdfTarv20TagDynamic>();
    dynamic->Tag = ToRdf(Hmi::Get(hmiDynamic, &IHmiTagDynamic::GetTag));
    dynamic->IsDirect = Hmi::Get(hmiDynamic, &IHmiTagDynamic::GetIsDirect);
    dynamic->AffectsCurrentQuality = Hmi::Get(hmiDynamic, &IHmiTagDynamic::GetAffectsCurrentQuality);
    Narrow(dynamic->Direction, Hmi::Get(hmiDynamic, &IHmiTagDynamic::GetDirection), "direction");
    if (propertyId == CRdfTarv20ScreenItemPropertyID::PROCESS_VALUE) {
        dynamic->AffectsCurrentQuality = true;
        dynamic->Direction = CRdfTarv20TagDynamicDirection::bi_DIRECTIONAL;
    }
    return dynamic;
}

CSimpleHmiPtr<CRdfTarv20FlashingDynamic>
ProcessPropertyFlashingDynamic(const CSimpleHmiPtr<IHmiFlashingDynamic>& hmiDynamic)
{
    if (!hmiDynamic) {
        RefuseLacking("dynamic", HmiDynamicType::Flashing);
        return nullptr;
    }
    auto dynamic = Hmi::Make<CRdfTarv20FlashingDynamic>();
    dynamic->Value = ToRdf(Hmi::Get(hmiDynamic, &IHmiFlashingDynamic::GetValue));
    dynamic->AlternateValue = ToRdf(Hmi::Get(hmiDynamic, &IHmiFlashingDynamic::GetAlternateValue));
    Narrow(dynamic->FlashingCondition, Hmi::Get(hmiDynamic, &IHmiFlashingDynamic::GetFlashingCondition),
           "flashing condition");
    Narrow(dynamic->FlashingRate, Hmi::Get(hmiDynamic, &IHmiFlashingDynamic::GetFlashingRate), "flashing rate");
    return dynamic;
}

CSimpleHmiPtr<CRdfTarv20PropertyLinkDynamic>
ProcessPropertyLinkDynamic(const CSimpleHmiPtr<IHmiPropertyLinkDynamic>& hmiDynamic)
{
    if (!hmiDynamic) {
        RefuseLacking("dynamic", HmiDynamicType::PropertyLink);
        return nullptr;
    }
    auto dynamic = Hmi::Make<CRdfTarv20PropertyLinkDynamic>();
    dynamic->SourceScreenElementId = Hmi::Get(hmiDynamic, &IHmiPropertyLinkDynamic::GetSourceScreenElementId);
    if (const CCfString name = Hmi::Get(hmiDynamic, &IHmiPropertyLinkDynamic::GetSourcePropertyName); !name.IsEmpty())
        dynamic->SourcePropertyName.Set(ToRdf(name));
    else
        dynamic->SourcePropertyId = Hmi::Get(hmiDynamic, &IHmiPropertyLinkDynamic::GetSourcePropertyId);
    return dynamic;
}

} // namespace

void CHmiScreenToRdf::ProcessPropertyDynamics(const Owner& owner, const Ptr<IHmiProperty>& hmiProperty)
{
    const auto [result, dynamics] = Hmi::Ask(hmiProperty, &IHmiProperty::GetPropertyDynamics);
    if (Failed(result))
        return Trace::Write(Trace::kHandled, "hmiProperty->GetPropertyDynamics returned 0x%1:x.", result);
    for (const auto& element : Hmi::Items(dynamics)) {
        if (const auto hmiDynamic = Hmi::Query<IHmiDynamic>(element.item))
            ProcessPropertyDynamic(owner, hmiDynamic);
    }
}

void CHmiScreenToRdf::ProcessPropertyDynamic(const Owner& owner, const Ptr<IHmiDynamic>& hmiDynamic)
{
    CRdfTarv20ScreenDynamicRecord record;
    const std::uint32_t type = hmiDynamic->GetDynamicType();
    const Where here(Kind::Dynamic, type);
    switch (type) {
    case HmiDynamicType::Tag:
        record.TagDynamic = ProcessPropertyTagDynamic(Hmi::Query<IHmiTagDynamic>(hmiDynamic), owner.propertyId);
        break;
    case HmiDynamicType::Script:
        record.ScriptDynamic = ProcessPropertyScriptDynamic(Hmi::Query<IHmiScriptDynamic>(hmiDynamic));
        break;
    case HmiDynamicType::Flashing:
        record.FlashingDynamic = ProcessPropertyFlashingDynamic(Hmi::Query<IHmiFlashingDynamic>(hmiDynamic));
        break;
    case HmiDynamicType::PropertyLink:
        record.PropertyLinkDynamic = ProcessPropertyLinkDynamic(Hmi::Query<IHmiPropertyLinkDynamic>(hmiDynamic));
        break;
    case HmiDynamicType::ResourceList:
        return ProcessPropertyResourceListDynamic();
    default:
        return ValueCheck::Refuse("%1: A dynamic of the unknown type %2 cannot be written", type);
    }
    // A record without its dynamic could not be written; the kind's operation has refused it.
    if (!record.TagDynamic && !record.ScriptDynamic && !record.FlashingDynamic && !record.PropertyLinkDynamic)
        return;

    record.ScreenElementId = owner.elementId;
    record.PropertyId = owner.propertyId;
    record.Name = owner.propertyName;
    record.DynamicType = static_cast<std::uint8_t>(type);
    m_screenCatalog.Dynamics.AddScreenItemDynamic(std::move(record));
}

CSimpleHmiPtr<CRdfTarv20ScriptDynamic>
CHmiScreenToRdf::ProcessPropertyScriptDynamic(const Ptr<IHmiScriptDynamic>& hmiDynamic)
{
    if (!hmiDynamic) {
        RefuseLacking("dynamic", HmiDynamicType::Script);
        return nullptr;
    }
    auto dynamic = Hmi::Make<CRdfTarv20ScriptDynamic>();
    // Without a script, it is bound to script 0 of module 0, as a script action is.
    dynamic->ScriptId = GetScriptId(Hmi::Get(hmiDynamic, &IHmiScriptDynamic::GetScript));
    for (const auto& element : Hmi::Items(Hmi::Get(hmiDynamic, &IHmiScriptDynamic::GetTriggers))) {
        if (auto trigger = GetTrigger(Hmi::Query<IHmiTrigger>(element.item)))
            dynamic->Triggers.push_back(std::move(trigger));
    }
    return dynamic;
}

/// A screen does not carry it, and the write succeeds without it, so leaving it out is no failure.
void CHmiScreenToRdf::ProcessPropertyResourceListDynamic()
{
    Trace::Write(Trace::kHandled, "%1: Left out a resource-list dynamic, which a screen does not carry",
                 THIS_OPERATION);
}
