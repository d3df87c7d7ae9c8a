#pragma once

#include "model/script/scriptmodule.h"

namespace HmiGfx {

/// The script modules of a screen or of a script module file.
class CTarv20ScriptModulesCatalog {
public:
    /// `normaliseExport` applies to the modules that arrive as entities.
    explicit CTarv20ScriptModulesCatalog(bool normaliseExport) : m_normaliseExport(normaliseExport) {}
    CTarv20ScriptModulesCatalog(const CTarv20ScriptModulesCatalog&) = delete;
    CTarv20ScriptModulesCatalog& operator=(const CTarv20ScriptModulesCatalog&) = delete;

    bool IsEmpty() const noexcept { return m_modules.empty(); }
    ObjectList<CBrenwickScriptModule>& GetModules() noexcept { return m_modules; }
    const ObjectList<CBrenwickScriptModule>& GetModules() const noexcept { return m_modules; }
    /// Brings the modules' entities up to date.
    void PrepareWrite();

    void AddScriptModule(CRdfVantorScriptModule entity);
    CfResult AddScriptModule(std::uint32_t moduleId, IGfxRdfBrenwickScriptModule** ppScriptModule);
    CfResult AddScript(std::uint32_t moduleId, std::uint32_t scriptId, IGfxRdfBrenwickScript** ppScript);

    /// Fails, with a record under `operation` for each id, when two modules, or two scripts of one module, have
    /// it. Until a read, an add or an edit may have made such a repeat, this costs one test.
    CfResult CheckIds(const Trace::Operation& operation) const;

private:
    using Index = CBrenwickScriptModule::Index;

    void AddScriptModuleToList(const Hmi::CSimpleHmiPtr<CBrenwickScriptModule>& module);

    bool m_normaliseExport;
    ObjectList<CBrenwickScriptModule> m_modules;
    std::shared_ptr<Index> m_index = std::make_shared<Index>();
    std::size_t m_arrivals = 0;
};

} // namespace HmiGfx
