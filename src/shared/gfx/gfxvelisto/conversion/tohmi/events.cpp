/*
 * Recreates the events of a screen in the host: it finds the event that a record means, creates an
 * action on it and fills that with a script or a function list. A function list becomes a tree of
 * calls, which `ProcessFunctionCall` and `ProcessNestedCall` build by calling each other, one
 * level for each call passed as a parameter. One `FunctionListIndex` is handed through all of
 * this; it finds lists and calls by id and is asked through `Admit` before either is written. What
 * cannot be found or created is left out, and the loops go on with the next record, call or
 * parameter.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/objectlist.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

/// `Owner` is a screen object or a property. By name when the record has one, which the host may not know.
template <class Owner>
Hmi::CSimpleHmiPtr<IHmiEvent> GetEvent(Owner& owner, const CRdfTarv20ScreenEventRecord& record)
{
    // The place carries the id even when the event is looked up by name.
    const auto event = [&] { return Place{.kind = Place::Kind::Event, .number = record.ScreenEventId}; };
    const CCfString name = ToCf(record.ScreenEventName);
    // The name decides alone: an event that is not found by it is not tried again by id.
    return name.IsEmpty() ? Hmi::Find<&Owner::GetEvent>(event, &owner, record.ScreenEventId)
                          : Hmi::Find<&Owner::GetEventByName>(event, &owner, name.GetString());
}

/// Null when the host adds none, which a record says. The record ends with the holder that `place()` gives, if any.
template <class Parameter, auto add>
Hmi::CSimpleHmiPtr<Parameter> AddParameter(IHmiFunctionCall2& call, const auto& place)
{
    Hmi::CSimpleHmiPtr<Parameter> parameter;
    // The host hands out an index along with the parameter; it is taken because the call demands
    // it, and not used afterwards.
    std::uint32_t index = 0;
    Hmi::CheckCreated<add>(place, &call, Hmi::CallIn<add>(place, &call, parameter.Put(), &index), parameter);
    return parameter;
}

/// A call may pass many values, whose holder is entered only for a record.
void AddValueParameter(const CRdfFwVariant& source, IHmiFunctionCall2& call, std::uint32_t position)
{
    const auto place = [position] { return Place{.kind = Place::Kind::Parameter, .number = position}; };
    const CCfVariant value = ToCf(source);
    // Adding the parameter and setting its value share one place, so a failure of either is
    // recorded at the same position.
    if (const auto parameter = AddParameter<IHmiValueParameter, &IHmiFunctionCall2::AddValueParameter>(call, place))
        Hmi::CallIn<&IHmiValueParameter::SetValue>(place, parameter, &value);
}

} // namespace

void CRdfScreenToHmi::ProcessEvents(const Catalog& catalog, Screen& screen) const
{
    // Built once for the screen and shared by all its records, not anew for each function list.
    FunctionListIndex index(catalog);
    for (const CRdfTarv20ScreenEventRecord* record : catalog.Events.GetRecords().Entities()) {
        // Both holders are entered just for this record and left again with the block, before the
        // next iteration.
        if (!WrittenKinds::IsAction(record->ScreenEventType)) {
            const RecordPlace place(catalog, *record);
            const Where here(Place::Kind::Event, record->ScreenEventId);
            LeaveOutUnwritten("an action", record->ScreenEventType);
            continue;
        }
        const ScreenObject object = ObjectOf(*record, "event");
        if (!object)
            continue;
        const RecordPlace place(catalog, *record);
        const Ptr<IHmiEvent> found = FindEvent(object, *record);
        if (!found)
            continue;
        // Entered after `FindEvent`, which hands on the place of the event by itself.
        const Where here(Place::Kind::Event, record->ScreenEventId);
        const auto event = Hmi::Expect<IHmiEvent2>(found);
        if (!event)
            continue;
        const auto action = Hmi::Create<&IHmiEvent2::CreateAction>(event, record->ScreenEventType);
        // The action is created before its content is looked up, so it stays in the host, empty,
        // when the script or the list is not found.
        if (action && record->ScreenEventType == CRdfTarv20ScreenEventType::SCRIPT)
            ProcessScriptAction(record->ScreenEventHandler, *action, screen);
        else if (action && record->ScreenEventType == CRdfTarv20ScreenEventType::FUNCTION_LIST)
            ProcessFunctionListAction(record->ScreenEventHandler, *action, index);
    }
}

Hmi::CSimpleHmiPtr<IHmiEvent> CRdfScreenToHmi::FindEvent(const ScreenObject& object,
                                                         const CRdfTarv20ScreenEventRecord& record) const
{
    const auto property =
        GetPropertyInstance<Hmi::IsNotExisting>(object, record.ScreenElementId, record.PropertyId,
                                                ToCf(record.Name.Text), {Place::Kind::Event, record.ScreenEventId});
    // A property that was found settles the matter: an event missing there is not looked for on
    // the object. Only `CF_R_NOT_EXISTING` leads to the object, as for a record with property 0
    // and no name; any other failure gives null, so that an event is not attached to the wrong
    // owner.
    if (property.value)
        return GetEvent(*property.value, record);
    // The event of a property that the host does not have is the object's own.
    return property.result == CF_R_NOT_EXISTING ? GetEvent(*object, record) : nullptr;
}

void CRdfScreenToHmi::ProcessScriptAction(const CRdfFwVantorID& handler, IHmiEventAction& action, Screen& screen) const
{
    // Asked first, so that no script is looked up for an action that cannot take one.
    const auto scriptAction = Hmi::Expect<IHmiScriptAction>(&action);
    if (!scriptAction)
        return;
    const Ptr<IHmiScript> script = FindScript(screen, handler);
    // Both calls depend on this interface: a script that lacks it is not attached either. The
    // usage is set before the action gets the script.
    if (const auto writable = Hmi::Expect<IHmiScript2>(script)) {
        Hmi::Call<&IHmiScript2::SetScriptUsage>(writable, HmiScriptUsage::EventHandler);
        Hmi::Call<&IHmiScriptAction::SetScript>(scriptAction, script.Get());
    }
}

void CRdfScreenToHmi::ProcessFunctionListAction(const CRdfFwVantorID& handler, IHmiEventAction& action,
                                                FunctionListIndex& index)
{
    const auto listAction = Hmi::Expect<IHmiFunctionListAction>(&action);
    if (!listAction)
        return;
    // Lists are identified by the object part of the handler alone.
    const std::uint32_t id = handler.Get(CRdfFwVantorID::Object);
    // The host supplies the list together with the action, so it is fetched here and not created.
    const auto ownList = Hmi::Find<&IHmiFunctionListAction::GetFunctionList>(
        [id] { return Place{.kind = Place::Kind::FunctionList, .number = id}; }, listAction);
    const FunctionListIndex::List* found = index.FindList(id);
    const auto list = found != nullptr ? Hmi::Expect<IHmiFunctionList2>(ownList) : nullptr;
    // `Admit` stands last, so it is asked only about a list that is in the catalog and has a host
    // object to be written to.
    if (!list || !index.Admit(*found))
        return;
    const Where here(Place::Kind::FunctionList, found->source.Id);
    Hmi::Call<&IHmiFunctionList2::SetId>(list, found->source.Id);
    Hmi::Call<&IHmiFunctionList2::SetName>(list, ToCf(found->source.Name).GetString());
    std::uint32_t position = 0;
    // Nested calls are missing here on purpose, as they are reached through the parameters of
    // their callers. For A(B(1), 2) the host's list gets one call, A; its parameter 0 becomes the
    // call B with the value 1, and its parameter 1 the value 2.
    for (const FunctionListIndex::Call* call : index.GetOutermostCalls(*found)) {
        const Where callHere(Place::Kind::Call, position++);
        const auto created = Hmi::Create<&IHmiFunctionList2::CreateFunctionCall>(list);
        // A call that could not be created arrives as null and fails inside; ignoring the result
        // lets the remaining calls follow.
        Ignore(ProcessFunctionCall({call->source}, created.Get(), index));
    }
}

// Only null is a failure. A call without the expected interface counts as success, although
// nothing is written to it.
CfResult CRdfScreenToHmi::ProcessFunctionCall(const FunctionListIndex::Path& path, IHmiFunctionCall* pSOMFunctionCall,
                                              FunctionListIndex& index)
{
    CALLCHECK_REQUIRE(nullptr != pSOMFunctionCall, CF_R_INVALID_ARGUMENTS);
    const auto call = Hmi::Expect<IHmiFunctionCall2>(pSOMFunctionCall);
    if (!call)
        return CF_SUCCESS;
    Hmi::Call<&IHmiFunctionCall2::SetReturnValueTag>(call, ToCf(path.call.GetEntity().ReturnValueTag).Get());
    Hmi::Call<&IHmiFunctionCall2::SetFunctionToCall>(call, ToCf(path.call.GetEntity().FunctionToCall).Get());
    std::uint32_t position = 0;
    for (const auto* parameter : path.call.GetParameters().Entities()) {
        if (parameter->ParameterType == CRdfVantorFunctionCallParameterType::VALUE) {
            AddValueParameter(parameter->Value, *call, position);
        } else if (const std::optional<std::uint32_t> id = NestedCallId(*parameter)) {
            const Where here(Place::Kind::Parameter, position);
            ProcessNestedCall(path, *id, *call, index);
        }
        // Counts parameters that were left out as well, so the number in a record is the position
        // in the source: if the second of three is skipped, the third is still 2.
        ++position;
    }
    return CF_SUCCESS;
}

void CRdfScreenToHmi::ProcessNestedCall(const FunctionListIndex::Path& path, std::uint32_t id,
                                        IHmiFunctionCall2& caller, FunctionListIndex& index)
{
    const FunctionListIndex::Call* nested = index.FindCall(id);
    // Decided before the host is touched, so a call that is not admitted leaves no empty parameter
    // behind, and the recursion does not go into it.
    if (nested == nullptr || !index.Admit(*nested, path))
        return;
    const auto entered = [] { return std::optional<Place>(); }; // the parameter's holder, by the caller
    if (const auto parameter = AddParameter<IHmiCallParameter, &IHmiFunctionCall2::AddCallParameter>(caller, entered)) {
        // The call comes with the parameter that was just added, and therefore is fetched, not
        // created.
        const auto call = Hmi::Find<&IHmiCallParameter::GetFunctionCall>(
            [] { return Place{.kind = Place::Kind::PassedCall}; }, parameter);
        // The new path is a temporary that points to the caller's, which lives in a frame further
        // up the stack. That holds for the duration of the recursion, but neither may be kept
        // beyond it.
        Ignore(ProcessFunctionCall({nested->source, &path}, call.Get(), index));
    }
}
