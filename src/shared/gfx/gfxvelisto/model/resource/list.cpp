#include "model/resource/list.h"

#include "support/errortexts.h"
#include "support/values.h"

namespace HmiGfx {

template <class Kind>
void CRDFResourceList<Kind>::AddEntryFromRdf(typename Entry::Entity entity)
{
    m_entries.Add(Hmi::Make<Entry>(std::move(entity)));
}

template <class Kind>
CfResult CRDFResourceList<Kind>::WriteEntry(Writer& writer) const
{
    return Trace::CheckCreate(Trace::Operation(Kind::kClassName), writer.Create(m_entity));
}

template <class Kind>
CfResult CRDFResourceList<Kind>::StoreResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept
try {
    const tagCFREF id{0, Kind::kObjectId, m_entity.ElementId, 0, instance, 0};
    CCfSREF(id).MoveTo(pResourceID);
    for (const auto& entry : m_entries)
        entry->SetVantorID(id);
    return CF_SUCCESS;
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetType(std::uint32_t* pType) noexcept
{
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != pType, CF_R_INVALID_ARGUMENTS);
    return Store(Kind::kType, pType);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListID(std::uint32_t* pID) noexcept
{
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ElementId, pID);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListName(CFSTR* pName) noexcept
{
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name, pName);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetRefObjectID(std::uint32_t* pID) noexcept
{
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ReferenceObjectId, pID);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetUserID(std::uint32_t* pID) noexcept
{
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.UserId, pID);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetRangeType(std::uint32_t* pRangeType) noexcept
{
    REQUIRE(nullptr != pRangeType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.RangeType, pRangeType);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetFirstResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept
{
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return Hmi::HandOut(m_entries.First(), ppItem);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetNextResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept
{
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return Hmi::HandOut(m_entries.Next(), ppItem);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListEntryByIndex(std::uint32_t nIndex,
                                                             IGfxRDFResourceListEntry** ppItem) noexcept
{
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return HandOutOrNull(CF_R_FAILED, m_entries.At(nIndex), ppItem);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::GetEntryCount(std::uint32_t* pEntryCount) noexcept
{
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != pEntryCount, CF_R_INVALID_POINTER);
    return Store(m_entries.size(), pEntryCount);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::SetRefObjectID(std::uint32_t id) noexcept
{
    return Assign(m_entity.ReferenceObjectId, id);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::SetUserID(std::uint32_t id) noexcept
{
    return Assign(m_entity.UserId, id);
}

template <class Kind>
CfResult CRDFResourceList<Kind>::SetRangeType(std::uint32_t rangeType) noexcept
{
    return Assign(m_entity.RangeType, rangeType);
}

template class CRDFResourceList<TextListKind>;
template class CRDFResourceList<GraphicListKind>;

CfResult CRDFTextList::GetResourceID(std::uint32_t instance, tagCFSREF** pResoureID) noexcept
{
    REQUIRE(nullptr != pResoureID, CF_R_INVALID_POINTER);
    return StoreResourceID(instance, pResoureID);
}

CfResult CRDFTextList::AddTextListEntry(IGfxRDFResourceListEntry** ppTextListEntryInformation) noexcept
try {
    REQUIRE(nullptr != ppTextListEntryInformation, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppTextListEntryInformation, Hmi::Make<Entry>, m_entries);
}
CATCH_RETURN

CfResult CRDFGraphicList::GetResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept
{
    REQUIRE(nullptr != pResourceID, CF_R_INVALID_POINTER);
    return StoreResourceID(instance, pResourceID);
}

CfResult CRDFGraphicList::AddGraphicListEntry(IGfxRDFGraphicListEntry** ppGraphicListEntry) noexcept
try {
    REQUIRE(nullptr != ppGraphicListEntry, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppGraphicListEntry, Hmi::Make<Entry>, m_entries);
}
CATCH_RETURN

} // namespace HmiGfx
