#pragma once

#include "host/scripts.h"
#include "host/typerepository.h"

namespace host {

class Parameter;

class FunctionCall final : public Object<IHmiFunctionCall2, IHmiFunctionCall> {
public:
    explicit FunctionCall(const tagCFREF& functionId = {}) noexcept;
    ~FunctionCall() override;

    /// Appends a value parameter.
    FunctionCall& Pass(auto value) { return PassValue(CCfVariant(std::move(value))); }
    /// Appends a parameter that is the result of another call, and gives that call.
    FunctionCall& PassCall(const tagCFREF& functionId);

    tagCFREF function;
    CCfSREF returnValueTag;
    Sequence<Parameter> parameters;

    CfResult GetFunctionToCall(tagCFREF** ppFunction) noexcept override { return Get(function, ppFunction); }
    CfResult GetReturnValueTag(tagCFSREF** ppTag) noexcept override { return Get(returnValueTag, ppTag); }
    CfResult GetParameters(IHmiCollection** ppParameters) noexcept override;
    CfResult SetFunctionToCall(const tagCFREF* pFunction) noexcept override { return Put(function, pFunction); }
    CfResult SetReturnValueTag(const tagCFSREF* pTag) noexcept override { return Put(returnValueTag, pTag); }
    CfResult AddValueParameter(IHmiValueParameter** ppParameter, std::uint32_t* pIndex) noexcept override;
    CfResult AddCallParameter(IHmiCallParameter** ppParameter, std::uint32_t* pIndex) noexcept override;

private:
    FunctionCall& PassValue(CCfVariant value);
};

/// Its kind tells whether `value` or `call` counts.
class Parameter final : public Object<IHmiFunctionParameter, IHmiValueParameter, IHmiCallParameter> {
public:
    explicit Parameter(CCfVariant argument) noexcept
        : Object("Parameter"), kind(HmiParameterKind::Value), value(std::move(argument))
    {
    }
    explicit Parameter(Ptr<FunctionCall> argument) noexcept
        : Object("Parameter"), kind(HmiParameterKind::Call), call(std::move(argument))
    {
    }

    std::uint32_t kind;
    CCfVariant value;
    Ptr<FunctionCall> call;

    CfResult GetKind(std::uint32_t* pKind) noexcept override { return Get(kind, pKind); }
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override { return Put(value, pValue); }
    CfResult GetFunctionCall(IHmiFunctionCall** ppCall) noexcept override { return Get(call, ppCall); }

private:
    bool Lacks(const CfUUID& id) const noexcept override;
};

class FunctionList final : public Object<IHmiFunctionList2, IHmiFunctionList> {
public:
    FunctionList() noexcept : Object("FunctionList") {}

    FunctionCall& AddCall(const tagCFREF& function) { return Append(calls, function); }

    std::uint32_t id = 0;
    std::wstring name;
    Sequence<FunctionCall> calls;

    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetFunctionCalls(IHmiCollection** ppCalls) noexcept override { return GetAll(calls, ppCalls); }
    CfResult SetName(CFSTR text) noexcept override { return Put(name, text); }
    CfResult SetId(std::uint32_t listId) noexcept override { return Put(id, listId); }
    CfResult CreateFunctionCall(IHmiFunctionCall** ppCall) noexcept override
    {
        return Run([&] { Give(&AddCall({}), ppCall); });
    }
};

/// Its type tells whether `script` or `functionList` counts.
class Action final : public Object<IHmiEventAction, IHmiScriptAction, IHmiFunctionListAction> {
public:
    explicit Action(std::uint8_t actionType);

    std::uint8_t type;
    Ptr<Script> script;
    Ptr<FunctionList> functionList;

    CfResult GetActionType(std::uint8_t* pType) noexcept override { return Get(type, pType); }
    CfResult GetScript(IHmiScript** ppScript) noexcept override { return Get(script, ppScript); }
    CfResult SetScript(IHmiScript* pScript) noexcept override
    {
        return Run([&] { script = OwnObject<Script>(pScript); });
    }
    CfResult GetFunctionList(IHmiFunctionList** ppList) noexcept override { return Get(functionList, ppList); }

private:
    bool Lacks(const CfUUID& id) const noexcept override;
};

class Event final : public Object<IHmiEvent2, IHmiEvent> {
public:
    explicit Event(std::uint32_t eventId) noexcept : Object("Event"), id(eventId) {}

    /// Appends a script action.
    Action& AddScript(Script& script);
    /// Appends a function-list action, and gives its list. No two lists of a screen may have one id.
    FunctionList& AddFunctionList(std::uint32_t listId, std::wstring listName);

    std::uint32_t SortKey() const noexcept { return id; }

    const std::uint32_t id;
    CCfString name;
    Sequence<Action> actions;

    CfResult GetEventTypeId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetEventName(CFSTR* pName) noexcept override { return Get(name.View(), pName); }
    CfResult GetActions(IHmiCollection** ppActions) noexcept override { return GetAll(actions, ppActions); }
    CfResult CreateAction(std::uint8_t type, IHmiEventAction** ppAction) noexcept override;
};

/// What has events: a screen, an item, a part or a property. An event comes to be when it is first asked for.
class EventSource {
public:
    /// Throws for a name that the type repository does not know.
    Event& On(const Key& event);

    Sorted<Event> events;

protected:
    explicit EventSource(Ptr<TypeRepository> repository) noexcept : m_repository(std::move(repository)) {}

    /// Null for a name that the type repository does not know.
    Event* EventOf(const Key& event);

    const Ptr<TypeRepository> m_repository;
};

} // namespace host
