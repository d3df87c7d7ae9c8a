/*
 * Keeps script modules in a list and, beside it, an index sorted by module id and arrival. Both
 * ways of adding a module end in AddScriptModuleToList, which keeps the two in step; AddScript
 * uses the index to find the module for a new script. Repeated ids are accepted when they arrive
 * and merely noted, so that CheckIds can report them later.
 */
#include "model/script/scriptmodulescatalog.h"

#include "support/trace.h"

namespace HmiGfx {

void CTarv20ScriptModulesCatalog::PrepareWrite()
{
    for (const auto& module : m_modules)
        module->PrepareWrite();
}

void CTarv20ScriptModulesCatalog::AddScriptModule(CRdfVantorScriptModule entity)
{
    AddScriptModuleToList(Hmi::Make<CBrenwickScriptModule>(std::move(entity), m_normaliseExport));
}

CfResult CTarv20ScriptModulesCatalog::AddScriptModule(std::uint32_t moduleId,
                                                      IGfxRdfBrenwickScriptModule** ppScriptModule)
{
    REQUIRE(nullptr != ppScriptModule, CF_R_INVALID_ARGUMENTS);
    const auto create = [this, moduleId] {
        CRdfVantorScriptModule entity;
        entity.ModuleId = moduleId;
        return Hmi::Make<CBrenwickScriptModule>(std::move(entity), m_normaliseExport);
    };
    return AddChild<CBrenwickScriptModule>(ppScriptModule, create,
                                           [this](const auto& module) { AddScriptModuleToList(module); });
}

CfResult CTarv20ScriptModulesCatalog::AddScript(std::uint32_t moduleId, std::uint32_t scriptId,
                                                IGfxRdfBrenwickScript** ppScript)
{
    // Arrival 0 is the lowest possible, so this finds the first entry with the id or, failing
    // that, the next higher id. With {4,0}, {7,1} and {7,3}, a search for 7 gives {7,1}; a search
    // for 5 gives it too, which is why the id is compared again.
    const auto found = m_index->modules.lower_bound({moduleId, 0});
    // A null ppScript has to stop here, since the module's AddScript reads through it unchecked.
    if (ppScript == nullptr || found == m_index->modules.end() || found->first.first != moduleId)
        return CF_R_FAILED;
    return found->second->AddScript(scriptId, ppScript);
}

void CTarv20ScriptModulesCatalog::AddScriptModuleToList(const Hmi::CSimpleHmiPtr<CBrenwickScriptModule>& module)
{
    // The entry joins the index last, when nothing can fail any more; no arrival is given out twice.
    const std::size_t arrival = m_arrivals++;
    const std::uint32_t moduleId = module->GetEntity().ModuleId;
    // Built in a map of its own, so that the allocation is done before anything shared changes.
    // The pointer in it is not counted; the reference in m_modules has to keep the module alive.
    decltype(Index::modules) entry{{{moduleId, arrival}, module.Get()}};
    // Looked up while the new entry is still outside the index, as it would otherwise find itself.
    const auto same = m_index->modules.lower_bound({moduleId, 0});
    if (same != m_index->modules.end() && same->first.first == moduleId)
        m_index->repeats.Note();
    module->JoinCatalog(m_index, arrival);
    m_modules.Add(module);
    // Moves the finished node over without allocating; the unused arrival makes its key unique, so
    // it is never left behind.
    m_index->modules.merge(entry);
}

CfResult CTarv20ScriptModulesCatalog::CheckIds(const Trace::Operation& operation) const
{
    if (!m_index->repeats.MayRepeat())
        return CF_SUCCESS;
    CfResult result = m_index->repeats.Check(operation, "%1: Two script modules have the id %2", m_modules.Entities(),
                                             &CRdfVantorScriptModule::ModuleId);
    // Goes on after a failure, so that one check records the repeats of all modules.
    for (const auto& module : m_modules)
        if (Failed(module->CheckScriptIds(operation)))
            result = CF_R_FAILED;
    return result;
}

} // namespace HmiGfx
