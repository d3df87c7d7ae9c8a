/*
 * Recreates the dynamics of a screen in the host, one catalog record at a time. `ProcessDynamics`
 * looks up the object and the property that a record names, lets the host create a dynamic of the
 * record's type on it, attaches the value converter and then copies the values through the `Fill`
 * overload that suits the kind. A step that yields nothing leaves out its own record, and the loop
 * goes on with the next. Script dynamics take a separate path, since their script has to be found
 * on the screen before it can be set and the triggers added.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/objectlist.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

// The `Fill` overloads are told apart by the pair of source type and host interface. None looks at
// the result of a setter, so one that fails does not keep the next from being called.
void Fill(const CRdfVantorAcyclicTrigger& source, IHmiAcyclicTrigger2& trigger)
{
    Hmi::Call<&IHmiAcyclicTrigger2::SetTimeStamp>(&trigger, static_cast<std::uint64_t>(source.TimeStamp));
}

void Fill(const CRdfVantorCyclicTrigger& source, IHmiCyclicTrigger2& trigger)
{
    Hmi::Call<&IHmiCyclicTrigger2::SetCycleId>(&trigger, ToCf(source.CycleId).Get());
}

void Fill(const CRdfVantorSystemEventTrigger& source, IHmiSystemEventTrigger2& trigger)
{
    Hmi::Call<&IHmiSystemEventTrigger2::SetEventId>(&trigger, source.EventId);
    Hmi::Call<&IHmiSystemEventTrigger2::SetEventSource>(&trigger, ToCf(source.EventSource).Get());
}

void Fill(const CRdfVantorTagTrigger& source, IHmiTagTrigger2& trigger)
{
    Hmi::Call<&IHmiTagTrigger2::SetCycleId>(&trigger, ToCf(source.TagId).Get());
    Hmi::Call<&IHmiTagTrigger2::SetTag>(&trigger, ToCf(source.Tag).Get());
}

void Fill(const CRdfTarv20TagDynamic& source, IHmiTagDynamic2& dynamic)
{
    Hmi::Call<&IHmiTagDynamic2::SetTag>(&dynamic, ToCf(source.Tag).Get());
    Hmi::Call<&IHmiTagDynamic2::SetDirect>(&dynamic, source.IsDirect);
    Hmi::Call<&IHmiTagDynamic2::SetAffectsCurrentQuality>(&dynamic, source.AffectsCurrentQuality);
    Hmi::Call<&IHmiTagDynamic2::SetDirection>(&dynamic, source.Direction);
}

void Fill(const CRdfTarv20FlashingDynamic& source, IHmiFlashingDynamic2& dynamic)
{
    using Condition = CRdfTarv20FlashingConditions;
    // Both values are named variables because the setters take their addresses.
    const CCfVariant value = ToCf(source.Value);
    const CCfVariant alternateValue = ToCf(source.AlternateValue);
    Hmi::Call<&IHmiFlashingDynamic2::SetValue>(&dynamic, &value);
    Hmi::Call<&IHmiFlashingDynamic2::SetAlternateValue>(&dynamic, &alternateValue);
    Hmi::Call<&IHmiFlashingDynamic2::SetFlashingCondition>(&dynamic, source.FlashingCondition);
    // The flag accompanies the condition for these two values only. With `ALWAYS` both setters are
    // called; with a condition that is neither of the two, just the one above is, and the flag
    // stays as the host created it.
    if (source.FlashingCondition == Condition::NEVER || source.FlashingCondition == Condition::ALWAYS)
        Hmi::Call<&IHmiFlashingDynamic2::SetFlashingConditionFlag>(&dynamic, source.FlashingCondition);
    Hmi::Call<&IHmiFlashingDynamic2::SetFlashingRate>(&dynamic, source.FlashingRate);
}

void Fill(const CRdfTarv20PropertyLinkDynamic& source, IHmiPropertyLinkDynamic2& dynamic)
{
    using Link = IHmiPropertyLinkDynamic2;
    // The element is set for both forms of the link. The property is then given either by name or
    // by id, never by both.
    Hmi::Call<&Link::SetSourceElementId>(&dynamic, source.SourceScreenElementId);
    // Any flag makes it a link by name, as it does in the object model.
    if (source.SourcePropertyName.Flags != 0)
        Hmi::Call<&Link::SetSourcePropertyName>(&dynamic, ToCf(source.SourcePropertyName.Text).GetString());
    else
        Hmi::Call<&Link::SetSourcePropertyId>(&dynamic, source.SourcePropertyId);
}

void Fill(const CRdfTarv20ResourceListDynamic& source, IHmiResourceListDynamic2& dynamic)
{
    using List = IHmiResourceListDynamic2;
    // The source holds bare ids where the host takes references, so both are wrapped as references
    // of type `Id` first.
    Hmi::Call<&List::SetTag>(&dynamic, ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = source.Tag}).Get());
    Hmi::Call<&List::SetResourceList>(&dynamic,
                                      ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = source.ResourceList}).Get());
}

/// Does nothing when there is no source of this kind, or the host's object lacks the kind's interface, which
/// `Expect` records.
template <class Interface>
void FillAs(const auto* source, const auto& object)
{
    // The source is tested before the interface is asked for. In the other order, `Expect` would
    // record a missing interface for each kind that the object was never meant to have.
    if (const auto target = source != nullptr ? Hmi::Expect<Interface>(object) : nullptr)
        Fill(*source, *target);
}

// A failed cast gives null, which `FillAs` passes over, so the calls can stand in a row without a
// switch over the type. A source that matches none of the four still gets its trigger, with no
// more than type and id.
void AddTrigger(const CRdfVantorTrigger& source, IHmiScriptDynamic2& dynamic)
{
    const auto trigger =
        Hmi::Create<&IHmiScriptDynamic2::CreateTrigger>(&dynamic, source.TriggerType, source.TriggerId);
    FillAs<IHmiAcyclicTrigger2>(dynamic_cast<const CRdfVantorAcyclicTrigger*>(&source), trigger);
    FillAs<IHmiCyclicTrigger2>(dynamic_cast<const CRdfVantorCyclicTrigger*>(&source), trigger);
    FillAs<IHmiSystemEventTrigger2>(dynamic_cast<const CRdfVantorSystemEventTrigger*>(&source), trigger);
    FillAs<IHmiTagTrigger2>(dynamic_cast<const CRdfVantorTagTrigger*>(&source), trigger);
}

// The id is set in any case, even when no converter is found or there is no storage; the dynamic
// then names a converter without holding the object.
void AttachValueConverter(const CRdfFwVantorID& converterId, IHmiDynamic& dynamic, IHmiValueConverterStorage* pStorage)
{
    const CCfREF id = ToCf(converterId);
    // Twice on purpose: the sequence of calls is part of the contract with the host.
    Hmi::Call<&IHmiDynamic::SetValueConverterId>(&dynamic, id.Get());
    Hmi::Call<&IHmiDynamic::SetValueConverterId>(&dynamic, id.Get());
    if (pStorage == nullptr)
        return;
    // A converter that the blob does not hold is none of the host's either.
    const auto leftOut = [&] {
        return Place{.kind = Place::Kind::ValueConverter, .number = converterId.Get(CRdfFwVantorID::Object)};
    };
    if (const auto converter =
            Hmi::Find<&IHmiValueConverterStorage::FindValueConverter, Hmi::IsNotExisting>(leftOut, pStorage, id.Get()))
        Hmi::Call<&IHmiDynamic::SetValueConverter>(&dynamic, converter.Get());
}

} // namespace

void CRdfScreenToHmi::ProcessDynamics(const Catalog& catalog, Screen& screen) const
{
    // Asked for once, outside the loop. Null is allowed: `AttachValueConverter` then sets the id
    // alone.
    const auto storage = ExpectOfScreen<IHmiValueConverterStorage>(&screen);
    for (const CRdfTarv20ScreenDynamicRecord* record : catalog.Dynamics.GetRecords().Entities()) {
        // This comes before any lookup, so a type that is not written is recorded as such even
        // when its object could not be found either.
        if (!WrittenKinds::IsDynamic(record->DynamicType)) {
            const RecordPlace place(catalog, *record);
            LeaveOutUnwritten("a dynamic", record->DynamicType);
            continue;
        }
        const ScreenObject object = ObjectOf(*record, "dynamic");
        if (!object)
            continue;
        // Stays in force to the end of the iteration, and so covers the lookup of the property and
        // the filling of the dynamic.
        const RecordPlace place(catalog, *record);
        const Ptr<IHmiProperty> found = FindProperty(object, *record);
        if (!found)
            continue;
        // Entered only now, because `FindProperty` hands on the place of the dynamic by itself.
        const Where here(Place::Kind::Dynamic, record->DynamicType);
        const auto property = Hmi::Expect<IHmiProperty2>(found);
        if (!property)
            continue;
        const auto dynamic = Hmi::Create<&IHmiProperty2::CreateDynamic>(property, record->DynamicType);
        if (!dynamic)
            continue;
        // From here on the dynamic exists in the host; whatever fails below leaves it there,
        // partly filled.
        AttachValueConverter(record->ValueConverter, *dynamic, storage.Get());
        // A record that was read holds only the dynamic of its own type.
        FillAs<IHmiTagDynamic2>(record->TagDynamic.Get(), dynamic);
        FillAs<IHmiFlashingDynamic2>(record->FlashingDynamic.Get(), dynamic);
        FillAs<IHmiPropertyLinkDynamic2>(record->PropertyLinkDynamic.Get(), dynamic);
        FillAs<IHmiResourceListDynamic2>(record->ResourceListDynamic.Get(), dynamic);
        // Not a case for `FillAs`, as the script is looked up through the screen. The order is the
        // same, though: the interface is asked for only when the record has a script dynamic.
        if (const auto scripted = record->ScriptDynamic ? Hmi::Expect<IHmiScriptDynamic2>(dynamic) : nullptr)
            ProcessScriptDynamic(*record->ScriptDynamic, *scripted, screen);
    }
}

// Returns null in two cases. A property that does not exist is recorded here with its ids, while
// another failure is passed over without a further record from this function.
Hmi::CSimpleHmiPtr<IHmiProperty> CRdfScreenToHmi::FindProperty(const ScreenObject& object,
                                                               const CRdfTarv20ScreenDynamicRecord& record) const
{
    const CCfString name = ToCf(record.Name.Text);
    auto property = GetPropertyInstance<Hmi::IsNotExisting>(object, record.ScreenElementId, record.PropertyId, name,
                                                            {Place::Kind::Dynamic, record.DynamicType});
    // The explicit move is needed, since a member of a local variable is not moved by a plain
    // return.
    if (property.value || property.result != CF_R_NOT_EXISTING)
        return std::move(property.value);
    // What the host does not have, such as the property 0 without a name, which no host has. The record names the
    // property itself, and not where the read stands.
    const WhereChain outside;
    // The name is mentioned only if there is one: element 3 and property 7 without a name give
    // "Element Id 3, Property 7", with nothing after it.
    if (name.IsEmpty())
        Trace::Write(Trace::kFailure, "Could not find the property of a screen dynamic. Element Id %1, Property %2",
                     record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId));
    else
        Trace::Write(Trace::kFailure,
                     "Could not find the property of a screen dynamic. Element Id %1, Property %2, Name %3",
                     record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId), name);
    return nullptr;
}

void CRdfScreenToHmi::ProcessScriptDynamic(const CRdfTarv20ScriptDynamic& source, IHmiScriptDynamic2& dynamic,
                                           Screen& screen) const
{
    const Ptr<IHmiScript> script = FindScript(screen, source.ScriptId);
    // Without its script the dynamic stays in the host, but gets no triggers.
    if (!script)
        return;
    Hmi::Call<&IHmiScriptDynamic2::SetScript>(&dynamic, script.Get());
    for (const auto& trigger : CRdfTarv20ScriptDynamic::TriggersEnumerator(source)) {
        // A trigger of an unwritten kind is left out alone; those behind it are still added.
        if (IsTriggerKind(trigger->TriggerType))
            AddTrigger(*trigger, dynamic);
        else
            LeaveOutUnwritten("a trigger", trigger->TriggerType);
    }
}
