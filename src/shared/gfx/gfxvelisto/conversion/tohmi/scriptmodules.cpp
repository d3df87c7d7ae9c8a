#include "conversion/tohmi/rdfscreentohmi.h"
#include "gfxvelisto/arrays.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

Hmi::CSimpleHmiPtr<ICfArrayVariant> GetReferencedScriptLibraries(const CRdfVantorScriptModule& source)
{
    std::vector<CCfVariant> libraries;
    for (const CRdfFwSRef& reference : CRdfVantorScriptModule::ReferencedScriptLibrariesEnumerator(source)) {
        CCfSREF library = ToCf(reference);
        libraries.push_back(library ? CCfVariant(std::move(library)) : CCfVariant());
    }
    return Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(std::move(libraries));
}

/// The catalog has made the script export its function.
void AddScript(const CRdfVantorScript& source, IHmiScriptModule2& module)
{
    Hmi::CSimpleHmiPtr<IHmiScript> added;
    Ignore(module.AddScript(added.Put(), source.ScriptId));
    const auto script = Hmi::Query<IHmiScript2>(added);
    if (!script)
        return Trace::Write(Trace::kHandled, "Could not create script!");
    Ignore(script->SetFunctionName(ToCf(source.FunctionName).GetString()));
    Ignore(script->SetCode(ToCf(source.Code).GetString()));
}

/// Null when the host makes no module that can be written.
Hmi::CSimpleHmiPtr<ICfUnknown> CreateScriptModule(const CBrenwickScriptModule& sourceModule)
{
    const CRdfVantorScriptModule& source = sourceModule.GetEntity();
    Hmi::CSimpleHmiPtr<IHmiScriptModule> created;
    Ignore(Hmi::CreateInstance(CLSID_HmiScriptModule, created));
    const auto module = Hmi::Query<IHmiScriptModule2>(created);
    if (!module)
        return nullptr;
    Ignore(module->SetScriptType(source.ScriptType));
    Ignore(module->SetGlobalSection(ToCf(source.GlobalSection).GetString()));
    Ignore(module->SetModuleId(source.ModuleId));
    Ignore(module->SetName(ToCf(source.Name).GetString()));
    Ignore(module->SetReferencedScriptLibraries(GetReferencedScriptLibraries(source).Get()));
    for (const CRdfVantorScript* script : sourceModule.GetScripts().Entities())
        AddScript(*script, *module);
    return Hmi::Query<ICfUnknown>(created);
}

} // namespace

Hmi::CSimpleHmiPtr<ICfArrayIUnknown> CRdfScreenToHmi::GetScriptModules(const Catalog& catalog)
{
    std::vector<Ptr<ICfUnknown>> modules;
    for (const auto& source : catalog.ScriptModules.GetModules()) {
        if (Ptr<ICfUnknown> module = CreateScriptModule(*source))
            modules.push_back(std::move(module));
    }
    return Hmi::Make<CfInternal::CCfArrayInterfaceImpl<ICfArrayIUnknown>>(std::move(modules));
}

Hmi::CSimpleHmiPtr<IHmiScript> CRdfScreenToHmi::FindScript(Screen& screen, const CRdfFwVantorID& id)
{
    const CCfREF ref = ToCf(id);
    const auto module = Hmi::Get(&screen, &IHmiScreen2::GetScriptModule, ref.Get());
    return module ? Hmi::Get(module, &IHmiScriptModule::GetScript, ref ? ref->element : 0) : nullptr;
}
