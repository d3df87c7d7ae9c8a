#pragma once

#include "gfxvelisto/rdfbase.h"

namespace HmiGfx {

/// Names, by their ids, the function calls of its screen that an event runs one after the other.
struct IGfxRdfBrenwickFunctionList : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D9AC4C3F-C39F-458A-B30B-A19BE80ED1C5}");

    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    /// These two end with `CF_R_NOT_EXISTING` and store nothing; so does the second before the first.
    virtual CfResult GetFirstFunctionCall(std::uint32_t* pFunctionCallId) noexcept = 0;
    virtual CfResult GetNextFunctionCall(std::uint32_t* pFunctionCallId) noexcept = 0;

protected:
    ~IGfxRdfBrenwickFunctionList() = default;
};

struct IGfxRdfBrenwickFunctionList2 : IGfxRdfBrenwickFunctionList {
    static constexpr CfUUID IID = CfUUIDFromString("{0CB5AAC4-9237-4CAC-A7FB-B845D655793B}");

    virtual CfResult SetName(CFSTR name) noexcept = 0;
    /// The id may repeat, and no call need have it.
    virtual CfResult AddFunctionCall(std::uint32_t functionCallId) noexcept = 0;

protected:
    ~IGfxRdfBrenwickFunctionList2() = default;
};

struct IGfxRdfVantorFunctionCallParameter : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D571DBB0-C61C-19EC-4CB3-359F26DD1574}");

    /// 1 when the value is passed as it is, 2 when it is an SREF that names another call.
    virtual CfResult GetParameterType(std::uint32_t* pParameterType) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IGfxRdfVantorFunctionCallParameter() = default;
};

struct IGfxRdfVantorFunctionCallParameter2 : IGfxRdfVantorFunctionCallParameter {
    static constexpr CfUUID IID = CfUUIDFromString("{03B8EC0C-65BB-6B74-FD77-E2E70A8FC81E}");

    virtual CfResult SetParameterType(std::uint8_t parameterType) noexcept = 0;
    /// A value that RDF cannot hold is refused, and the one before kept.
    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IGfxRdfVantorFunctionCallParameter2() = default;
};

struct IGfxRdfBrenwickFunctionCall : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D70BBD7A-41DC-4FA0-820F-2601BD3DE2DF}");

    virtual CfResult GetId(std::uint32_t* pID) noexcept = 0;
    virtual CfResult GetFunctionToCall(tagCFREF** pFunctionId) noexcept = 0;
    virtual CfResult GetReturnValueTag(tagCFSREF** pReturnValueTag) noexcept = 0;
    /// These two end with `CF_R_FAILED` and store nothing. Hosts know the second by this spelling.
    virtual CfResult GetFirstParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept = 0;
    virtual CfResult NetxParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept = 0;

protected:
    ~IGfxRdfBrenwickFunctionCall() = default;
};

struct IGfxRdfBrenwickFunctionCall2 : IGfxRdfBrenwickFunctionCall {
    static constexpr CfUUID IID = CfUUIDFromString("{E284FEDC-A932-4660-9F76-A188C8BDE029}");

    virtual CfResult AddParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept = 0;
    virtual CfResult SetFunctionToCall(const tagCFREF* pFunctionId) noexcept = 0;
    virtual CfResult SetReturnValueTag(const tagCFSREF* pReturnValueTag) noexcept = 0;

protected:
    ~IGfxRdfBrenwickFunctionCall2() = default;
};

} // namespace HmiGfx
