#pragma once

#include "model/script/script.h"
#include "model/script/valuecursor.h"
#include "support/repeatedids.h"

#include <map>
#include <memory>

namespace HmiGfx {

class CBrenwickScriptModule;

/// What a catalog keeps of its modules: each by its id and, among equal ids, by its arrival; and whether two
/// modules, or two scripts of one module, may have one id.
struct ScriptModuleIndex {
    std::map<std::pair<std::uint32_t, std::size_t>, CBrenwickScriptModule*> modules;
    RepeatNote repeats;
};

/// The catalogs that hold a module, with its arrival in each; and whether two of its scripts may have one id.
/// A module may stand in several catalogs, and outlive them; its scripts share this, and may outlive it.
struct ModuleListings {
    struct Listing {
        std::weak_ptr<ScriptModuleIndex> index;
        std::size_t arrival;
    };

    std::vector<Listing> catalogs;
    bool scriptsMayRepeat = false;
};

class CBrenwickScriptModule final : public CCfObject<IGfxRdfBrenwickScriptModule2, IGfxRdfBrenwickScriptModule> {
public:
    using Index = ScriptModuleIndex;

    /// `normaliseExport` applies to the scripts of `entity`, not to those added later.
    CBrenwickScriptModule(CRdfVantorScriptModule entity, bool normaliseExport);

    /// Its scripts are brought up to date, and normalised, only by `PrepareWrite`.
    const CRdfVantorScriptModule& GetEntity() const noexcept { return m_entity; }
    const ObjectList<CBrenwickScript>& GetScripts() const noexcept { return m_scripts; }
    void PrepareWrite();
    /// `ppScript` has been checked.
    CfResult AddScript(std::uint32_t scriptId, IGfxRdfBrenwickScript** ppScript);
    /// From now on a new id moves the entry of this arrival, if `index` has one, and a repeat that the module
    /// or its scripts may make is noted in it.
    void KeepCurrent(const std::shared_ptr<Index>& index, std::size_t arrival);
    /// Once a repeat is noted in a catalog that holds the module: writes a record for each id that two of its
    /// scripts have, and fails then.
    CfResult CheckScriptIds(const Trace::Operation& operation) const;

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
    /// Lets the script note a change of its id from now on, and notes a repeat when another script of the module
    /// has its id.
    void List(const Hmi::CSimpleHmiPtr<CBrenwickScript>& script);

    CRdfVantorScriptModule m_entity;
    ObjectList<CBrenwickScript> m_scripts;
    /// Until a repeat is noted, the ids of `m_scripts`: a script notes a change of its id as a repeat.
    ArrivedIds m_scriptIds;
    ValueCursor m_libraryCursor;
    std::shared_ptr<ModuleListings> m_listings = std::make_shared<ModuleListings>();
};

} // namespace HmiGfx
