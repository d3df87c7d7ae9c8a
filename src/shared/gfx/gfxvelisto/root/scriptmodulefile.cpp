/*
 * Implements the script module root, which needs nothing beyond ScriptModuleRoot over a
 * CRdfFwFileScriptModule; CreateScriptModuleFile hands it out behind its interface.
 */
#include "file/rdffwfilescriptmodule.h"
#include "root/roots.h"
#include "root/scriptmoduleroot.h"

namespace HmiGfx {
namespace {

class CRDFScriptModuleFile final : public ScriptModuleRoot<CRdfFwFileScriptModule, IGfxRdfScriptModuleFile> {
public:
    CRDFScriptModuleFile() : ScriptModuleRoot("HmiGfx::CRDFScriptModuleFile") {}
};

} // namespace

Hmi::CSimpleHmiPtr<IGfxRdfScriptModuleFile> CreateScriptModuleFile()
{
    return Hmi::Make<CRDFScriptModuleFile>();
}

} // namespace HmiGfx
