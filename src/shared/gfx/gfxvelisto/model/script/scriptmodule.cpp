/*
 * Manages the scripts of one module and keeps the catalogs that hold it informed about ids.
 * Scripts share the module's listings and raise a flag there when an id may repeat; the flag is
 * passed on to the index of each catalog that still exists. A change of the module's own id moves
 * its entry in those indexes at once. The flags only say that a repeat is possible, and
 * CheckScriptIds does the full comparison when asked. PrepareWrite brings the scripts' edits into
 * the module's entity.
 */
#include "model/script/scriptmodule.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {
namespace {

std::uint32_t ScriptIdOf(const CRdfVantorScript& script) noexcept
{
    return script.ScriptId;
}

} // namespace

void NoteScriptRepeat(ModuleListings& listings) noexcept
{
    // Set even when no catalog holds the module yet; KeepCurrent passes it on to a catalog that
    // comes later.
    listings.scriptsMayRepeat = true;
    for (const ModuleListings::Listing& listing : listings.catalogs)
        if (const auto index = listing.index.lock())
            index->repeats.Note();
}

CBrenwickScriptModule::CBrenwickScriptModule(CRdfVantorScriptModule entity, bool normaliseExport)
    : m_entity(std::move(entity))
{
    m_scripts.AddCopiesOf(CRdfVantorScriptModule::ScriptsEnumerator(m_entity), normaliseExport);
    for (const auto& script : m_scripts) {
        script->KeepCurrent(m_listings);
        // The scripts are in m_scripts already, so the step that goes with an arrival is empty
        // here, whereas List adds the script in it.
        m_scriptIds.Arrive(script->GetEntity().ScriptId, [] {});
    }
    m_listings->scriptsMayRepeat = m_scriptIds.Repeats().MayRepeat();
}

void CBrenwickScriptModule::PrepareWrite()
{
    // Has to come before the copy below, or the module would receive script entities with outdated
    // referenced objects.
    for (const auto& script : m_scripts)
        script->PrepareWrite();
    m_scripts.CopyEntitiesTo(m_entity.Scripts);
}

CfResult CBrenwickScriptModule::AddScript(std::uint32_t scriptId, IGfxRdfBrenwickScript** ppScript)
{
    const auto create = [scriptId] {
        CRdfVantorScript entity;
        entity.ScriptId = scriptId;
        return Hmi::Make<CBrenwickScript>(std::move(entity), false);
    };
    // Saved before AddChild is given ppScript, because the last step needs the pointer as the
    // caller passed it in.
    IGfxRdfBrenwickScript* const handedIn = *ppScript;
    RETURN_IF_FAILED(AddChild<CBrenwickScript>(ppScript, create, [this](const auto& script) { List(script); }));
    // Callers count on a reference of their own for this script too.
    return HandOutOr(CF_SUCCESS, Hmi::CSimpleHmiPtr(handedIn), ppScript);
}

void CBrenwickScriptModule::List(const Hmi::CSimpleHmiPtr<CBrenwickScript>& script)
{
    // Comes before the script is added, so no script stands in the list whose id changes would go
    // unnoticed.
    script->KeepCurrent(m_listings);
    // A false result means that the id was there before: with scripts 1 and 2 present, another
    // script 2 leads to a note, and a script 3 does not.
    if (!m_scriptIds.Arrive(script->GetEntity().ScriptId, [&] { m_scripts.Add(script); }))
        NoteScriptRepeat(*m_listings);
}

void CBrenwickScriptModule::KeepCurrent(const std::shared_ptr<Index>& index, std::size_t arrival)
{
    m_listings->catalogs.push_back({index, arrival});
    // Two scripts with one id may have come before this catalog did, when there was no index to
    // tell, so the module's flag is handed over now.
    index->repeats.Note(m_listings->scriptsMayRepeat);
}

CfResult CBrenwickScriptModule::CheckScriptIds(const Trace::Operation& operation) const
{
    // Another module may have caused the note in the catalog; this test spares modules without a
    // possible repeat the collecting of ids.
    if (!m_listings->scriptsMayRepeat)
        return CF_SUCCESS;
    return RepeatNote::FailOnRepeats(operation, "%1: Two scripts of the script module %3 have the id %2",
                                     IdsOf(m_scripts, ScriptIdOf), m_entity.ModuleId);
}

CfResult CBrenwickScriptModule::SetScriptType(std::uint8_t scriptType) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScriptType, scriptType);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::SetModuleId(std::uint32_t moduleId) noexcept
try {
    using Node = decltype(Index::modules)::node_type;
    // Runs before m_entity changes, because the old id is half of the key under which the entry is
    // found.
    for (const ModuleListings::Listing& listing : m_listings->catalogs) {
        const auto index = listing.index.lock();
        // A catalog that is gone, or an index without an entry for this arrival, yields an empty
        // node and is passed over.
        if (auto entry = index ? index->modules.extract({m_entity.ModuleId, listing.arrival}) : Node()) {
            // The key of an extracted node may be changed, and putting the node back needs no
            // allocation, so the entry cannot get lost halfway.
            entry.key().first = moduleId;
            const auto placed = index->modules.insert(std::move(entry)).position;
            const auto next = std::next(placed);
            // Keys are sorted by id and then arrival, so equal ids are neighbours and two looks
            // are enough. With {3,0} and {5,1}, changing 5 to 3 gives {3,1}, whose predecessor
            // {3,0} has the same id. The tests against begin and end keep prev and next within the
            // map.
            index->repeats.Note((placed != index->modules.begin() && std::prev(placed)->first.first == moduleId) ||
                                (next != index->modules.end() && next->first.first == moduleId));
        }
    }
    return Assign(THIS_OPERATION, m_entity.ModuleId, moduleId);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::SetName(CFSTR name) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Name, name);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::SetGlobalSection(CFSTR globalSection) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.GlobalSection, globalSection);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetScriptType(std::uint32_t* pScriptType) noexcept
try {
    REQUIRE(nullptr != pScriptType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptType, pScriptType);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetModuleId(std::uint32_t* pModuleID) noexcept
try {
    REQUIRE(nullptr != pModuleID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ModuleId, pModuleID);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetName(CFSTR* pModuleName) noexcept
try {
    REQUIRE(nullptr != pModuleName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name, pModuleName);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetGlobalSection(CFSTR* pGlobalSection) noexcept
try {
    REQUIRE(nullptr != pGlobalSection, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.GlobalSection, pGlobalSection);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetFirstScript(IGfxRdfBrenwickScript** ppScript) noexcept
try {
    REQUIRE(nullptr != ppScript, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_SUCCESS, m_scripts.First(), ppScript);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetNextScript(IGfxRdfBrenwickScript** ppScript) noexcept
try {
    REQUIRE(nullptr != ppScript, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_SUCCESS, m_scripts.Next(), ppScript);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetFirstReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept
try {
    REQUIRE(nullptr != pScriptLibraryId, CF_R_INVALID_ARGUMENTS);
    // The enumerator is built anew for each call, so the position between calls is kept in
    // m_libraryCursor.
    return m_libraryCursor.First(CRdfVantorScriptModule::ReferencedScriptLibrariesEnumerator(m_entity),
                                 pScriptLibraryId);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::GetNextReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept
try {
    REQUIRE(nullptr != pScriptLibraryId, CF_R_INVALID_ARGUMENTS);
    return m_libraryCursor.Next(CRdfVantorScriptModule::ReferencedScriptLibrariesEnumerator(m_entity),
                                pScriptLibraryId);
}
CATCH_RETURN

CfResult CBrenwickScriptModule::AddReferencedScriptLibrary(const tagCFSREF* pScriptLibraryId) noexcept
try {
    // Filled as a local first, so a failed assignment leaves the list of libraries as it was.
    CRdfFwSRef library;
    RETURN_IF_FAILED(Assign(THIS_OPERATION, library, pScriptLibraryId));
    m_entity.ReferencedScriptLibraries.push_back(std::move(library));
    return CF_SUCCESS;
}
CATCH_RETURN

} // namespace HmiGfx
