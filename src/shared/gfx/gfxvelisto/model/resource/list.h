#pragma once

#include "model/resource/listentry.h"
#include "support/movedids.h"
#include "support/objectlist.h"

namespace HmiGfx {

// What tells the two kinds of list apart.

struct TextListKind {
    using Entity = CRdfLocTextList;
    using Entry = CRDFTextListEntry;
    using Writer = CRdfLocTextListCollectionWriter;
    static constexpr std::string_view kClassName = "HmiGfx::CRDFTextList";
    static constexpr std::uint32_t kType = 1;
    static constexpr std::uint32_t kObjectId = 210;
    static constexpr MovedIds::Kind kMovedKind = MovedIds::Kind::TextList;
};

struct GraphicListKind {
    using Entity = CRdfLocGraphicList;
    using Entry = CRDFGraphicListEntry;
    using Writer = CRdfLocGraphicListCollectionWriter;
    static constexpr std::string_view kClassName = "HmiGfx::CRDFGraphicList";
    static constexpr std::uint32_t kType = 2;
    static constexpr std::uint32_t kObjectId = 220;
    static constexpr MovedIds::Kind kMovedKind = MovedIds::Kind::GraphicList;
};

/// The operations on a list's own fields write their records under this name, the others under the kind's.
template <class Kind>
class CRDFResourceList : public CCfObject<IGfxRDFResourceListObject> {
public:
    using Entity = typename Kind::Entity;
    using Entry = typename Kind::Entry;
    using Writer = typename Kind::Writer;
    static constexpr MovedIds::Kind kMovedKind = Kind::kMovedKind;

    explicit CRDFResourceList(Entity entity) noexcept : m_entity(std::move(entity)) {}

    /// It never changes.
    std::string_view GetName() const noexcept { return m_entity.Name.View(); }
    const Entity& GetEntity() const noexcept { return m_entity; }
    const ObjectList<Entry>& GetEntries() const noexcept { return m_entries; }
    void AddEntryFromRdf(typename Entry::Entity entity);
    /// Writes the list without its entries.
    CfResult WriteEntry(Writer& writer) const;

    CfResult GetType(std::uint32_t* pType) noexcept final;
    CfResult GetResourceListID(std::uint32_t* pID) noexcept final;
    CfResult GetResourceListName(CFSTR* pName) noexcept final;
    CfResult GetRefObjectID(std::uint32_t* pID) noexcept final;
    CfResult GetUserID(std::uint32_t* pID) noexcept final;
    CfResult GetRangeType(std::uint32_t* pRangeType) noexcept final;
    CfResult GetFirstResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept final;
    CfResult GetNextResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept final;
    CfResult GetResourceListEntryByIndex(std::uint32_t nIndex, IGfxRDFResourceListEntry** ppItem) noexcept final;
    CfResult GetEntryCount(std::uint32_t* pEntryCount) noexcept final;
    CfResult SetRefObjectID(std::uint32_t id) noexcept final;
    CfResult SetUserID(std::uint32_t id) noexcept final;
    CfResult SetRangeType(std::uint32_t rangeType) noexcept final;

protected:
    CfResult StoreResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept;

    ObjectList<Entry> m_entries;

private:
    Entity m_entity;
};

extern template class CRDFResourceList<TextListKind>;
extern template class CRDFResourceList<GraphicListKind>;

class CRDFTextList final : public CRDFResourceList<TextListKind> {
public:
    using CRDFResourceList::CRDFResourceList;

    CfResult GetResourceID(std::uint32_t instance, tagCFSREF** pResoureID) noexcept override;
    CfResult AddTextListEntry(IGfxRDFResourceListEntry** ppTextListEntryInformation) noexcept override;
    CfResult AddGraphicListEntry(IGfxRDFGraphicListEntry** /*ppEntry*/) noexcept override { return CF_R_FAILED; }
};

class CRDFGraphicList final : public CRDFResourceList<GraphicListKind> {
public:
    using CRDFResourceList::CRDFResourceList;

    CfResult GetResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept override;
    CfResult AddTextListEntry(IGfxRDFResourceListEntry** /*ppEntry*/) noexcept override { return CF_R_FAILED; }
    CfResult AddGraphicListEntry(IGfxRDFGraphicListEntry** ppGraphicListEntry) noexcept override;
};

} // namespace HmiGfx
