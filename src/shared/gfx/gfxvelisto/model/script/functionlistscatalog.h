#pragma once

#include "model/script/functioncallcatalog.h"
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
    /// The first list that has the id; null when none has. The catalog holds it.
    const CBrenwickFunctionListEntry* FindList(std::uint32_t functionListId) const noexcept;

    void AddFunctionList(CRdfVantorFunctionList entity);
    /// Of a read: files the list. One under an id that a list has takes a free id, with a record under
    /// `operation`, when it is the first that the blob brings under that id (`MovedIds`). Otherwise it repeats
    /// one of the blob's, as a host's copy of a shared list does, and goes to `repeats`, to be dropped at the
    /// end of the read (`DropRepeat`).
    void ReadFunctionList(const Trace::Operation& operation, CRdfVantorFunctionList&& entity, MovedIds& moved,
                          std::vector<CRdfVantorFunctionList>& repeats)
    {
        if (!Contains(entity.Id))
            AddFunctionList(std::move(entity));
        else
            ReadInUse(operation, std::move(entity), moved, repeats);
    }
    /// At the end of the read, once its calls are in and re-pointed: writes the record of dropping `repeat`, a
    /// list that `ReadFunctionList` gave to its `repeats`, under `operation`. A copy of the first that the blob
    /// brought under its id, but for the ids of its calls, loses nothing, since a reader gives each event of the
    /// id the first: it gets a note. Any other loses its content, and gets a record of a failure.
    void DropRepeat(const Trace::Operation& operation, const CRdfVantorFunctionList& repeat, const MovedIds& moved,
                    const CTarv20FunctionCallCatalog& calls) const;
    CfResult AddFunctionList(std::uint32_t functionListId, IGfxRdfBrenwickFunctionList** ppFunctionList);

    /// Fails, with a record under `operation` for each id, when the new form has added a list beside another
    /// of its id. Until it does, this costs one test.
    CfResult CheckIds(const Trace::Operation& operation) const;

private:
    /// Of the read form, for a list whose id another has.
    void ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionList&& entity, MovedIds& moved,
                   std::vector<CRdfVantorFunctionList>& repeats);
    /// Past the highest that a list has.
    std::uint32_t FreeId();
    void File(const Hmi::CSimpleHmiPtr<CBrenwickFunctionListEntry>& list);

    ObjectList<CBrenwickFunctionListEntry> m_lists;
    /// The first list of each id.
    IdIndex<const CBrenwickFunctionListEntry*> m_ids;
    /// Where `FreeId` searches from, since a list keeps its id (`FreeIdPast`).
    std::uint32_t m_freeFrom = 1;
    RepeatNote m_repeats;
};

} // namespace HmiGfx
