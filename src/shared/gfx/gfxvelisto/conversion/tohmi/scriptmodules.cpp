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
    const Where here(Place::Kind::Script, source.ScriptId);
    Hmi::CSimpleHmiPtr<IHmiScript> added;
    Hmi::Call<&IHmiScriptModule2::AddScript>(&module, added.Put(), source.ScriptId);
    const auto script = Hmi::Expect<IHmiScript2>(added);
    if (!script)
        return Trace::Write(Trace::kHandled, "Could not create script!");
    Hmi::Call<&IHmiScript2::SetFunctionName>(script, ToCf(source.FunctionName).GetString());
    Hmi::Call<&IHmiScript2::SetCode>(script, ToCf(source.Code).GetString());
}

/// Null when the host makes no module that can be written.
Hmi::CSimpleHmiPtr<ICfUnknown> CreateScriptModule(const CBrenwickScriptModule& sourceModule)
{
    const CRdfVantorScriptModule& source = sourceModule.GetEntity();
    const Where here(Place::Kind::ScriptModule, source.ModuleId);
    Hmi::CSimpleHmiPtr<IHmiScriptModule> created;
    if (Failed(Hmi::CreateInstance(CLSID_HmiScriptModule, created)))
        Trace::Write(Trace::kFailure, "Cannot create CLSID_HmiScriptModule");
    const auto module = Hmi::Expect<IHmiScriptModule2>(created);
    if (!module)
        return nullptr;
    Hmi::Call<&IHmiScriptModule2::SetScriptType>(module, source.ScriptType);
    Hmi::Call<&IHmiScriptModule2::SetGlobalSection>(module, ToCf(source.GlobalSection).GetString());
    Hmi::Call<&IHmiScriptModule2::SetModuleId>(module, source.ModuleId);
    Hmi::Call<&IHmiScriptModule2::SetName>(module, ToCf(source.Name).GetString());
    Hmi::Call<&IHmiScriptModule2::SetReferencedScriptLibraries>(module, GetReferencedScriptLibraries(source).Get());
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
    const auto module = Hmi::Get<&IHmiScreen2::GetScriptModule>(&screen, ref.Get());
    return module ? Hmi::Get<&IHmiScriptModule::GetScript>(module, ref ? ref->element : 0) : nullptr;
}
