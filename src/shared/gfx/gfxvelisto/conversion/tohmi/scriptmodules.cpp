/*
 * Creates the script modules of the catalog in the host, with their scripts, and finds a script
 * again by its id. GetScriptModules builds one host module per source module and notes in
 * m_scriptModulesTaken whether all of them came out. FindScript reads that flag to decide how a
 * script that is not found is to be taken, so the modules have to be built before scripts are
 * looked up. ReportScriptModulesLeftOut is for a host without script support: it creates nothing
 * and just records the ids.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "gfxvelisto/arrays.h"
#include "support/values.h"

#include <string>

using namespace HmiGfx;

namespace {

Hmi::CSimpleHmiPtr<ICfArrayVariant> GetReferencedScriptLibraries(const CRdfVantorScriptModule& source)
{
    std::vector<CCfVariant> libraries;
    for (const CRdfFwSRef& reference : CRdfVantorScriptModule::ReferencedScriptLibrariesEnumerator(source)) {
        CCfSREF library = ToCf(reference);
        // An empty reference becomes an empty variant instead of being dropped, so the array keeps
        // the length and the positions of the source. Three references with an empty one in the
        // middle give three entries.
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
    // The code needs the second interface to write name and code. Without it the script has
    // already been added to the module by its id, and stays there without either.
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
    // Also covers the failed creation above, where `created` has stayed null.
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

// A module that cannot be created is left out of the array, and the others move up. The position
// in the array is thus no index into the modules of the catalog.
Hmi::CSimpleHmiPtr<ICfArrayIUnknown> CRdfScreenToHmi::GetScriptModules(const Catalog& catalog)
{
    const auto& sources = catalog.ScriptModules.GetModules();
    std::vector<Ptr<ICfUnknown>> modules;
    for (const auto& source : sources) {
        if (Ptr<ICfUnknown> module = CreateScriptModule(*source))
            modules.push_back(std::move(module));
    }
    // Has to be read before the vector is moved away in the next line. A catalog without modules
    // counts as taken, as 0 equals 0.
    m_scriptModulesTaken = modules.size() == sources.size();
    return Hmi::Make<CfInternal::CCfArrayInterfaceImpl<ICfArrayIUnknown>>(std::move(modules));
}

void CRdfScreenToHmi::ReportScriptModulesLeftOut(const Catalog& catalog)
{
    std::string ids;
    // The modules 4 and 9 give the text "4, 9"; without modules the text stays empty and nothing
    // is recorded.
    for (const auto& source : catalog.ScriptModules.GetModules())
        ids += (ids.empty() ? "" : ", ") + std::to_string(source->GetEntity().ModuleId);
    if (!ids.empty())
        Trace::Write(Trace::kFailure, "The host has no script support, and the read leaves out the script modules %1",
                     ids.c_str());
}

// Searches in two steps: the whole reference finds the module, then the script id alone finds the
// script in it. An empty reference is looked up as script 0 of module 0.
Hmi::CSimpleHmiPtr<IHmiScript> CRdfScreenToHmi::FindScript(Screen& screen, const CRdfFwVantorID& id) const
{
    const CCfREF ref = ToCf(id);
    const std::uint32_t scriptId = ref ? ref->element : 0;
    const std::uint32_t moduleId = ref ? ref->object : 0;
    const auto leftOut = [&] {
        return std::array{Place{.kind = Place::Kind::Script, .number = scriptId},
                          Place{.kind = Place::Kind::ScriptModule, .number = moduleId}};
    };
    // The policy for a missing result is a template argument of Hmi::Find and must be known at
    // compile time, so the lambda is a template and the choice below calls one of two instances.
    const auto find = [&]<Hmi::None none>() -> Ptr<IHmiScript> {
        const auto found = Hmi::Find<&IHmiScreen2::GetScriptModule, none>(leftOut, &screen, ref.Get());
        return found ? Hmi::Find<&IHmiScriptModule::GetScript, none>(leftOut, found, scriptId) : nullptr;
    };
    // A module that the host was not given is none of its own, which the record of the modules says; and script 0 of
    // module 0 is what a write makes of no script.
    if (!m_scriptModulesTaken || (scriptId == 0 && moduleId == 0))
        return find.template operator()<Hmi::IsNotExisting>();
    return find.template operator()<Hmi::Loses>();
}
