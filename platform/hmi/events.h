#pragma once

#include "hmi/collections.h"
#include "hmi/scripts.h"

namespace HmiGfx {

namespace HmiActionType {
inline constexpr std::uint8_t Script = 1;
inline constexpr std::uint8_t FunctionList = 2;
} // namespace HmiActionType

namespace HmiParameterKind {
inline constexpr std::uint32_t Value = 1;
inline constexpr std::uint32_t Call = 2;
} // namespace HmiParameterKind

/// Events with this id or a higher one go by their names.
inline constexpr std::uint32_t HMI_FIRST_NAMED_EVENT_ID = 10000;

struct IHmiFunctionCall : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{BB92FD1B-CB72-46A7-9462-9C61890FA56E}");

    virtual CfResult GetFunctionToCall(tagCFREF** ppFunction) noexcept = 0;
    virtual CfResult GetReturnValueTag(tagCFSREF** ppTag) noexcept = 0;
    /// Of `IHmiFunctionParameter`.
    virtual CfResult GetParameters(IHmiCollection** ppParameters) noexcept = 0;

protected:
    ~IHmiFunctionCall() = default;
};

/// The object also answers the interface of its kind.
struct IHmiFunctionParameter : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{F501285C-626A-4CCF-9AA4-21E740C4A883}");

    virtual CfResult GetKind(std::uint32_t* pKind) noexcept = 0;

protected:
    ~IHmiFunctionParameter() = default;
};

struct IHmiValueParameter : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{68E27A1B-FFDE-43EF-A687-C83747E85937}");

    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IHmiValueParameter() = default;
};

/// A parameter whose value is the result of another call.
struct IHmiCallParameter : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{BAA23D39-EDE8-4BD7-AEFC-A2E9A945104E}");

    virtual CfResult GetFunctionCall(IHmiFunctionCall** ppCall) noexcept = 0;

protected:
    ~IHmiCallParameter() = default;
};

struct IHmiFunctionCall2 : IHmiFunctionCall {
    static constexpr CfUUID IID = CfUUIDFromString("{ED46C866-5DC4-476C-B5AD-73DCBF9E983B}");

    virtual CfResult SetFunctionToCall(const tagCFREF* pFunction) noexcept = 0;
    virtual CfResult SetReturnValueTag(const tagCFSREF* pTag) noexcept = 0;
    virtual CfResult AddValueParameter(IHmiValueParameter** ppParameter, std::uint32_t* pIndex) noexcept = 0;
    /// The new parameter holds an empty call.
    virtual CfResult AddCallParameter(IHmiCallParameter** ppParameter, std::uint32_t* pIndex) noexcept = 0;

protected:
    ~IHmiFunctionCall2() = default;
};

struct IHmiFunctionList : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{9A7CBECC-CCF6-4F82-8135-A26E258D6CBF}");

    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    /// Of `IHmiFunctionCall`.
    virtual CfResult GetFunctionCalls(IHmiCollection** ppCalls) noexcept = 0;

protected:
    ~IHmiFunctionList() = default;
};

struct IHmiFunctionList2 : IHmiFunctionList {
    static constexpr CfUUID IID = CfUUIDFromString("{374C5324-CDAD-488E-B197-3C1B6CA3B9FC}");

    virtual CfResult SetName(CFSTR name) noexcept = 0;
    virtual CfResult SetId(std::uint32_t id) noexcept = 0;
    /// Appends an empty call.
    virtual CfResult CreateFunctionCall(IHmiFunctionCall** ppCall) noexcept = 0;

protected:
    ~IHmiFunctionList2() = default;
};

/// The object also answers the interface of its type.
struct IHmiEventAction : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{EAFA1E4E-B01E-4999-851B-C0F473A950BC}");

    virtual CfResult GetActionType(std::uint8_t* pActionType) noexcept = 0;

protected:
    ~IHmiEventAction() = default;
};

struct IHmiScriptAction : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{9F71BA26-EFC5-47B4-A762-88EEC8A6D2A4}");

    virtual CfResult GetScript(IHmiScript** ppScript) noexcept = 0;
    virtual CfResult SetScript(IHmiScript* pScript) noexcept = 0;

protected:
    ~IHmiScriptAction() = default;
};

struct IHmiFunctionListAction : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{A97A7F74-3694-489E-AF38-7BF854338F0D}");

    /// The action's own list.
    virtual CfResult GetFunctionList(IHmiFunctionList** ppFunctionList) noexcept = 0;

protected:
    ~IHmiFunctionListAction() = default;
};

struct IHmiEvent : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{91172C96-9CFD-4A1E-A7F9-C2466F1D4134}");

    virtual CfResult GetEventTypeId(std::uint32_t* pEventId) noexcept = 0;
    virtual CfResult GetEventName(CFSTR* pName) noexcept = 0;
    /// Of `IHmiEventAction`.
    virtual CfResult GetActions(IHmiCollection** ppActions) noexcept = 0;

protected:
    ~IHmiEvent() = default;
};

struct IHmiEvent2 : IHmiEvent {
    static constexpr CfUUID IID = CfUUIDFromString("{86F8122D-5094-4E2E-AC5A-D0D32A230C7A}");

    /// Appends an empty action.
    virtual CfResult CreateAction(std::uint8_t actionType, IHmiEventAction** ppAction) noexcept = 0;

protected:
    ~IHmiEvent2() = default;
};

} // namespace HmiGfx
