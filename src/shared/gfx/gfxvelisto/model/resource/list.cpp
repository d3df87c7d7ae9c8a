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
try {
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != pType, CF_R_INVALID_ARGUMENTS);
    return Store(Kind::kType, pType);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListID(std::uint32_t* pID) noexcept
try {
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ElementId, pID);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListName(CFSTR* pName) noexcept
try {
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name, pName);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetRefObjectID(std::uint32_t* pID) noexcept
try {
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ReferenceObjectId, pID);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetUserID(std::uint32_t* pID) noexcept
try {
    REQUIRE(nullptr != pID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.UserId, pID);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetRangeType(std::uint32_t* pRangeType) noexcept
try {
    REQUIRE(nullptr != pRangeType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.RangeType, pRangeType);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetFirstResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept
try {
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return Hmi::HandOut(m_entries.First(), ppItem);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetNextResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept
try {
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return Hmi::HandOut(m_entries.Next(), ppItem);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetResourceListEntryByIndex(std::uint32_t nIndex,
                                                             IGfxRDFResourceListEntry** ppItem) noexcept
try {
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != ppItem, CF_R_INVALID_POINTER);
    return HandOutOrNull(CF_R_FAILED, m_entries.At(nIndex), ppItem);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::GetEntryCount(std::uint32_t* pEntryCount) noexcept
try {
    REQUIRE_FOR(Trace::Operation(Kind::kClassName), nullptr != pEntryCount, CF_R_INVALID_POINTER);
    return Store(m_entries.size(), pEntryCount);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::SetRefObjectID(std::uint32_t id) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ReferenceObjectId, id);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::SetUserID(std::uint32_t id) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.UserId, id);
}
CATCH_RETURN

template <class Kind>
CfResult CRDFResourceList<Kind>::SetRangeType(std::uint32_t rangeType) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.RangeType, rangeType);
}
CATCH_RETURN

template class CRDFResourceList<TextListKind>;
template class CRDFResourceList<GraphicListKind>;

CfResult CRDFTextList::GetResourceID(std::uint32_t instance, tagCFSREF** pResoureID) noexcept
try {
    REQUIRE(nullptr != pResoureID, CF_R_INVALID_POINTER);
    return StoreResourceID(instance, pResoureID);
}
CATCH_RETURN

CfResult CRDFTextList::AddTextListEntry(IGfxRDFResourceListEntry** ppTextListEntryInformation) noexcept
try {
    REQUIRE(nullptr != ppTextListEntryInformation, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppTextListEntryInformation, Hmi::Make<Entry>, m_entries);
}
CATCH_RETURN

CfResult CRDFGraphicList::GetResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept
try {
    REQUIRE(nullptr != pResourceID, CF_R_INVALID_POINTER);
    return StoreResourceID(instance, pResourceID);
}
CATCH_RETURN

CfResult CRDFGraphicList::AddGraphicListEntry(IGfxRDFGraphicListEntry** ppGraphicListEntry) noexcept
try {
    REQUIRE(nullptr != ppGraphicListEntry, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppGraphicListEntry, Hmi::Make<Entry>, m_entries);
}
CATCH_RETURN

} // namespace HmiGfx
