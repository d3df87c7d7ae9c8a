#include "file/rdffwfilescriptmodule.h"
#include "root/rootobject.h"
#include "root/roots.h"

namespace HmiGfx {
namespace {

class CRDFScriptModuleFile final : public RootObject<CRdfFwFileScriptModule, IGfxRdfScriptModuleFile> {
public:
    CRDFScriptModuleFile() : RootObject("HmiGfx::CRDFScriptModuleFile") {}

    CfResult AddScriptModule(std::uint32_t moduleId, IGfxRdfBrenwickScriptModule** ppScriptModule) noexcept override
    try {
        return m_file.GetCatalog().AddScriptModule(moduleId, ppScriptModule);
    }
    CATCH_RETURN

    CfResult AddScript(std::uint32_t moduleId, std::uint32_t scriptId,
                       IGfxRdfBrenwickScript** ppScript) noexcept override
    try {
        return m_file.GetCatalog().AddScript(moduleId, scriptId, ppScript);
    }
    CATCH_RETURN

    CfResult GetFirstScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept override
    {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        *ppItem = nullptr;
        return HandOutOr(CF_R_FAILED, m_file.GetCatalog().GetModules().First(), ppItem);
    }

    CfResult GetNextScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept override
    {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        *ppItem = nullptr;
        return HandOutOr(CF_R_FAILED, m_file.GetCatalog().GetModules().Next(), ppItem);
    }

    CfResult Reserved12() noexcept override { return CF_R_NOT_IMPLEMENTED; }
};

} // namespace

Hmi::CSimpleHmiPtr<IGfxRdfScriptModuleFile> CreateScriptModuleFile()
{
    return Hmi::Make<CRDFScriptModuleFile>();
}

} // namespace HmiGfx
