#include "model/script/functioncall.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CBrenwickFunctionCall::CBrenwickFunctionCall(CRdfVantorFunctionCall entity) : m_entity(std::move(entity))
{
    m_parameters.AddCopiesOf(CRdfVantorFunctionCall::FunctionCallParameterEnumerator(m_entity));
}

void CBrenwickFunctionCall::PrepareWrite()
{
    m_parameters.CopyEntitiesTo(m_entity.Parameters);
}

CfResult CBrenwickFunctionCall::GetId(std::uint32_t* pID) noexcept
try {
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Id, pID);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::GetFunctionToCall(tagCFREF** pFunctionId) noexcept
try {
    REQUIRE(nullptr != pFunctionId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.FunctionToCall, pFunctionId);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::GetReturnValueTag(tagCFSREF** pReturnValueTag) noexcept
try {
    REQUIRE(nullptr != pReturnValueTag, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ReturnValueTag, pReturnValueTag);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::GetFirstParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept
try {
    REQUIRE(nullptr != ppParameter, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_parameters.First(), ppParameter);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::NetxParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept
try {
    REQUIRE(nullptr != ppParameter, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_parameters.Next(), ppParameter);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::AddParameter(IGfxRdfVantorFunctionCallParameter** ppParameter) noexcept
try {
    REQUIRE(nullptr != ppParameter, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppParameter, Hmi::Make<CVantorFunctionCallParameter>, m_parameters);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::SetFunctionToCall(const tagCFREF* pFunctionId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.FunctionToCall, pFunctionId);
}
CATCH_RETURN

CfResult CBrenwickFunctionCall::SetReturnValueTag(const tagCFSREF* pReturnValueTag) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ReturnValueTag, pReturnValueTag);
}
CATCH_RETURN

} // namespace HmiGfx
