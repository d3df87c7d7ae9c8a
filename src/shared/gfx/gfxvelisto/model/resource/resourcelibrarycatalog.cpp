/*
 * Holds the text, font and graphic libraries and the text and graphic lists, and moves them
 * between a read, the callers and a write. A read offers its entities one by one to `OnDataItem`,
 * where the first taker that fits moves the entity into a library or a list. List entries depend
 * on order: they go to the list noted in `m_currentListId`, so a list has to come before its
 * entries. Ids that repeat within a library are noted in `m_repeats` during the read, and
 * `CheckIds` looks for them later. Registering and writing both run through the libraries first
 * and the lists after them.
 */
#include "model/resource/resourcelibrarycatalog.h"

namespace HmiGfx {
namespace {

constexpr Trace::Unit kTraceUnit = Trace::Unit::ResourceLibraryCatalog;
constexpr std::uint32_t kResourceLibraryInstance = 200;

/// Notes in `repeats` an entry whose id its library has.
template <class Catalog>
bool TakeLibraryEntry(auto& libraries, RepeatNote& repeats, const CRdfFwQualifiedCatalogId& id,
                      CRdfFwSerializableBase& entity)
{
    // Null means that the entity is not of this catalog. Answering false then lets `OnDataItem`
    // try the next taker with the entity untouched.
    auto* entry = EntityOf<Catalog>(id, entity);
    if (entry == nullptr)
        return false;
    return Succeeded(libraries.AddTo(id.InstanceId, [entry, &repeats](auto& library) {
        // A repeat is noted but not refused: the callback still succeeds, so the entity counts as
        // taken and the read goes on. The note is what makes `CheckIds` look more closely.
        repeats.Note(!library.AddEntryFromRdf(std::move(*entry)));
        return CF_SUCCESS;
    }));
}

template <class Catalog>
bool TakeListEntry(const auto& lists, std::uint32_t listId, const CRdfFwQualifiedCatalogId& id,
                   CRdfFwSerializableBase& entity)
{
    // The second type asks for the catalog's entry rather than for the list itself, which
    // `TakeList` asks for under the same catalog.
    auto* entry = EntityOf<Catalog, typename Catalog::Entry>(id, entity);
    // Before any list was taken `listId` is 0. Ids count from 1, so no list is found and the entry
    // is not taken.
    const auto list = entry != nullptr ? lists.FindList(listId) : nullptr;
    if (list != nullptr)
        list->AddEntryFromRdf(std::move(*entry));
    return list != nullptr;
}

// `Catalog` is the catalog type to register, and each library's id serves as its instance.
template <class Catalog>
void RegisterLibraries(CRdfFwFileBase& file, const auto& libraries)
{
    for (const auto& [libraryId, library] : libraries)
        file.RegisterCatalog<Catalog>(libraryId);
}

CfResult WriteLibraries(CRdfFwFileBase& file, const auto& libraries)
{
    // Stops at the first library that fails; those before it have been written by then.
    for (const auto& [libraryId, library] : libraries)
        RETURN_IF_FAILED(library->WriteEntries(file));
    return CF_SUCCESS;
}

/// Runs every check, and fails when one does.
CfResult CheckLibraries(const Trace::Operation& operation, const auto& libraries)
{
    // The loop does not return early, so that the libraries after a failing one are checked and
    // recorded too.
    CfResult result = CF_SUCCESS;
    for (const auto& [libraryId, library] : libraries)
        if (Failed(library->CheckIds(operation)))
            result = CF_R_FAILED;
    return result;
}

} // namespace

bool CResourceLibraryCatalog::IsEmpty() const noexcept
{
    return !HasLibraries() && m_textLists.IsEmpty() && m_graphicLists.IsEmpty();
}

bool CResourceLibraryCatalog::HasLibraries() const noexcept
{
    // Only the maps are tested, so a library counts even if it has no entries.
    return !m_mapTextResources.empty() || !m_mapFontResources.empty() || !m_mapGraphicResources.empty();
}

bool CResourceLibraryCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity,
                                         MovedIds& moved)
{
    // The `||` chain stops at the first taker. That matters because a taker moves the entity's
    // contents out, and a later one would find it spent.
    return TakeLibraryEntry<CRdfLocTextResourceLibraryCatalog>(m_mapTextResources, m_repeats, id, entity) ||
           TakeLibraryEntry<CRdfLocFontDescriptionLibrayCatalog>(m_mapFontResources, m_repeats, id, entity) ||
           TakeLibraryEntry<CRdfLocGraphicResourceLibraryCatalog>(m_mapGraphicResources, m_repeats, id, entity) ||
           TakeList(id, entity, moved) ||
           TakeListEntry<CRdfLocTextListCollectionCatalog>(m_textLists, m_currentListId, id, entity) ||
           TakeListEntry<CRdfLocGraphicListCollectionCatalog>(m_graphicLists, m_currentListId, id, entity);
}

bool CResourceLibraryCatalog::TakeList(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity,
                                       MovedIds& moved)
{
    // Entries that follow go to the id answered here. For a graphic list it may be an earlier one:
    // with "A" as 1 and "B" as 2, a second "A" answers 1, and its entries join list 1. The one id
    // serves both kinds, so a list's entries must come before the next list of either kind.
    if (auto* textList = EntityOf<CRdfLocTextListCollectionCatalog>(id, entity))
        m_currentListId = m_textLists.AddTextList(std::move(*textList), moved);
    else if (auto* graphicList = EntityOf<CRdfLocGraphicListCollectionCatalog>(id, entity))
        m_currentListId = m_graphicLists.AddGraphicList(std::move(*graphicList), moved);
    else
        return false;
    return true;
}

void CResourceLibraryCatalog::RegisterCatalogs(CRdfFwFileBase& file) const
{
    // The catalog above the libraries is registered once, and only if there is a library of some
    // kind.
    if (HasLibraries())
        file.RegisterCatalog<CRdfLocResourceLibraryCatalog>(kResourceLibraryInstance);
    RegisterLibraries<CRdfLocTextResourceLibraryCatalog>(file, m_mapTextResources);
    RegisterLibraries<CRdfLocFontDescriptionLibrayCatalog>(file, m_mapFontResources);
    RegisterLibraries<CRdfLocGraphicResourceLibraryCatalog>(file, m_mapGraphicResources);
    if (!m_textLists.IsEmpty())
        file.RegisterCatalog<CRdfLocTextListCollectionCatalog>();
    if (!m_graphicLists.IsEmpty())
        file.RegisterCatalog<CRdfLocGraphicListCollectionCatalog>();
}

CfResult CResourceLibraryCatalog::WriteResources(CRdfFwFileBase& file) const
{
    // `WriteAll` returns from several places; wrapping the call passes each outcome through one
    // report.
    return Trace::Report(THIS_OPERATION, WriteAll(file));
}

CfResult CResourceLibraryCatalog::CheckIds(const Trace::Operation& operation) const
{
    if (!m_repeats.MayRepeat())
        return CF_SUCCESS;
    // The array runs all three checks before any result is looked at, so every kind leaves its
    // records. Joining the calls with `||` would stop at the first failure.
    const CfResult results[] = {CheckLibraries(operation, m_mapTextResources),
                                CheckLibraries(operation, m_mapFontResources),
                                CheckLibraries(operation, m_mapGraphicResources)};
    return std::ranges::any_of(results, Failed) ? CF_R_FAILED : CF_SUCCESS;
}

CfResult CResourceLibraryCatalog::WriteAll(CRdfFwFileBase& file) const
{
    // The same order as in `RegisterCatalogs`: text, font and graphic libraries, then text lists,
    // then graphic lists. The first failure ends the write.
    RETURN_IF_FAILED(WriteLibraries(file, m_mapTextResources));
    RETURN_IF_FAILED(WriteLibraries(file, m_mapFontResources));
    RETURN_IF_FAILED(WriteLibraries(file, m_mapGraphicResources));
    if (!m_textLists.IsEmpty())
        RETURN_IF_FAILED(m_textLists.WriteEntries(file));
    return m_graphicLists.IsEmpty() ? CF_SUCCESS : m_graphicLists.WriteEntries(file);
}

CfResult CResourceLibraryCatalog::AddTextResource(std::uint32_t elementId, CRdfFwString text, std::uint32_t libraryId)
{
    // The callback captures by reference and moves `text` out, so it can be run only once and only
    // during this call.
    const auto add = [&](auto& library) { return library.AddTextResourceLibraryEntry(elementId, std::move(text)); };
    return m_mapTextResources.AddTo(libraryId, add);
}

CfResult CResourceLibraryCatalog::AddFontResource(std::uint32_t elementId, IGfxRdfFontDescription** ppEntry,
                                                  std::uint32_t libraryId)
{
    const auto add = [&](auto& library) { return library.AddFontResourceLibraryEntry(elementId, ppEntry); };
    return m_mapFontResources.AddTo(libraryId, add);
}

CfResult CResourceLibraryCatalog::AddGraphicResource(std::uint32_t elementId, IGfxRdfBinaryResourceEntry** ppEntry,
                                                     std::uint32_t libraryId)
{
    const auto add = [&](auto& library) { return library.AddBinaryResourceLibraryEntry(elementId, ppEntry); };
    return m_mapGraphicResources.AddTo(libraryId, add);
}

Hmi::CSimpleHmiPtr<CTextResourceLibraryCatalog>
CResourceLibraryCatalog::GetTextResourceLibrary(std::uint32_t itemIndex) const noexcept
{
    // The index is a position, not a library id: with libraries 5 and 9, index 1 gives library 9
    // and index 2 gives null.
    CALLCHECK_REQUIRE(itemIndex < (uint32_t)m_mapTextResources.size(), nullptr);
    return m_mapTextResources.At(itemIndex);
}

Hmi::CSimpleHmiPtr<CFontResourceLibraryCatalog>
CResourceLibraryCatalog::GetFontResourceLibrary(std::uint32_t itemIndex) const noexcept
{
    CALLCHECK_REQUIRE(itemIndex < (uint32_t)m_mapFontResources.size(), nullptr);
    return m_mapFontResources.At(itemIndex);
}

Hmi::CSimpleHmiPtr<CGraphicResourceLibraryCatalog>
CResourceLibraryCatalog::GetGraphicResourceLibrary(std::uint32_t itemIndex) const noexcept
{
    CALLCHECK_REQUIRE(itemIndex < (uint32_t)m_mapGraphicResources.size(), nullptr);
    return m_mapGraphicResources.At(itemIndex);
}

Hmi::CSimpleHmiPtr<IGfxRDFResourceListObject> CResourceLibraryCatalog::GetResourceList(std::uint32_t index) const
{
    Hmi::CSimpleHmiPtr<IGfxRDFResourceListObject> list;
    // One index runs over both collections. With two text lists and three graphic lists, 0 and 1
    // are text lists and 2 to 4 become graphic lists 0 to 2. Failures are ignored because the null
    // pointer already tells the caller.
    if (index < m_textLists.GetCount())
        Ignore(m_textLists.GetTextList(index, list.Put()));
    else if (index > 0 || !m_graphicLists.IsEmpty()) // a walk that is over before it starts leaves no record
        Ignore(m_graphicLists.GetGraphicList(index - m_textLists.GetCount(), list.Put()));
    return list;
}

CfResult CResourceLibraryCatalog::AddTextListEntry(std::uint32_t listId, IGfxRDFResourceListEntry** ppEntry) noexcept
{
    const auto list = m_textLists.FindList(listId);
    return list ? list->AddTextListEntry(ppEntry) : CF_R_FAILED;
}

CfResult CResourceLibraryCatalog::AddGraphicListEntry(std::uint32_t listId, IGfxRDFGraphicListEntry** ppEntry) noexcept
{
    // Graphic lists have ids of their own, counted from 1: behind two text lists, graphic list 1
    // is the one at index 2 of `GetResourceList`.
    const auto list = m_graphicLists.FindList(listId);
    return list ? list->AddGraphicListEntry(ppEntry) : CF_R_FAILED;
}

} // namespace HmiGfx
