/*
 * Collects the script modules of a screen, with their scripts, into m_screenCatalog.ScriptModules,
 * and forms the id by which a script is referred to. ProcessScriptModule builds a module locally,
 * ProcessScript appends to it, and the catalog receives it once complete.
 */
#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

void SetModuleProperties(const Hmi::CSimpleHmiPtr<IHmiScriptModule>& hmiModule, CRdfVantorScriptModule& module)
{
    module.GlobalSection = ToRdf(Hmi::Get<&IHmiScriptModule::GetGlobalSection>(hmiModule));
    module.Name = ToRdf(Hmi::Get<&IHmiScriptModule::GetName>(hmiModule));
    for (const auto& library : Hmi::Items(Hmi::Get<&IHmiScriptModule::GetReferencedScriptLibraries>(hmiModule)))
        module.ReferencedScriptLibraries.push_back(ToRdf(CCfSREF::SRefFromVariant(library.item)));
    // If the host gives no script type, the module counts as VbScript.
    Narrow(module.ScriptType, Hmi::GetOr<&IHmiScriptModule::GetScriptType>(HmiScriptType::VbScript, hmiModule),
           "script type");
}

} // namespace

void CHmiScreenToRdf::ProcessScriptModules(const Ptr<IHmiScreen>& hmiScreen)
{
    const auto [result, modules] = Hmi::Ask<&IHmiScreen::GetScriptModules, Hmi::Required>(hmiScreen);
    Essential(result);
    for (const auto& element : EssentialItems(modules))
        Essential(ProcessScriptModule(Hmi::Demand<IHmiScriptModule>(element.item)));
}

CfResult CHmiScreenToRdf::ProcessScriptModule(const Ptr<IHmiScriptModule>& hmiScriptModule)
{
    CALLCHECK_REQUIRE(nullptr != hmiScriptModule, CF_R_INVALID_ARGUMENTS);
    CRdfVantorScriptModule module;
    module.ModuleId = Hmi::Get<&IHmiScriptModule::GetModuleId, Hmi::Required>(hmiScriptModule);
    const Where here(Kind::ScriptModule, module.ModuleId);
    const auto [result, scripts] = Hmi::Ask<&IHmiScriptModule::GetScripts, Hmi::Required>(hmiScriptModule);
    // Without a list of scripts the module is still added below, but with nothing except its id,
    // and the caller gets the result of the query.
    if (scripts) {
        SetModuleProperties(hmiScriptModule, module);
        for (const auto& element : EssentialItems(scripts))
            Essential(ProcessScript(module, Hmi::Demand<IHmiScript>(element.item)));
    }
    // Must follow the loop, as the module is moved away here.
    m_screenCatalog.ScriptModules.AddScriptModule(std::move(module));
    return result;
}

CfResult CHmiScreenToRdf::ProcessScript(CRdfVantorScriptModule& module, const Ptr<IHmiScript>& hmiScript)
{
    CALLCHECK_REQUIRE(nullptr != hmiScript, CF_R_INVALID_ARGUMENTS);
    // Appended before anything is read, so a script whose name or code cannot be had keeps its
    // entry.
    CRdfVantorScript& script = module.Scripts.emplace_back();
    script.ScriptId = Hmi::Get<&IHmiScript::GetScriptId, Hmi::Required>(hmiScript);
    const Where here(Kind::Script, script.ScriptId);
    Narrow(script.ScriptType, Hmi::Get<&IHmiScript::GetScriptType>(hmiScript), "script type");
    script.FunctionName = ToRdf(Hmi::Get<&IHmiScript::GetFunctionName>(hmiScript));
    script.Code = ToRdf(Hmi::Get<&IHmiScript::GetCode>(hmiScript));
    return CF_SUCCESS;
}

CRdfFwVantorID CHmiScreenToRdf::GetScriptId(const Ptr<IHmiScript>& hmiScript)
{
    // These values go out unchanged for a null script. Otherwise script 5 of module 2 gets element
    // 5 and object 2; if the script names no module, `object` keeps its initial value.
    tagCFREF id{0xFFFFFFFF, 0, 0, 0, 0, 0};
    if (hmiScript) {
        id.element = Hmi::Get<&IHmiScript::GetScriptId, Hmi::Required>(hmiScript);
        if (const auto module = Hmi::Get<&IHmiScript::GetScriptModule>(hmiScript))
            id.object = Hmi::Get<&IHmiScriptModule::GetModuleId, Hmi::Required>(module);
    }
    return ToRdf(&id);
}
