#include "model/script/functionlistentry.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CBrenwickFunctionListEntry::GetId(std::uint32_t* pId) noexcept
{
    REQUIRE(nullptr != pId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Id, pId);
}

CfResult CBrenwickFunctionListEntry::GetName(CFSTR* pName) noexcept
{
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name, pName);
}

CfResult CBrenwickFunctionListEntry::GetFirstFunctionCall(std::uint32_t* pFunctionCallId) noexcept
{
    REQUIRE(nullptr != pFunctionCallId, CF_R_INVALID_ARGUMENTS);
    return m_callCursor.First(CRdfVantorFunctionList::FunctionCallsEnumerator(m_entity), pFunctionCallId);
}

CfResult CBrenwickFunctionListEntry::GetNextFunctionCall(std::uint32_t* pFunctionCallId) noexcept
{
    REQUIRE(nullptr != pFunctionCallId, CF_R_INVALID_ARGUMENTS);
    return m_callCursor.Next(CRdfVantorFunctionList::FunctionCallsEnumerator(m_entity), pFunctionCallId);
}

CfResult CBrenwickFunctionListEntry::SetName(CFSTR name) noexcept
{
    return Assign(m_entity.Name, name);
}

CfResult CBrenwickFunctionListEntry::AddFunctionCall(std::uint32_t functionCallId) noexcept
try {
    m_entity.FunctionCallIds.push_back(functionCallId);
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
