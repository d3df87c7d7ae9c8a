/*
 * Builds the actions of events, their function lists and nested function calls, and decides which
 * interfaces a parameter or an action answers. The interface operations append through the same
 * helpers as the plain methods, so both sides grow the same sequences.
 */
#include "host/events.h"

namespace host {
namespace {

// Call it only after an append: an empty sequence has no last element, and its size minus 1 would
// wrap. After the third append the index given is 2.
template <class Interface>
void GiveLast(const Sequence<Parameter>& parameters, Interface** ppParameter, std::uint32_t* pIndex) noexcept
{
    Give(parameters.back(), ppParameter);
    Give(parameters.size() - 1, pIndex);
}

} // namespace

FunctionCall::FunctionCall(const tagCFREF& functionId) noexcept : Object("FunctionCall"), function(functionId) {}

// Defined here because the header only declares Parameter ahead of FunctionCall, and destroying
// the sequence needs the full type.
FunctionCall::~FunctionCall() = default;

FunctionCall& FunctionCall::PassValue(CCfVariant value)
{
    Append(parameters, std::move(value));
    return *this;
}

FunctionCall& FunctionCall::PassCall(const tagCFREF& functionId)
{
    // Gives the inner call, so a Pass chained on the result fills the nested call, not this one.
    return *Append(parameters, Hmi::Make<FunctionCall>(functionId)).call;
}

CfResult FunctionCall::GetParameters(IHmiCollection** ppParameters) noexcept
{
    return GetAll(parameters, ppParameters);
}

CfResult FunctionCall::AddValueParameter(IHmiValueParameter** ppParameter, std::uint32_t* pIndex) noexcept
{
    return Run([&] {
        PassValue({});
        GiveLast(parameters, ppParameter, pIndex);
    });
}

CfResult FunctionCall::AddCallParameter(IHmiCallParameter** ppParameter, std::uint32_t* pIndex) noexcept
{
    return Run([&] {
        PassCall({});
        GiveLast(parameters, ppParameter, pIndex);
    });
}

bool Parameter::Lacks(const CfUUID& id) const noexcept
{
    // The class implements both interfaces, so the one that does not fit is hidden: a value
    // parameter lacks IHmiCallParameter, and a call parameter lacks IHmiValueParameter.
    return (kind != HmiParameterKind::Value && IsOneOf<IHmiValueParameter>(id)) ||
           (kind != HmiParameterKind::Call && IsOneOf<IHmiCallParameter>(id));
}

Action::Action(std::uint8_t actionType) : Object("Action"), type(actionType)
{
    // The list must exist from the start, as AddFunctionList dereferences it right after the
    // append.
    if (type == HmiActionType::FunctionList)
        functionList = Hmi::Make<FunctionList>();
}

bool Action::Lacks(const CfUUID& id) const noexcept
{
    return (type != HmiActionType::Script && IsOneOf<IHmiScriptAction>(id)) ||
           (type != HmiActionType::FunctionList && IsOneOf<IHmiFunctionListAction>(id));
}

Action& Event::AddScript(Script& script)
{
    Action& action = Append(actions, HmiActionType::Script);
    action.script = &script;
    return action;
}

FunctionList& Event::AddFunctionList(std::uint32_t listId, std::wstring listName)
{
    FunctionList& list = *Append(actions, HmiActionType::FunctionList).functionList;
    list.id = listId;
    list.name = std::move(listName);
    return list;
}

CfResult Event::CreateAction(std::uint8_t type, IHmiEventAction** ppAction) noexcept
{
    return Run([&] { Give(&Append(actions, type), ppAction); });
}

Event& EventSource::On(const Key& event)
{
    if (Event* known = EventOf(event))
        return *known;
    throw std::invalid_argument("the type repository knows no event of this name");
}

Event* EventSource::EventOf(const Key& event)
{
    const std::optional<std::uint32_t> id = m_repository->EventId(event);
    if (!id)
        return nullptr;
    // Events are keyed by id alone, so asking by name and asking by id reach the same object.
    Event* found = events.Find(*id);
    if (found == nullptr)
        found = &events.Insert(Hmi::Make<Event>(*id));
    // A lookup by id alone must not wipe a name that an earlier lookup stored.
    if (!event.name.IsEmpty())
        found->name = event.name;
    return found;
}

} // namespace host
