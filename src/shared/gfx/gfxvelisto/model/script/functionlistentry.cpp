/*
 * Wraps one function list entity: its id, its name and the ids of its calls in order. The entity
 * is the only store, so edits need no step to carry them back before a write.
 */
#include "model/script/functionlistentry.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CBrenwickFunctionListEntry::GetId(std::uint32_t* pId) noexcept
try {
    REQUIRE(nullptr != pId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Id, pId);
}
CATCH_RETURN

CfResult CBrenwickFunctionListEntry::GetName(CFSTR* pName) noexcept
try {
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name, pName);
}
CATCH_RETURN

CfResult CBrenwickFunctionListEntry::GetFirstFunctionCall(std::uint32_t* pFunctionCallId) noexcept
try {
    REQUIRE(nullptr != pFunctionCallId, CF_R_INVALID_ARGUMENTS);
    // The enumerator is made anew for each request, so the place in the walk lives in
    // m_callCursor. An entry therefore supports one walk at a time.
    return m_callCursor.First(CRdfVantorFunctionList::FunctionCallsEnumerator(m_entity), pFunctionCallId);
}
CATCH_RETURN

CfResult CBrenwickFunctionListEntry::GetNextFunctionCall(std::uint32_t* pFunctionCallId) noexcept
try {
    REQUIRE(nullptr != pFunctionCallId, CF_R_INVALID_ARGUMENTS);
    return m_callCursor.Next(CRdfVantorFunctionList::FunctionCallsEnumerator(m_entity), pFunctionCallId);
}
CATCH_RETURN

CfResult CBrenwickFunctionListEntry::SetName(CFSTR name) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Name, name);
}
CATCH_RETURN

CfResult CBrenwickFunctionListEntry::AddFunctionCall(std::uint32_t functionCallId) noexcept
try {
    // The id is appended without a look at the ids already there: adding 3, 8, 3 keeps all three,
    // in that order.
    m_entity.FunctionCallIds.push_back(functionCallId);
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
