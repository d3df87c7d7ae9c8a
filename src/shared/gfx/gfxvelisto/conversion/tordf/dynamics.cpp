#include "conversion/tordf/hmiscreentordf.h"
#include "conversion/writtenkinds.h"

#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

// These take null for a host object that lacks the interface of its type, which `Demand` has refused, and give
// null for what is left out: whatever the file cannot carry is refused, but for the kinds that the README names.

constexpr const char* kLacking = "%1: A %2 of type %3 lacks the interface of its type";

template <class Interface>
CSimpleHmiPtr<Interface> Demand(const auto& object, const char* what, std::uint32_t type)
{
    return Hmi::Demand<Interface>(object, kLacking, what, type);
}

CSimpleHmiPtr<CRdfVantorTrigger> GetAcyclicTrigger(const CSimpleHmiPtr<IHmiAcyclicTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    auto trigger = Hmi::Make<CRdfVantorAcyclicTrigger>();
    trigger->TimeStamp = static_cast<std::int64_t>(Hmi::Get<&IHmiAcyclicTrigger::GetTimeStamp>(hmiTrigger));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetCyclicTrigger(const CSimpleHmiPtr<IHmiCyclicTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    auto trigger = Hmi::Make<CRdfVantorCyclicTrigger>();
    trigger->CycleId = ToRdf(Hmi::Get<&IHmiCyclicTrigger::GetCycleId>(hmiTrigger));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetSystemEventTrigger(const CSimpleHmiPtr<IHmiSystemEventTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    auto trigger = Hmi::Make<CRdfVantorSystemEventTrigger>();
    trigger->EventId = Hmi::Get<&IHmiSystemEventTrigger::GetEventId>(hmiTrigger);
    trigger->EventSource = ToRdf(Hmi::Get<&IHmiSystemEventTrigger::GetEventSource>(hmiTrigger));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTagTrigger(const CSimpleHmiPtr<IHmiTagTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    auto trigger = Hmi::Make<CRdfVantorTagTrigger>();
    trigger->Tag = ToRdf(Hmi::Get<&IHmiTagTrigger::GetTag>(hmiTrigger).Get());
    trigger->TagId = ToRdf(Hmi::Get<&IHmiTagTrigger::GetCycleId>(hmiTrigger));
    return trigger;
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTriggerOfType(std::uint32_t type, const CSimpleHmiPtr<IHmiTrigger>& hmiTrigger)
{
    if (!IsTriggerKind(type)) {
        ValueCheck::Refuse("%1: A trigger of the unknown type %2 cannot be written", type);
        return nullptr;
    }
    switch (type) {
    case HmiTriggerType::Acyclic:
        return GetAcyclicTrigger(Demand<IHmiAcyclicTrigger>(hmiTrigger, "trigger", type));
    case HmiTriggerType::Cyclic:
        return GetCyclicTrigger(Demand<IHmiCyclicTrigger>(hmiTrigger, "trigger", type));
    case HmiTriggerType::SystemEvent:
        return GetSystemEventTrigger(Demand<IHmiSystemEventTrigger>(hmiTrigger, "trigger", type));
    case HmiTriggerType::Tag:
        return GetTagTrigger(Demand<IHmiTagTrigger>(hmiTrigger, "trigger", type));
    default:
        return nullptr; // an alarm or a recurring trigger, not carried, as the README says
    }
}

CSimpleHmiPtr<CRdfVantorTrigger> GetTrigger(const CSimpleHmiPtr<IHmiTrigger>& hmiTrigger)
{
    if (!hmiTrigger)
        return nullptr;
    const std::uint32_t type = Hmi::Get<&IHmiTrigger::GetTriggerType, Hmi::Required>(hmiTrigger);
    const std::uint32_t id = Hmi::Get<&IHmiTrigger::GetTriggerId>(hmiTrigger);
    auto trigger = GetTriggerOfType(type, hmiTrigger);
    if (trigger)
        trigger->TriggerId = id;
    return trigger;
}

CSimpleHmiPtr<CRdfTarv20TagDynamic> ProcessPropertyTagDynamic(const CSimpleHmiPtr<IHmiTagDynamic>& hmiDynamic,
                                                              std::uint32_t propertyId)
{
    if (!hmiDynamic)
        return nullptr;
    auto dynamic = Hmi::Make<CRdfTarv20TagDynamic>();
    dynamic->Tag = ToRdf(Hmi::Get<&IHmiTagDynamic::GetTag>(hmiDynamic));
    dynamic->IsDirect = Hmi::Get<&IHmiTagDynamic::GetIsDirect>(hmiDynamic);
    dynamic->AffectsCurrentQuality = Hmi::Get<&IHmiTagDynamic::GetAffectsCurrentQuality>(hmiDynamic);
    Narrow(dynamic->Direction, Hmi::Get<&IHmiTagDynamic::GetDirection>(hmiDynamic), "direction");
    if (propertyId == CRdfTarv20ScreenItemPropertyID::PROCESS_VALUE) {
        dynamic->AffectsCurrentQuality = true;
        dynamic->Direction = CRdfTarv20TagDynamicDirection::bi_DIRECTIONAL;
    }
    return dynamic;
}

CSimpleHmiPtr<CRdfTarv20FlashingDynamic>
ProcessPropertyFlashingDynamic(const CSimpleHmiPtr<IHmiFlashingDynamic>& hmiDynamic)
{
    if (!hmiDynamic)
        return nullptr;
    auto dynamic = Hmi::Make<CRdfTarv20FlashingDynamic>();
    dynamic->Value = ToRdf(Hmi::Get<&IHmiFlashingDynamic::GetValue>(hmiDynamic));
    dynamic->AlternateValue = ToRdf(Hmi::Get<&IHmiFlashingDynamic::GetAlternateValue>(hmiDynamic));
    Narrow(dynamic->FlashingCondition, Hmi::Get<&IHmiFlashingDynamic::GetFlashingCondition>(hmiDynamic),
           "flashing condition");
    Narrow(dynamic->FlashingRate, Hmi::Get<&IHmiFlashingDynamic::GetFlashingRate>(hmiDynamic), "flashing rate");
    return dynamic;
}

CSimpleHmiPtr<CRdfTarv20PropertyLinkDynamic>
ProcessPropertyLinkDynamic(const CSimpleHmiPtr<IHmiPropertyLinkDynamic>& hmiDynamic)
{
    if (!hmiDynamic)
        return nullptr;
    auto dynamic = Hmi::Make<CRdfTarv20PropertyLinkDynamic>();
    dynamic->SourceScreenElementId = Hmi::Get<&IHmiPropertyLinkDynamic::GetSourceScreenElementId>(hmiDynamic);
    if (const CCfString name = Hmi::Get<&IHmiPropertyLinkDynamic::GetSourcePropertyName>(hmiDynamic); !name.IsEmpty())
        dynamic->SourcePropertyName.Set(ToRdf(name));
    else
        dynamic->SourcePropertyId = Hmi::Get<&IHmiPropertyLinkDynamic::GetSourcePropertyId>(hmiDynamic);
    return dynamic;
}

} // namespace

void CHmiScreenToRdf::ProcessPropertyDynamics(const Owner& owner, const Ptr<IHmiProperty>& hmiProperty)
{
    // A host may answer that it has none with a failure.
    const auto dynamics = Hmi::Get<&IHmiProperty::GetPropertyDynamics>(hmiProperty);
    for (const auto& element : Hmi::Items(dynamics)) {
        if (const auto hmiDynamic = Hmi::Demand<IHmiDynamic>(element.item))
            ProcessPropertyDynamic(owner, hmiDynamic);
    }
}

void CHmiScreenToRdf::ProcessPropertyDynamic(const Owner& owner, const Ptr<IHmiDynamic>& hmiDynamic)
{
    CRdfTarv20ScreenDynamicRecord record;
    // The kind is what the operation gives, not a result, so there is no failure for the door of the host's calls
    // to tell.
    const std::uint32_t type = hmiDynamic->GetDynamicType();
    const Where here(Kind::Dynamic, type);
    if (!WrittenKinds::IsDynamic(type))
        return ValueCheck::Refuse("%1: A dynamic of the unknown type %2 cannot be written", type);
    switch (type) {
    case HmiDynamicType::Tag:
        record.TagDynamic =
            ProcessPropertyTagDynamic(Demand<IHmiTagDynamic>(hmiDynamic, "dynamic", type), owner.propertyId);
        break;
    case HmiDynamicType::Script:
        record.ScriptDynamic = ProcessPropertyScriptDynamic(Demand<IHmiScriptDynamic>(hmiDynamic, "dynamic", type));
        break;
    case HmiDynamicType::Flashing:
        record.FlashingDynamic =
            ProcessPropertyFlashingDynamic(Demand<IHmiFlashingDynamic>(hmiDynamic, "dynamic", type));
        break;
    case HmiDynamicType::PropertyLink:
        record.PropertyLinkDynamic =
            ProcessPropertyLinkDynamic(Demand<IHmiPropertyLinkDynamic>(hmiDynamic, "dynamic", type));
        break;
    default: // a resource list, the one that the check leaves
        return ProcessPropertyResourceListDynamic();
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
    if (!hmiDynamic)
        return nullptr;
    auto dynamic = Hmi::Make<CRdfTarv20ScriptDynamic>();
    // Without a script, it is bound to script 0 of module 0, as a script action is.
    dynamic->ScriptId = GetScriptId(Hmi::Get<&IHmiScriptDynamic::GetScript>(hmiDynamic));
    for (const auto& element : Hmi::Items(Hmi::Get<&IHmiScriptDynamic::GetTriggers>(hmiDynamic))) {
        if (auto trigger = GetTrigger(Hmi::Demand<IHmiTrigger>(element.item)))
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
