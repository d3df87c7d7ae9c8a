#pragma once

#include "model/script/functionlistentry.h"
#include "support/idindex.h"
#include "support/movedids.h"
#include "support/objectlist.h"
#include "support/repeatedids.h"

namespace HmiGfx {

/// The function lists of a screen.
///
/// A reader finds a list by its id and takes the first list of an id for every event that names it. A host's
/// screen gives each action its own copy of a list that several share, so its conversion brings an id once
/// for each, and the read form takes them all; a second list of an id from the new form fails the write.
class CTarv20FunctionListsCatalog {
public:
    bool IsEmpty() const noexcept { return m_lists.empty(); }
    ObjectList<CBrenwickFunctionListEntry>& GetLists() noexcept { return m_lists; }
    const ObjectList<CBrenwickFunctionListEntry>& GetLists() const noexcept { return m_lists; }
    bool Contains(std::uint32_t functionListId) const noexcept { return m_ids.Find(functionListId) != nullptr; }

    void AddFunctionList(CRdfVantorFunctionList entity);
    /// Of a read: files the list. One under an id that a list has takes a free id, with a record under
    /// `operation`, when it is the first that the blob brings under that id (`MovedIds`); otherwise it is dropped,
    /// with a record.
    void ReadFunctionList(const Trace::Operation& operation, CRdfVantorFunctionList&& entity, MovedIds& moved)
    {
        if (!Contains(entity.Id))
            AddFunctionList(std::move(entity));
        else
            ReadInUse(operation, std::move(entity), moved);
    }
    CfResult AddFunctionList(std::uint32_t functionListId, IGfxRdfBrenwickFunctionList** ppFunctionList);

    /// Fails, with a record under `operation` for each id, when the new form has added a list beside another
    /// of its id. Until it does, this costs one test.
    CfResult CheckIds(const Trace::Operation& operation) const;

private:
    /// Of the read form, for a list whose id another has.
    void ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionList&& entity, MovedIds& moved);
    /// Past the highest that a list has.
    std::uint32_t FreeId();
    void File(const Hmi::CSimpleHmiPtr<CBrenwickFunctionListEntry>& list);

    ObjectList<CBrenwickFunctionListEntry> m_lists;
    IdIndex<bool> m_ids;
    /// Where `FreeId` searches from, since a list keeps its id (`FreeIdPast`).
    std::uint32_t m_freeFrom = 1;
    RepeatNote m_repeats;
};

} // namespace HmiGfx
