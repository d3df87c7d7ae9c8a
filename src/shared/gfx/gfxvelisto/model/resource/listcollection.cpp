#include "model/resource/listcollection.h"

#include "support/values.h"

namespace HmiGfx {

template <class List>
std::uint32_t ListCollection<List>::AddList(const Trace::Operation& operation, CFSTR name,
                                            IGfxRDFResourceListObject** ppResourceList)
{
    REQUIRE_FOR(operation, nullptr != ppResourceList, CF_R_INVALID_ARGUMENTS);
    const CRdfFwString listName = ToRdf(name);
    REQUIRE_FOR(operation, !listName.IsEmpty(), CF_R_INVALID_ARGUMENTS);
    if (const std::uint32_t existingId = FindListByName(listName))
        return existingId;

    typename List::Entity entity;
    entity.ElementId = GetCount() + 1;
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
    m_lists.Add(list);
    m_listsById.merge(byId);
    m_listsByName.erase(list->GetName());
    m_listsByName.merge(byName);
    return listId;
}

std::uint32_t CTextListCollectionCatalog::AddTextList(CFSTR listName, IGfxRDFResourceListObject** ppResourceList)
{
    return AddList(THIS_OPERATION, listName, ppResourceList);
}

std::uint32_t CTextListCollectionCatalog::AddTextList(CRdfLocTextList entity)
{
    return Append(std::move(entity));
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

std::uint32_t CGraphicListCollectionCatalog::AddGraphicList(CRdfLocGraphicList entity)
{
    const std::uint32_t existingId = FindListByName(entity.Name);
    return existingId != 0 ? existingId : Append(std::move(entity));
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
