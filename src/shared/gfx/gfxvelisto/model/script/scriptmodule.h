#pragma once

#include "model/script/script.h"
#include "model/script/valuecursor.h"

#include <map>
#include <memory>

namespace HmiGfx {

class CBrenwickScriptModule final : public CCfObject<IGfxRdfBrenwickScriptModule2, IGfxRdfBrenwickScriptModule> {
public:
    /// The modules of a catalog by their id and, among equal ids, by their arrival.
    using Index = std::map<std::pair<std::uint32_t, std::size_t>, CBrenwickScriptModule*>;

    /// `normaliseExport` applies to the scripts of `entity`, not to those added later.
    CBrenwickScriptModule(CRdfVantorScriptModule entity, bool normaliseExport);

    /// Its scripts are brought up to date, and normalised, only by `PrepareWrite`.
    const CRdfVantorScriptModule& GetEntity() const noexcept { return m_entity; }
    const ObjectList<CBrenwickScript>& GetScripts() const noexcept { return m_scripts; }
    void PrepareWrite();
    /// `ppScript` has been checked.
    CfResult AddScript(std::uint32_t scriptId, IGfxRdfBrenwickScript** ppScript);
    /// From now on a new id moves the entry of this arrival, if `index` has one.
    void KeepCurrent(const std::shared_ptr<Index>& index, std::size_t arrival);

    CfResult SetScriptType(std::uint8_t scriptType) noexcept override;
    CfResult SetModuleId(std::uint32_t moduleId) noexcept override;
    CfResult SetName(CFSTR name) noexcept override;
    CfResult SetGlobalSection(CFSTR globalSection) noexcept override;
    CfResult GetScriptType(std::uint32_t* pScriptType) noexcept override;
    CfResult GetModuleId(std::uint32_t* pModuleID) noexcept override;
    CfResult GetName(CFSTR* pModuleName) noexcept override;
    CfResult GetGlobalSection(CFSTR* pGlobalSection) noexcept override;
    CfResult GetFirstScript(IGfxRdfBrenwickScript** ppScript) noexcept override;
    CfResult GetNextScript(IGfxRdfBrenwickScript** ppScript) noexcept override;
    CfResult GetFirstReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept override;
    CfResult GetNextReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept override;
    CfResult AddReferencedScriptLibrary(const tagCFSREF* pScriptLibraryId) noexcept override;

private:
    /// A module may stand in several catalogs, and outlive them.
    struct Listing {
        std::weak_ptr<Index> index;
        std::size_t arrival;
    };

    CRdfVantorScriptModule m_entity;
    ObjectList<CBrenwickScript> m_scripts;
    ValueCursor m_libraryCursor;
    std::vector<Listing> m_listings;
};

} // namespace HmiGfx
