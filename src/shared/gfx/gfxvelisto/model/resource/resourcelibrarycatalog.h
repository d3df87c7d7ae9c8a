#pragma once

#include "model/resource/library.h"
#include "model/resource/librarymap.h"
#include "model/resource/listcollection.h"

namespace HmiGfx {

/// The resources of one screen or faceplate type: its libraries and its lists.
class CResourceLibraryCatalog {
public:
    bool IsEmpty() const noexcept;

    /// Takes an entity that was read when it is a resource's, and says whether it was. An entry goes
    /// to the list taken last. `moved` notes the lists that take new ids.
    bool OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity, MovedIds& moved);
    // An empty catalog registers and writes nothing.
    void RegisterCatalogs(CRdfFwFileBase& file) const;
    CfResult WriteResources(CRdfFwFileBase& file) const;
    /// Fails, with a record under `operation` for each id, when two entries of a library have it. An add refuses
    /// such an entry, so only a read makes one; until it has, this costs one test.
    CfResult CheckIds(const Trace::Operation& operation) const;

    // Into the library of that id, which is created when it is missing. `CF_R_ALREADY_EXISTING` when it has an
    // entry of the id.
    CfResult AddTextResource(std::uint32_t elementId, CRdfFwString text, std::uint32_t libraryId);
    CfResult AddFontResource(std::uint32_t elementId, IGfxRdfFontDescription** ppEntry, std::uint32_t libraryId);
    CfResult AddGraphicResource(std::uint32_t elementId, IGfxRdfBinaryResourceEntry** ppEntry, std::uint32_t libraryId);

    // In the order of their ids; null past the end.
    Hmi::CSimpleHmiPtr<CTextResourceLibraryCatalog> GetTextResourceLibrary(std::uint32_t itemIndex) const noexcept;
    Hmi::CSimpleHmiPtr<CFontResourceLibraryCatalog> GetFontResourceLibrary(std::uint32_t itemIndex) const noexcept;
    Hmi::CSimpleHmiPtr<CGraphicResourceLibraryCatalog>
    GetGraphicResourceLibrary(std::uint32_t itemIndex) const noexcept;

    CTextListCollectionCatalog& GetTextLists() noexcept { return m_textLists; }
    CGraphicListCollectionCatalog& GetGraphicLists() noexcept { return m_graphicLists; }
    /// The text lists, and then the graphic lists; null past the end.
    Hmi::CSimpleHmiPtr<IGfxRDFResourceListObject> GetResourceList(std::uint32_t index) const;

    // `CF_R_FAILED` when no list has the id.
    CfResult AddTextListEntry(std::uint32_t listId, IGfxRDFResourceListEntry** ppEntry) noexcept;
    CfResult AddGraphicListEntry(std::uint32_t listId, IGfxRDFGraphicListEntry** ppEntry) noexcept;

private:
    bool HasLibraries() const noexcept;
    bool TakeList(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity, MovedIds& moved);
    CfResult WriteAll(CRdfFwFileBase& file) const;

    CTextListCollectionCatalog m_textLists;
    CGraphicListCollectionCatalog m_graphicLists;
    LibraryMap<CTextResourceLibraryCatalog> m_mapTextResources;
    LibraryMap<CFontResourceLibraryCatalog> m_mapFontResources;
    LibraryMap<CGraphicResourceLibraryCatalog> m_mapGraphicResources;
    std::uint32_t m_currentListId = 0;
    RepeatNote m_repeats;
};

} // namespace HmiGfx
