#pragma once

#include "model/resource/binaryentry.h"
#include "model/resource/fontentry.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/objectlist.h"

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

    const std::uint32_t m_libraryId;
};

class CTextResourceLibraryCatalog final : public ResourceLibrary {
public:
    using ResourceLibrary::ResourceLibrary;

    auto Entities() const
    {
        return m_entities | std::views::transform([](const auto& entity) { return &entity; });
    }

    CfResult AddTextResourceLibraryEntry(std::uint32_t elementId, CFSTR text);
    void AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;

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

    /// A font that is handed in keeps its own id.
    CfResult AddFontResourceLibraryEntry(std::uint32_t elementId, IGfxRdfFontDescription** ppFontDescription);
    void AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;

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

    /// A graphic that is handed in keeps its own id.
    CfResult AddBinaryResourceLibraryEntry(std::uint32_t elementId, IGfxRdfBinaryResourceEntry** ppResDescription);
    void AddEntryFromRdf(CRdfLocBinaryResourceLibraryEntry entity);
    CfResult WriteEntries(CRdfFwFileBase& file) const;

    CfResult GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept override;
    CfResult GetResourceArray(tagCFVARIANT* pResources) noexcept override;
    CfResult GetAttributeArray(tagCFVARIANT* pAttributes) noexcept override;

private:
    std::string_view TraceClassName() const noexcept override { return "HmiGfx::CGraphicResourceLibraryCatalog"; }

    ObjectList<CRDFBinaryResourceLibraryEntry> m_entries;
};

} // namespace HmiGfx
