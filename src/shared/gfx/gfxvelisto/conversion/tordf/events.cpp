#include "conversion/tordf/hmiscreentordf.h"
#include "conversion/writtenkinds.h"

#include "support/values.h"

using namespace HmiGfx;

CfResult CHmiScreenToRdf::ProcessEvents(const Collection& screenItemEvents, std::uint32_t elementId)
{
    CALLCHECK_REQUIRE(nullptr != screenItemEvents, CF_R_INVALID_ARGUMENTS);
    CfResult last = CF_SUCCESS;
    for (const auto& [index, result, item] : EssentialItems(screenItemEvents)) {
        last = Essential(result);
        if (const auto hmiEvent = Hmi::Demand<IHmiEvent>(item)) {
            last = ProcessEvent({elementId}, hmiEvent);
            if (Failed(last))
                return Fail("Could not handle all screen item events.");
        }
    }
    return last;
}

CfResult CHmiScreenToRdf::ProcessPropertyEvents(const Owner& owner, const Ptr<IHmiProperty>& hmiProperty)
{
    auto [last, events] = Hmi::Ask<&IHmiProperty::GetEvents, Hmi::Required>(hmiProperty);
    RETURN_IF_FAILED(last);
    for (const auto& [index, result, item] : EssentialItems(events)) {
        last = Essential(result);
        if (Failed(result))
            Trace::Write(Trace::kHandled, "hmiEvents->GetItem returned 0x%1:x.", result);
        if (const auto hmiEvent = Hmi::Demand<IHmiEvent>(item))
            last = Essential(ProcessEvent(owner, hmiEvent));
    }
    return last;
}

CfResult CHmiScreenToRdf::ProcessEvent(const Owner& owner, const Ptr<IHmiEvent>& hmiEvent)
{
    auto [last, collection] = Hmi::Ask<&IHmiEvent::GetActions, Hmi::Required>(hmiEvent);
    RETURN_IF_FAILED(last);
    const auto actions = EssentialItems(collection);
    if (actions.IsEmpty())
        return CF_SUCCESS;

    CRdfTarv20ScreenEventRecord record;
    record.ScreenElementId = owner.elementId;
    record.PropertyId = owner.propertyId;
    record.Name = owner.propertyName;
    record.ScreenEventId = Hmi::Get<&IHmiEvent::GetEventTypeId, Hmi::Required>(hmiEvent);
    const Where here(Kind::Event, record.ScreenEventId);
    for (const auto& [index, result, item] : actions) {
        if (!item)
            return Fail("hmiEventActions->GetItem returned an invalid pointer. Stop writing the screen item event. "
                        "Screen item %1, popertyIndex %2.",
                        owner.elementId, index);
        if (const auto hmiAction = Hmi::Demand<IHmiEventAction>(item))
            last = Essential(ProcessAction(record, hmiEvent, hmiAction));
    }
    return last;
}

CfResult CHmiScreenToRdf::ProcessAction(CRdfTarv20ScreenEventRecord record, const Ptr<IHmiEvent>& hmiEvent,
                                        const Ptr<IHmiEventAction>& hmiAction)
{
    const std::uint8_t type =
        Hmi::GetOr<&IHmiEventAction::GetActionType, Hmi::Required>(HmiActionType::Script, hmiAction);
    // An event of a higher id goes by its name; the file has no place for that of another.
    if (record.ScreenEventId >= HMI_FIRST_NAMED_EVENT_ID)
        record.ScreenEventName = ToRdf(Hmi::Get<&IHmiEvent::GetEventName, Hmi::Required>(hmiEvent));
    else
        Hmi::Get<&IHmiEvent::GetEventName>(hmiEvent);

    if (!WrittenKinds::IsAction(type)) {
        Trace::Write(Trace::kFailure, "%1: Failed. Unknown screen event type: %2",
                     Trace::Operation::Named("CHmiScreenToRdf::ProcessEvent"), std::uint32_t{type});
        return CF_R_INVALID_TYPE;
    }
    if (type == HmiActionType::Script)
        return ProcessScriptAction(std::move(record), Hmi::Demand<IHmiScriptAction>(hmiAction));
    return ProcessFunctionListAction(std::move(record), Hmi::Demand<IHmiFunctionListAction>(hmiAction));
}

CfResult CHmiScreenToRdf::ProcessScriptAction(CRdfTarv20ScreenEventRecord record,
                                              const Ptr<IHmiScriptAction>& hmiScriptAction)
{
    CALLCHECK_REQUIRE(nullptr != hmiScriptAction, CF_R_INVALID_ARGUMENTS);
    record.ScreenEventType = CRdfTarv20ScreenEventType::SCRIPT;
    record.ScreenEventHandler = GetScriptId(Hmi::Get<&IHmiScriptAction::GetScript>(hmiScriptAction));
    m_screenCatalog.Events.AddScreenItemEvent(std::move(record));
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessFunctionListAction(CRdfTarv20ScreenEventRecord record,
                                                    const Ptr<IHmiFunctionListAction>& hmiFunctionListAction)
{
    CALLCHECK_REQUIRE(nullptr != hmiFunctionListAction, CF_R_INVALID_ARGUMENTS);
    const auto hmiList = Hmi::Demand<IHmiFunctionList>(
        Hmi::Get<&IHmiFunctionListAction::GetFunctionList, Hmi::Required>(hmiFunctionListAction));
    if (!hmiList)
        return CF_R_FAILED;

    CRdfVantorFunctionList list;
    list.Id = Hmi::Get<&IHmiFunctionList::GetId, Hmi::Required>(hmiList);
    const Where here(Kind::FunctionList, list.Id);
    list.Name = ToRdf(Hmi::Get<&IHmiFunctionList::GetName>(hmiList));
    const std::size_t firstCall = m_screenCatalog.FunctionCalls.GetCalls().size();
    RETURN_IF_FAILED(ProcessFunctionCalls(list, hmiList));
    NoteFunctionList(list, firstCall);

    const tagCFREF handler{0, list.Id, 0, 0, 0, 0};
    record.ScreenEventType = CRdfTarv20ScreenEventType::FUNCTION_LIST;
    record.ScreenEventHandler = ToRdf(&handler);
    m_screenCatalog.FunctionLists.AddFunctionList(std::move(list));
    m_screenCatalog.Events.AddScreenItemEvent(std::move(record));
    return CF_SUCCESS;
}

void CHmiScreenToRdf::NoteFunctionList(const CRdfVantorFunctionList& list, std::size_t firstCall)
{
    const auto& lists = m_screenCatalog.FunctionLists.GetLists();
    const auto& calls = m_screenCatalog.FunctionCalls.GetCalls();
    const FirstList* first = m_firstLists.Find(list.Id);
    if (first == nullptr) {
        m_firstLists.Place(list.Id) = {static_cast<std::uint32_t>(lists.size()), static_cast<std::uint32_t>(firstCall),
                                       true};
        return;
    }
    // Equal copies stay, as the host holds them; a read gives each action the first.
    const CRdfVantorFunctionList& earlier = lists.begin()[first->list]->GetEntity();
    const auto callAt = [&calls](std::size_t position) { return calls.begin()[position].Get(); };
    if (!IsSameList(
            earlier, list, [&](std::size_t index) { return callAt(first->firstCall + index); },
            [&](std::size_t index) { return callAt(firstCall + index); }))
        Essential(Fail("Two different function lists have the id %1", list.Id));
}
