#pragma once

#include "model/script/functioncallparameter.h"
#include "support/objectlist.h"

namespace HmiGfx {

class CBrenwickFunctionCall;

/// Two copies of a function list are the same when they differ at most in the ids of their calls: whether `a`
/// and `b`, calls in the same places of two such copies, are the same but for the ids of the calls that they pass.
bool IsSameCall(const CBrenwickFunctionCall& a, const CBrenwickFunctionCall& b);

class CBrenwickFunctionCall final : public CCfObject<IGfxRdfBrenwickFunctionCall2, IGfxRdfBrenwickFunctionCall> {
public:
    explicit CBrenwickFunctionCall(CRdfVantorFunctionCall entity);

    /// Its parameters are brought up to date only by `PrepareWrite`.
    const CRdfVantorFunctionCall& GetEntity() const noexcept { return m_entity; }
    const ObjectList<CVantorFunctionCallParameter>& GetParameters() const noexcept { return m_parameters; }
    void PrepareWrite();
    /// For the read that brought it: calls `edit` with the entity of each parameter, which is what a write takes.
    void EditArrived(const auto& edit)
    {
        for (const auto& parameter : m_parameters)
            parameter->EditArrived(edit);
    }

    CfResult GetId(std::uint32_t* pID) noexcept override;
    CfResult GetFunctionToCall(tagCFREF** pFunctionId) noexcept override;
    CfResult GetReturnValueTag(tagCFSREF** pReturnValueTag) noexcept override;
    CfResult GetFirstParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept override;
    CfResult NetxParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept override;
    CfResult AddParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept override;
    CfResult SetFunctionToCall(const tagCFREF* pFunctionId) noexcept override;
    CfResult SetReturnValueTag(const tagCFSREF* pReturnValueTag) noexcept override;

private:
    CRdfVantorFunctionCall m_entity;
    ObjectList<CVantorFunctionCallParameter> m_parameters;
};

/// Whether the lists `a` and `b` are copies of one list: `callOfA(index)` and `callOfB(index)` give their calls by
/// place, or null for one that is missing.
bool IsSameList(const CRdfVantorFunctionList& a, const CRdfVantorFunctionList& b, const auto& callOfA,
                const auto& callOfB)
{
    if (!(a.Name == b.Name) || a.FunctionCallIds.size() != b.FunctionCallIds.size())
        return false;
    for (std::size_t index = 0; index < a.FunctionCallIds.size(); ++index) {
        const CBrenwickFunctionCall* first = callOfA(index);
        const CBrenwickFunctionCall* second = callOfB(index);
        if (first == nullptr || second == nullptr || !IsSameCall(*first, *second))
            return false;
    }
    return true;
}

} // namespace HmiGfx
