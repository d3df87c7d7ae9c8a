#pragma once

#include "gfxvelisto/scripts.h"
#include "model/script/referencedobject.h"
#include "rdf/entity/scripts.h"
#include "support/objectlist.h"

#include <memory>

namespace HmiGfx {

/// What a script module shares with its scripts, defined with the module.
struct ModuleListings;
/// That a script of the module whose listings these are may now have the id of another.
void NoteScriptRepeat(ModuleListings& listings) noexcept;

class CBrenwickScript final : public CCfObject<IGfxRdfBrenwickScript2, IGfxRdfBrenwickScript> {
public:
    CBrenwickScript(CRdfVantorScript entity, bool normaliseExport);

    /// Its referenced objects are brought up to date only by `PrepareWrite`.
    const CRdfVantorScript& GetEntity() const noexcept { return m_entity; }
    void PrepareWrite();
    /// From now on a new id is noted as a possible repeat in the module whose listings these are.
    void JoinModule(const std::shared_ptr<ModuleListings>& listings);

    CfResult SetScriptId(std::uint32_t scriptId) noexcept override;
    CfResult SetFunctionName(CFSTR name) noexcept override;
    CfResult SetScriptType(std::uint8_t scriptType) noexcept override;
    CfResult SetCode(CFSTR code) noexcept override;
    CfResult GetScriptId(std::uint32_t* pId) noexcept override;
    CfResult GetFunctionName(CFSTR* pName) noexcept override;
    CfResult GetScriptType(std::uint8_t* pScriptType) noexcept override;
    CfResult GetCode(CFSTR* pCode) noexcept override;
    CfResult AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;
    CfResult GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;
    CfResult GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;

private:
    CRdfVantorScript m_entity;
    ObjectList<CBrenwickReferencedObject> m_referencedObjects;
    /// A script may stand in several modules, and outlive them.
    std::vector<std::weak_ptr<ModuleListings>> m_modules;
};

} // namespace HmiGfx
