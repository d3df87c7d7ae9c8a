/*
 * Wraps one function call entity as an object that hosts read and edit, and compares the calls of
 * two list copies. The constructor makes an object of each parameter the entity brings. From then
 * on parameters are read, added and edited as objects, while the simple fields go straight to the
 * entity. PrepareWrite carries the parameters back, so it has to run before the entity is written.
 */
#include "model/script/functioncall.h"

#include "support/trace.h"
#include "support/values.h"

#include <algorithm>

namespace HmiGfx {
namespace {

bool IsSameValue(const CRdfFwVariant& a, const CRdfFwVariant& b)
{
    // The types must agree before a value is read, since each branch below reads both sides in the
    // same way. The same number held in two different types therefore counts as different.
    const RdfFwDataType type = a.GetType();
    if (type != b.GetType())
        return false;
    if (IsNumber(type))
        return a.Bits() == b.Bits();
    // Elements compare in order and recursively: {1, 2} and {2, 1} differ, as do arrays of unequal
    // length, while two empty arrays of one type are the same.
    if (IsArray(type))
        return std::ranges::equal(a.Elements(), b.Elements(), IsSameValue);
    if (type == RdfFwDataType::VantorID)
        return a.Id() == b.Id();
    if (type == RdfFwDataType::SRef)
        return a.SRef() == b.SRef();
    // Each type left over is compared through View, so a type whose content View does not give
    // needs a branch above this line.
    return a.View() == b.View();
}

/// A parameter that passes a call names it by its id. The calls of a list follow their order of finishing, each
/// behind those that it passes: so when two lists have calls with equal parameter types in one order, the calls
/// that they pass stand in the same places.
bool IsSameParameter(const CRdfVantorFunctionCallParameter& a, const CRdfVantorFunctionCallParameter& b)
{
    // The value of a passed call is skipped: a parameter naming call 7 in one copy matches one
    // naming call 12 in the other.
    return a.ParameterType == b.ParameterType &&
           (a.ParameterType == CRdfVantorFunctionCallParameterType::FUNCTION_ID || IsSameValue(a.Value, b.Value));
}

} // namespace

bool IsSameCall(const CBrenwickFunctionCall& a, const CBrenwickFunctionCall& b)
{
    // The ids of the two calls take no part: call 3 and call 9 are the same when all the rest
    // agrees. Parameters are read from the entities, so an edit made to a parameter object since
    // the last PrepareWrite is not seen.
    const CRdfVantorFunctionCall& first = a.GetEntity();
    const CRdfVantorFunctionCall& second = b.GetEntity();
    return first.FunctionToCall == second.FunctionToCall && first.ReturnValueTag == second.ReturnValueTag &&
           std::ranges::equal(first.Parameters, second.Parameters, IsSameParameter);
}

CBrenwickFunctionCall::CBrenwickFunctionCall(CRdfVantorFunctionCall entity) : m_entity(std::move(entity))
{
    // Reads m_entity and not the argument, which has been moved from by now.
    m_parameters.AddCopiesOf(CRdfVantorFunctionCall::FunctionCallParameterEnumerator(m_entity));
}

void CBrenwickFunctionCall::PrepareWrite()
{
    m_parameters.CopyEntitiesTo(m_entity.Parameters);
}

// The try block is the whole body, as in the methods below: they are noexcept, so an exception
// that got out would end the process.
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
    // The list keeps the position of the walk, so two walks over one call at the same time disturb
    // each other. With nothing to hand out the answer is CF_R_FAILED, which is how a walk ends.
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
    // The new parameter joins the object list alone; the entity gets it with the next
    // PrepareWrite.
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
