/*
 * Keeps the function calls of a screen in a list, which owns them, and in a map from id to the
 * first call of that id. Calls from a read never share an id here: a clash gets a free id or is
 * dropped. Calls added through the interface may share one; the clash is noted as it happens, and
 * CheckIds reports it later.
 */
#include "model/script/functioncallcatalog.h"

namespace HmiGfx {

Hmi::CSimpleHmiPtr<CBrenwickFunctionCall>
CTarv20FunctionCallCatalog::FindCall(std::uint32_t functionCallId) const noexcept
{
    return FindIn(m_callsById, functionCallId);
}

void CTarv20FunctionCallCatalog::PrepareWrite()
{
    for (const auto& call : m_calls)
        call->PrepareWrite();
}

bool CTarv20FunctionCallCatalog::AddFunctionCall(CRdfVantorFunctionCall&& entity)
{
    // Looks up and reserves in one step: a new id gets an empty place, and a null there means that
    // no call has the id. References into a std::map stay valid, so the place can be filled below.
    auto& indexed = m_callsById[entity.Id];
    if (indexed != nullptr)
        return false;
    // The list takes the call before the index does, because the index holds a bare pointer and
    // relies on the list to keep the call alive.
    const auto call = Hmi::Make<CBrenwickFunctionCall>(std::move(entity));
    m_calls.Add(call);
    indexed = call.Get();
    return true;
}

void CTarv20FunctionCallCatalog::ReadFunctionCall(const Trace::Operation& operation, CRdfVantorFunctionCall&& entity,
                                                  MovedIds& moved)
{
    // The move is only a cast until the call is taken. After a refusal the entity is still whole,
    // so it can be passed on.
    if (!AddFunctionCall(std::move(entity)))
        ReadInUse(operation, std::move(entity), moved);
}

void CTarv20FunctionCallCatalog::ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionCall&& entity,
                                           MovedIds& moved)
{
    const auto freeId = [this] {
        // The map cannot be empty here, as rbegin needs, since this runs only after some call was
        // found under the id.
        return FreeIdPast(m_callsById.rbegin()->first, m_freeFrom,
                          [this](std::uint32_t id) { return m_callsById.contains(id); });
    };
    // A repeat of the blob's own is dropped, as in a read into a new root: the first counts.
    if (TakeFreeId(operation, moved, MovedIds::Kind::FunctionCall, entity.Id, m_calls.Entities(),
                   &CRdfVantorFunctionCall::Id, freeId))
        AddFunctionCall(std::move(entity));
    else
        Trace::Write(Trace::kFailure, "%1: Dropped a function call whose id %2 is in use", operation, entity.Id);
}

CfResult CTarv20FunctionCallCatalog::AddFunctionCall(std::uint32_t functionCallId,
                                                     IGfxRdfBrenwickFunctionCall** ppFunctionCall)
{
    REQUIRE(nullptr != ppFunctionCall, CF_R_INVALID_ARGUMENTS);
    const auto create = [functionCallId] {
        CRdfVantorFunctionCall entity;
        entity.Id = functionCallId;
        return Hmi::Make<CBrenwickFunctionCall>(std::move(entity));
    };
    // A repeat is filed all the same and the host gets its object. After two additions of id 5 the
    // list holds both calls, and FindCall(5) gives the first.
    const CfResult result = AddChild<CBrenwickFunctionCall>(ppFunctionCall, create, [this](const auto& call) {
        if (AddFunctionCallEntryToList(call))
            m_repeats.Note();
    });
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20FunctionCallCatalog::AddFunctionCallEntryToList"),
                         "%1: failed because pFunctionCallEntry is nullptr", result);
}

bool CTarv20FunctionCallCatalog::AddFunctionCallEntryToList(const Hmi::CSimpleHmiPtr<CBrenwickFunctionCall>& call)
{
    // An empty place in the index counts as none, should the list not take the call.
    auto& indexed = m_callsById[call->GetEntity().Id];
    m_calls.Add(call);
    if (indexed != nullptr)
        return true;
    indexed = call.Get();
    return false;
}

CfResult CTarv20FunctionCallCatalog::CheckIds(const Trace::Operation& operation) const
{
    // Checks the list and not the index, which knows just one call for each id and so cannot show
    // a repeat.
    return m_repeats.Check(operation, "%1: Two function calls have the id %2", m_calls.Entities(),
                           &CRdfVantorFunctionCall::Id);
}

} // namespace HmiGfx
