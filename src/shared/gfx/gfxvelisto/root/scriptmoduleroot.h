/*
 * Answers the script module calls of a root by forwarding them to the script modules of m_file. It
 * is the whole of a script module file and also the base of ScreenItemHoster, so a change here
 * reaches screens and faceplate types too. The adding methods are final, whereas the module walk
 * may be overridden.
 */
#pragma once

#include "gfxvelisto/scripts.h"
#include "root/rootobject.h"
#include "support/objectlist.h"

namespace HmiGfx {

/// The operations of `IGfxRdfScriptModuleFile`, over the script modules of the `File`.
template <class File, class Interface>
class ScriptModuleRoot : public RootObject<File, Interface> {
public:
    CfResult AddScriptModule(std::uint32_t moduleId, IGfxRdfBrenwickScriptModule** ppScriptModule) noexcept final
    try {
        return m_file.GetScriptModules().AddScriptModule(moduleId, ppScriptModule);
    }
    CATCH_RETURN

    CfResult AddScript(std::uint32_t moduleId, std::uint32_t scriptId, IGfxRdfBrenwickScript** ppScript) noexcept final
    try {
        return m_file.GetScriptModules().AddScript(moduleId, scriptId, ppScript);
    }
    CATCH_RETURN

    CfResult GetFirstScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // The module collection keeps the position of the walk, so a new GetFirstScriptModule also
        // restarts a walk that another caller of this object has under way.
        return HandOutOrNull(CF_R_FAILED, m_file.GetScriptModules().GetModules().First(), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return HandOutOrNull(CF_R_FAILED, m_file.GetScriptModules().GetModules().Next(), ppItem);
    }
    CATCH_RETURN

    CfResult Reserved12() noexcept final { return CF_R_NOT_IMPLEMENTED; }

protected:
    using RootObject<File, Interface>::RootObject;
    using RootObject<File, Interface>::TraceClassName;
    using RootObject<File, Interface>::m_file;
};

} // namespace HmiGfx
