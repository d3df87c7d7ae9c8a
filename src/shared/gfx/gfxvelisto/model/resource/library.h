#pragma once

#include "model/resource/binaryentry.h"
#include "model/resource/fontentry.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/objectlist.h"
#include "support/repeatedids.h"

namespace HmiGfx {

/// A library's id is its locale, and the instance id of its catalog in a stream.
class ResourceLibrary : public CCfObject<IGfxRDFResourceLibraryObject> {
public:
    explicit ResourceLibrary(std::uint32_t libraryId) noexcept : m_libraryId(libraryId) {}

    std::uint32_t GetLibraryId() const noexcept { return m_libraryId; }

    CfResult GetType(std::uint32_t* pType) noexcept final;
    CfResult GetLocale(std::uint32_t* pLocale) noexcept override;

protected:
    virtual std::string_view TraceClassName() const noexcept = 0;

    /// Writes a record for each id that two of the `entities` have, once one may, and fails then.
    CfResult CheckIdsOf(const Trace::Operation& operation, const char* kind, const auto& entities) const
    {
        const auto ids = [&entities] {
            std::vector<std::uint32_t> all;
            for (const CRdfLocResourceLibraryEntry* entity : entities)
                all.push_back(entity->ElementID);
            return all;
        };
        return m_ids.Repeats().Check(operation, "%1: Two %3 resources of the library %4 have the id %2", ids, kind,
                                     m_libraryId);
    }

    const std::uint32_t m_libraryId;
    /// An add refuses an id that the library has; a read notes it as a repeat.
    ArrivedIds m_ids;
};

class CTextResourceLibraryCatalog final : public ResourceLibrary {
public:
    using ResourceLibrary::ResourceLibrary;

    auto Entities() const
    {
        return m_entities | std::views::transform([](const auto& entity) { return &entity; });
    }

    /// `CF_R_ALREADY_EXISTING` when the library has a text of the id.
    CfResult AddTextResourceLibraryEntry(std::uint32_t elementId, CRdfFwString text);
    /// False when the library had an entry of its id, which is then noted as a repeat.
    bool AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;
    CfResult CheckIds(const Trace::Operation& operation) const { return CheckIdsOf(operation, "text", Entities()); }

    CfResult GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept override;
    CfResult GetResourceArray(tagCFVARIANT* pResources) noexcept override;
    CfResult GetAttributeArray(tagCFVARIANT* pAttributes) noexcept override;

private:
    std::string_view TraceClassName() const noexcept override { return "HmiGfx::CTextResourceLibraryCatalog"; }

    std::vector<CRdfLocTextResourceLibraryEntry> m_entities;
};

class CFontResourceLibraryCatalog final : public ResourceLibrary {
public:
    using ResourceLibrary::ResourceLibrary;

    auto Entities() const { return m_entries.Entities(); }

    /// A font that is handed in keeps its own id. `CF_R_ALREADY_EXISTING` when the library has a font of the id.
    CfResult AddFontResourceLibraryEntry(std::uint32_t elementId, IGfxRdfFontDescription** ppFontDescription);
    /// False when the library had an entry of its id, which is then noted as a repeat.
    bool AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;
    CfResult CheckIds(const Trace::Operation& operation) const { return CheckIdsOf(operation, "font", Entities()); }

    CfResult GetLocale(std::uint32_t* pLocale) noexcept override;
    CfResult GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept override;
    CfResult GetResourceArray(tagCFVARIANT* pResources) noexcept override;
    CfResult GetAttributeArray(tagCFVARIANT* pAttributes) noexcept override;

private:
    std::string_view TraceClassName() const noexcept override { return "HmiGfx::CFontResourceLibraryCatalog"; }

    ObjectList<CRDFFontResourceLibraryEntry> m_entries;
};

class CGraphicResourceLibraryCatalog final : public ResourceLibrary {
public:
    using ResourceLibrary::ResourceLibrary;

    auto Entities() const { return m_entries.Entities(); }

    /// A graphic that is handed in keeps its own id. `CF_R_ALREADY_EXISTING` when the library has a graphic of the
    /// id.
    CfResult AddBinaryResourceLibraryEntry(std::uint32_t elementId, IGfxRdfBinaryResourceEntry** ppResDescription);
    /// False when the library had an entry of its id, which is then noted as a repeat.
    bool AddEntryFromRdf(CRdfLocBinaryResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;
    CfResult CheckIds(const Trace::Operation& operation) const { return CheckIdsOf(operation, "graphic", Entities()); }

    CfResult GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept override;
    CfResult GetResourceArray(tagCFVARIANT* pResources) noexcept override;
    CfResult GetAttributeArray(tagCFVARIANT* pAttributes) noexcept override;

private:
    std::string_view TraceClassName() const noexcept override { return "HmiGfx::CGraphicResourceLibraryCatalog"; }

    ObjectList<CRDFBinaryResourceLibraryEntry> m_entries;
};

} // namespace HmiGfx
