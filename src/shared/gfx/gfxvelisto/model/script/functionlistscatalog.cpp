#include "model/script/functionlistscatalog.h"

namespace HmiGfx {

void CTarv20FunctionListsCatalog::File(const Hmi::CSimpleHmiPtr<CBrenwickFunctionListEntry>& list)
{
    const std::uint32_t id = list->GetEntity().Id;
    if (!Contains(id))
        m_ids.Place(id) = true;
    m_lists.Add(list);
}

void CTarv20FunctionListsCatalog::AddFunctionList(CRdfVantorFunctionList entity)
{
    File(Hmi::Make<CBrenwickFunctionListEntry>(std::move(entity)));
}

void CTarv20FunctionListsCatalog::ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionList&& entity,
                                            MovedIds& moved)
{
    const auto freeId = [this] { return FreeId(); };
    if (TakeFreeId(operation, moved, MovedIds::Kind::FunctionList, entity.Id, HeldIdsOf(m_lists), freeId))
        AddFunctionList(std::move(entity));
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
        m_repeats.Note(Contains(list->GetEntity().Id));
        File(list);
    };
    const CfResult result = AddChild<CBrenwickFunctionListEntry>(ppFunctionList, create, file);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20FunctionListsCatalog::AddFunctionListEntryToList"),
                         "%1: failed because pFunctionListEntry is nullptr", result);
}

CfResult CTarv20FunctionListsCatalog::CheckIds(const Trace::Operation& operation) const
{
    return m_repeats.Check(operation, "%1: Two function lists have the id %2",
                           [this] { return IdsOf(m_lists, [](const auto& list) { return list.Id; }); });
}

} // namespace HmiGfx
