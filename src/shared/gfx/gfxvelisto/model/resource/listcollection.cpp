#include "model/resource/listcollection.h"

#include "support/values.h"

#include <tuple>

namespace HmiGfx {

template <class List>
std::uint32_t ListCollection<List>::AddList(const Trace::Operation& operation, CFSTR name,
                                            IGfxRDFResourceListObject** ppResourceList)
{
    REQUIRE_FOR(operation, nullptr != ppResourceList, CF_R_INVALID_ARGUMENTS);
    CRdfFwString listName;
    RETURN_IF_FAILED(Assign(operation, listName, name));
    REQUIRE_FOR(operation, !listName.IsEmpty(), CF_R_INVALID_ARGUMENTS);
    if (const std::uint32_t existingId = FindListByName(listName))
        return existingId;

    typename List::Entity entity;
    entity.ElementId = FreeElementId(GetCount() + 1);
    entity.Name = listName;
    const std::uint32_t listId = Append(std::move(entity));
    Hmi::HandOut(FindList(listId), ppResourceList);
    return listId;
}

template <class List>
std::uint32_t ListCollection<List>::FindListByName(const CRdfFwString& name) const noexcept
{
    const auto found = m_listsByName.find(name.View());
    return found != m_listsByName.end() ? found->second.first : 0;
}

template <class List>
std::uint32_t ListCollection<List>::Append(typename List::Entity entity)
{
    const auto list = Hmi::Make<List>(std::move(entity));
    const std::uint32_t listId = GetCount() + 1;
    // The entries of the maps are made first, so that nothing can fail once the list is in.
    ById byId;
    byId.try_emplace(listId, list);
    ByName byName;
    byName.try_emplace(list->GetName(), listId, list);
    std::set<std::uint32_t> elementIds{list->GetEntity().ElementId};
    m_lists.Add(list);
    m_listsById.merge(byId);
    m_listsByName.erase(list->GetName());
    m_listsByName.merge(byName);
    m_elementIds.merge(elementIds);
    return listId;
}

template <class List>
std::uint32_t ListCollection<List>::AppendRead(const Trace::Operation& operation, typename List::Entity entity,
                                               MovedIds& moved)
{
    const std::uint32_t readId = entity.ElementId;
    entity.ElementId = FreeElementId(readId);
    if (entity.ElementId != readId) {
        RecordFreeId(operation, List::kMovedKind, readId, entity.ElementId);
        if (moved.IsFirst(List::kMovedKind, readId, m_lists.Entities(), &List::Entity::ElementId))
            moved.Note(List::kMovedKind, readId, entity.ElementId);
    }
    return Append(std::move(entity));
}

template <class List>
bool ListCollection<List>::JoinsHeldList(std::uint32_t listId, std::uint32_t elementId, MovedIds& moved) const
{
    // A list id is a position: one up to the count before the read is the root's.
    if (listId > moved.HeldBefore(List::kMovedKind))
        return false;
    return !m_elementIds.contains(elementId) ||
           moved.IsFirst(List::kMovedKind, elementId, m_lists.Entities(), &List::Entity::ElementId);
}

template <class List>
std::uint32_t ListCollection<List>::FreeElementId(std::uint32_t wanted)
{
    if (!m_elementIds.contains(wanted))
        return wanted;
    return FreeIdPast(*m_elementIds.rbegin(), m_freeFrom,
                      [this](std::uint32_t elementId) { return m_elementIds.contains(elementId); });
}

std::uint32_t CTextListCollectionCatalog::AddTextList(CFSTR listName, IGfxRDFResourceListObject** ppResourceList)
{
    return AddList(THIS_OPERATION, listName, ppResourceList);
}

std::uint32_t CTextListCollectionCatalog::AddTextList(CRdfLocTextList entity, MovedIds& moved)
{
    return AppendRead(THIS_OPERATION, std::move(entity), moved);
}

CfResult CTextListCollectionCatalog::GetTextList(std::uint32_t nIndex,
                                                 IGfxRDFResourceListObject** ppItem) const noexcept
{
    REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
    if (nIndex >= GetCount())
        return Trace::Precondition(THIS_OPERATION, "nIndex < static_cast<uint32_t>(m_rdfTextLists.size())",
                                   CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(FindList(nIndex + 1), ppItem);
}

std::uint32_t CGraphicListCollectionCatalog::AddGraphicList(CFSTR listName, IGfxRDFResourceListObject** ppResourceList)
{
    return AddList(THIS_OPERATION, listName, ppResourceList);
}

std::uint32_t CGraphicListCollectionCatalog::AddGraphicList(CRdfLocGraphicList entity, MovedIds& moved)
{
    const std::uint32_t existingId = FindListByName(entity.Name);
    if (existingId == 0)
        return AppendRead(THIS_OPERATION, std::move(entity), moved);

    const CRdfLocGraphicList& kept = FindList(existingId)->GetEntity();
    if (JoinsHeldList(existingId, entity.ElementId, moved))
        moved.Note(CRDFGraphicList::kMovedKind, entity.ElementId, kept.ElementId);
    for (const auto& [field, read, own] : {std::tuple("ResourceListID", entity.ElementId, kept.ElementId),
                                           {"RefObjectID", entity.ReferenceObjectId, kept.ReferenceObjectId},
                                           {"UserID", entity.UserId, kept.UserId},
                                           {"RangeType", entity.RangeType, kept.RangeType}}) {
        if (read != own)
            Trace::Write(Trace::kFailure,
                         "%1: A list read under the name of list %2 joins it, and drops its %3 %4 for the list's %5",
                         THIS_OPERATION, kept.ElementId, field, read, own);
    }
    return existingId;
}

CfResult CGraphicListCollectionCatalog::GetGraphicList(std::uint32_t nIndex,
                                                       IGfxRDFResourceListObject** ppItem) const noexcept
{
    REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
    if (nIndex >= GetCount())
        return Trace::Precondition(THIS_OPERATION, "nIndex < (uint32_t)m_rdfGraphicLists.size()",
                                   CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(FindList(nIndex + 1), ppItem);
}

} // namespace HmiGfx
