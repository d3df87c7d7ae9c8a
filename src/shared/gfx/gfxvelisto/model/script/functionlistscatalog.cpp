/*
 * Keeps the function lists of a screen and an index to the first list of each id. A read files a
 * list, gives it a free id, or sets it aside as a repeat; once the calls are in, DropRepeat
 * compares each repeat with the first list of its id and records what was lost. Lists added
 * through the interface may share an id, which is noted for CheckIds.
 */
#include "model/script/functionlistscatalog.h"

namespace HmiGfx {

void CTarv20FunctionListsCatalog::File(const Hmi::CSimpleHmiPtr<CBrenwickFunctionListEntry>& list)
{
    const std::uint32_t id = list->GetEntity().Id;
    // The first list keeps the index place, and a later one of the same id enters m_lists alone.
    // With two lists of id 4 a walk meets both, while FindList(4) gives the first.
    if (!Contains(id))
        m_ids.Place(id) = list.Get();
    m_lists.Add(list);
}

void CTarv20FunctionListsCatalog::AddFunctionList(CRdfVantorFunctionList entity)
{
    File(Hmi::Make<CBrenwickFunctionListEntry>(std::move(entity)));
}

const CBrenwickFunctionListEntry* CTarv20FunctionListsCatalog::FindList(std::uint32_t functionListId) const noexcept
{
    // Find gives the address of the indexed pointer, or null for an unknown id, hence the two
    // levels.
    const auto* const* list = m_ids.Find(functionListId);
    return list != nullptr ? *list : nullptr;
}

void CTarv20FunctionListsCatalog::ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionList&& entity,
                                            MovedIds& moved, std::vector<CRdfVantorFunctionList>& repeats)
{
    const auto freeId = [this] { return FreeId(); };
    if (TakeFreeId(operation, moved, MovedIds::Kind::FunctionList, entity.Id, m_lists.Entities(),
                   &CRdfVantorFunctionList::Id, freeId))
        AddFunctionList(std::move(entity));
    else
        repeats.push_back(std::move(entity));
}

void CTarv20FunctionListsCatalog::DropRepeat(const Trace::Operation& operation, const CRdfVantorFunctionList& repeat,
                                             const MovedIds& moved, const CTarv20FunctionCallCatalog& calls) const
{
    // What the blob names by the repeat's ids names what the read filed under them, re-pointed or not.
    const auto filed = [&moved](MovedIds::Kind kind, std::uint32_t id) {
        // The id is a parameter taken by value, so the repeat itself stays as it was. If the read
        // moved call 3 to 40, a 3 in the repeat becomes 40 here.
        moved.Repoint(kind, id);
        return id;
    };
    const CBrenwickFunctionListEntry* first = FindList(filed(MovedIds::Kind::FunctionList, repeat.Id));
    const auto callOf = [&calls](std::uint32_t id) { return calls.FindCall(id).Get(); };
    // Dereferences first, so it may run only after the null test below. Its ids are used as they
    // stand, because a filed list has been re-pointed by now; those of the repeat, which was never
    // filed, are translated on the way.
    const auto firstsCall = [&](std::size_t index) { return callOf(first->GetEntity().FunctionCallIds[index]); };
    const auto repeatsCall = [&](std::size_t index) {
        return callOf(filed(MovedIds::Kind::FunctionCall, repeat.FunctionCallIds[index]));
    };
    // IsSameList compares the numbers of calls before it asks for any, so each index is in range
    // for both lists. A call that cannot be found makes the lists differ, and the drop is then
    // recorded as a failure.
    if (first != nullptr && IsSameList(first->GetEntity(), repeat, firstsCall, repeatsCall))
        Trace::Write(Trace::kHandled,
                     "%1: Dropped a function list read with the id %2, a copy of the first of that id, which stands "
                     "for it",
                     operation, repeat.Id);
    else
        Trace::Write(Trace::kFailure, "%1: Dropped a function list whose id %2 is in use", operation, repeat.Id);
}

std::uint32_t CTarv20FunctionListsCatalog::FreeId()
{
    return FreeIdPast(m_ids.Highest(), m_freeFrom, [this](std::uint32_t id) { return Contains(id); });
}

CfResult CTarv20FunctionListsCatalog::AddFunctionList(std::uint32_t functionListId,
                                                      IGfxRdfBrenwickFunctionList** ppFunctionList)
{
    REQUIRE(nullptr != ppFunctionList, CF_R_INVALID_ARGUMENTS);
    const auto create = [functionListId] {
        CRdfVantorFunctionList entity;
        entity.Id = functionListId;
        return Hmi::Make<CBrenwickFunctionListEntry>(std::move(entity));
    };
    const auto file = [this](const Hmi::CSimpleHmiPtr<CBrenwickFunctionListEntry>& list) {
        // Has to come before File, which enters the id in the index: asked afterwards, Contains
        // would be true for each new list.
        if (Contains(list->GetEntity().Id))
            m_repeats.Note();
        File(list);
    };
    const CfResult result = AddChild<CBrenwickFunctionListEntry>(ppFunctionList, create, file);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20FunctionListsCatalog::AddFunctionListEntryToList"),
                         "%1: failed because pFunctionListEntry is nullptr", result);
}

CfResult CTarv20FunctionListsCatalog::CheckIds(const Trace::Operation& operation) const
{
    // Goes through m_lists, since the index leaves out just those lists that repeat an id.
    return m_repeats.Check(operation, "%1: Two function lists have the id %2", m_lists.Entities(),
                           &CRdfVantorFunctionList::Id);
}

} // namespace HmiGfx
