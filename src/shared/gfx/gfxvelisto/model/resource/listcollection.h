#pragma once

#include "model/resource/list.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/movedids.h"

#include <map>
#include <set>

namespace HmiGfx {

/// The lists of one kind. A list's id is its position, counted from 1; one that was read may
/// carry another number as its element id. No two lists carry one element id, since that is what
/// a resource list dynamic names.
template <class List>
class ListCollection {
public:
    bool IsEmpty() const noexcept { return m_lists.empty(); }
    std::uint32_t GetCount() const noexcept { return static_cast<std::uint32_t>(m_lists.size()); }
    /// Null for an id that no list has.
    Hmi::CSimpleHmiPtr<List> FindList(std::uint32_t listId) const noexcept { return FindIn(m_listsById, listId); }

    CfResult WriteEntries(CRdfFwFileBase& file) const
    {
        return file.WriteDataCollectionWithSubEntries<typename List::Writer, typename List::Entry::Writer>(m_lists);
    }

protected:
    std::uint32_t AddList(const Trace::Operation& operation, CFSTR name, IGfxRDFResourceListObject** ppResourceList);
    /// The id of the last list of that name; 0 when there is none.
    std::uint32_t FindListByName(const CRdfFwString& name) const noexcept;
    std::uint32_t Append(typename List::Entity entity);
    /// Appends a list that was read. One whose element id another list carries takes one of its own, with a
    /// record, and `moved` notes it when it is the first that the blob brings under its id. A repeat of the blob's
    /// own is kept too, since the entries that follow it have no other list: nothing that the blob names moves to
    /// it.
    std::uint32_t AppendRead(const Trace::Operation& operation, typename List::Entity entity, MovedIds& moved);
    /// Of a list read under the name of the list `listId`, which it joins: whether what the blob names by
    /// `elementId` is to name that list, since the root held it and the list is the first that the blob brings
    /// under `elementId`.
    bool JoinsHeldList(std::uint32_t listId, std::uint32_t elementId, MovedIds& moved) const;

private:
    /// `wanted`, unless a list carries it; then one that none carries.
    std::uint32_t FreeElementId(std::uint32_t wanted);

    using ById = std::map<std::uint32_t, Hmi::CSimpleHmiPtr<List>>;
    /// The keys are the lists' own bytes, so that even malformed names stay apart.
    using ByName = std::map<std::string_view, typename ById::value_type>;

    // Each holds a reference of its own, which a caller sees in a list's count.
    ObjectList<List> m_lists;
    ById m_listsById;
    ByName m_listsByName;
    std::set<std::uint32_t> m_elementIds;
    /// Where `FreeElementId` searches from, since a list keeps its element id (`FreeIdPast`).
    std::uint32_t m_freeFrom = 1;
};

// Adding by name answers the list id, or `CF_R_INVALID_ARGUMENTS` in its place. It hands out only a
// new list: for a name that is taken, it answers that list's id and leaves the pointer as it is.

class CTextListCollectionCatalog : public ListCollection<CRDFTextList> {
public:
    std::uint32_t AddTextList(CFSTR listName, IGfxRDFResourceListObject** ppResourceList);
    /// Lists of one name stay apart. `moved` is the read's.
    std::uint32_t AddTextList(CRdfLocTextList entity, MovedIds& moved);
    CfResult GetTextList(std::uint32_t nIndex, IGfxRDFResourceListObject** ppItem) const noexcept;
};

class CGraphicListCollectionCatalog : public ListCollection<CRDFGraphicList> {
public:
    std::uint32_t AddGraphicList(CFSTR listName, IGfxRDFResourceListObject** ppResourceList);
    /// Lists of one name become one, the first, which keeps its own fields: each that the later one would
    /// have given another value gets a record. A list that joins one that the root held before the read is, in
    /// `moved`, the first that the blob brings under its element id, unless one came before it: what the blob
    /// names by that id names the held list then, whether the held list carries the same id or another.
    std::uint32_t AddGraphicList(CRdfLocGraphicList entity, MovedIds& moved);
    CfResult GetGraphicList(std::uint32_t nIndex, IGfxRDFResourceListObject** ppItem) const noexcept;
};

} // namespace HmiGfx
