#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/objectlist.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

void Fill(const CRdfVantorAcyclicTrigger& source, IHmiAcyclicTrigger2& trigger)
{
    Ignore(trigger.SetTimeStamp(static_cast<std::uint64_t>(source.TimeStamp)));
}

void Fill(const CRdfVantorCyclicTrigger& source, IHmiCyclicTrigger2& trigger)
{
    Ignore(trigger.SetCycleId(ToCf(source.CycleId).Get()));
}

void Fill(const CRdfVantorSystemEventTrigger& source, IHmiSystemEventTrigger2& trigger)
{
    Ignore(trigger.SetEventId(source.EventId));
    Ignore(trigger.SetEventSource(ToCf(source.EventSource).Get()));
}

void Fill(const CRdfVantorTagTrigger& source, IHmiTagTrigger2& trigger)
{
    Ignore(trigger.SetCycleId(ToCf(source.TagId).Get()));
    Ignore(trigger.SetTag(ToCf(source.Tag).Get()));
}

void Fill(const CRdfTarv20TagDynamic& source, IHmiTagDynamic2& dynamic)
{
    Ignore(dynamic.SetTag(ToCf(source.Tag).Get()));
    Ignore(dynamic.SetDirect(source.IsDirect));
    Ignore(dynamic.SetAffectsCurrentQuality(source.AffectsCurrentQuality));
    Ignore(dynamic.SetDirection(source.Direction));
}

void Fill(const CRdfTarv20FlashingDynamic& source, IHmiFlashingDynamic2& dynamic)
{
    using Condition = CRdfTarv20FlashingConditions;
    const CCfVariant value = ToCf(source.Value);
    const CCfVariant alternateValue = ToCf(source.AlternateValue);
    Ignore(dynamic.SetValue(&value));
    Ignore(dynamic.SetAlternateValue(&alternateValue));
    Ignore(dynamic.SetFlashingCondition(source.FlashingCondition));
    if (source.FlashingCondition == Condition::NEVER || source.FlashingCondition == Condition::ALWAYS)
        Ignore(dynamic.SetFlashingConditionFlag(source.FlashingCondition));
    Ignore(dynamic.SetFlashingRate(source.FlashingRate));
}

void Fill(const CRdfTarv20PropertyLinkDynamic& source, IHmiPropertyLinkDynamic2& dynamic)
{
    Ignore(dynamic.SetSourceElementId(source.SourceScreenElementId));
    // Any flag makes it a link by name, as it does in the object model.
    if (source.SourcePropertyName.Flags != 0)
        Ignore(dynamic.SetSourcePropertyName(ToCf(source.SourcePropertyName.Text).GetString()));
    else
        Ignore(dynamic.SetSourcePropertyId(source.SourcePropertyId));
}

void Fill(const CRdfTarv20ResourceListDynamic& source, IHmiResourceListDynamic2& dynamic)
{
    Ignore(dynamic.SetTag(ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = source.Tag}).Get()));
    Ignore(dynamic.SetResourceList(ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = source.ResourceList}).Get()));
}

/// Does nothing when there is no source of this kind, or the host's object lacks the kind's interface.
template <class Interface>
void FillAs(const auto* source, const auto& object)
{
    if (const auto target = source != nullptr ? Hmi::Query<Interface>(object) : nullptr)
        Fill(*source, *target);
}

void AddTrigger(const CRdfVantorTrigger& source, IHmiScriptDynamic2& dynamic)
{
    const auto trigger = Hmi::Get(&dynamic, &IHmiScriptDynamic2::CreateTrigger, source.TriggerType, source.TriggerId);
    FillAs<IHmiAcyclicTrigger2>(dynamic_cast<const CRdfVantorAcyclicTrigger*>(&source), trigger);
    FillAs<IHmiCyclicTrigger2>(dynamic_cast<const CRdfVantorCyclicTrigger*>(&source), trigger);
    FillAs<IHmiSystemEventTrigger2>(dynamic_cast<const CRdfVantorSystemEventTrigger*>(&source), trigger);
    FillAs<IHmiTagTrigger2>(dynamic_cast<const CRdfVantorTagTrigger*>(&source), trigger);
}

void AttachValueConverter(const CRdfFwVantorID& converterId, IHmiDynamic& dynamic, IHmiValueConverterStorage* pStorage)
{
    const CCfREF id = ToCf(converterId);
    // Twice on purpose: the sequence of calls is part of the contract with the host.
    Ignore(dynamic.SetValueConverterId(id.Get()));
    Ignore(dynamic.SetValueConverterId(id.Get()));
    if (pStorage == nullptr)
        return;
    if (const auto converter = Hmi::Get(pStorage, &IHmiValueConverterStorage::FindValueConverter, id.Get()))
        Ignore(dynamic.SetValueConverter(converter.Get()));
}

} // namespace

void CRdfScreenToHmi::ProcessDynamics(const Catalog& catalog, Screen& screen) const
{
    const auto storage = Hmi::Query<IHmiValueConverterStorage>(&screen);
    for (const CRdfTarv20ScreenDynamicRecord* record : catalog.Dynamics.GetRecords().Entities()) {
        const Ptr<IHmiDynamic> dynamic = CreateDynamic(*record);
        if (!dynamic)
            continue;
        AttachValueConverter(record->ValueConverter, *dynamic, storage.Get());
        // A record that was read holds only the dynamic of its own type.
        FillAs<IHmiTagDynamic2>(record->TagDynamic.Get(), dynamic);
        FillAs<IHmiFlashingDynamic2>(record->FlashingDynamic.Get(), dynamic);
        FillAs<IHmiPropertyLinkDynamic2>(record->PropertyLinkDynamic.Get(), dynamic);
        FillAs<IHmiResourceListDynamic2>(record->ResourceListDynamic.Get(), dynamic);
        if (const auto scripted = record->ScriptDynamic ? Hmi::Query<IHmiScriptDynamic2>(dynamic) : nullptr)
            ProcessScriptDynamic(*record->ScriptDynamic, *scripted, screen);
    }
}

Hmi::CSimpleHmiPtr<IHmiDynamic> CRdfScreenToHmi::CreateDynamic(const CRdfTarv20ScreenDynamicRecord& record) const
{
    const ScreenObject object = FindIn(m_mapScreenObjects, record.ScreenElementId);
    if (!object) {
        Trace::Write(Trace::kFailure,
                     "Could not find the screen object of a screen dynamic. Element Id %1, Property %2",
                     record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId));
        return nullptr;
    }
    const CCfString name = ToCf(record.Name.Text);
    const auto property =
        Hmi::Query<IHmiProperty2>(GetPropertyInstance(object, record.ScreenElementId, record.PropertyId, name));
    if (!property) {
        // Such as the property 0 without a name, which no host has.
        if (name.IsEmpty())
            Trace::Write(Trace::kFailure, "Could not find the property of a screen dynamic. Element Id %1, Property %2",
                         record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId));
        else
            Trace::Write(Trace::kFailure,
                         "Could not find the property of a screen dynamic. Element Id %1, Property %2, Name %3",
                         record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId), name);
        return nullptr;
    }
    return Hmi::Get(property, &IHmiProperty2::CreateDynamic, record.DynamicType);
}

void CRdfScreenToHmi::ProcessScriptDynamic(const CRdfTarv20ScriptDynamic& source, IHmiScriptDynamic2& dynamic,
                                           Screen& screen)
{
    const Ptr<IHmiScript> script = FindScript(screen, source.ScriptId);
    if (!script)
        return;
    Ignore(dynamic.SetScript(script.Get()));
    for (const auto& trigger : CRdfTarv20ScriptDynamic::TriggersEnumerator(source))
        AddTrigger(*trigger, dynamic);
}
