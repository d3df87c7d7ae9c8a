#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

void SetModuleProperties(const Hmi::CSimpleHmiPtr<IHmiScriptModule>& hmiModule, CRdfVantorScriptModule& module)
{
    module.GlobalSection = ToRdf(Hmi::Get(hmiModule, &IHmiScriptModule::GetGlobalSection));
    module.Name = ToRdf(Hmi::Get(hmiModule, &IHmiScriptModule::GetName));
    for (const auto& library : Hmi::Items(Hmi::Get(hmiModule, &IHmiScriptModule::GetReferencedScriptLibraries)))
        module.ReferencedScriptLibraries.push_back(ToRdf(CCfSREF::SRefFromVariant(library.item)));
    Narrow(module.ScriptType, Hmi::GetOr(HmiScriptType::VbScript, hmiModule, &IHmiScriptModule::GetScriptType),
           "script type");
}

} // namespace

void CHmiScreenToRdf::ProcessScriptModules(const Ptr<IHmiScreen>& hmiScreen)
{
    const auto [result, modules] = Hmi::Ask(hmiScreen, &IHmiScreen::GetScriptModules);
    Essential(result);
    for (const auto& element : EssentialItems(modules))
        Essential(ProcessScriptModule(Hmi::Query<IHmiScriptModule>(element.item)));
}

CfResult CHmiScreenToRdf::ProcessScriptModule(const Ptr<IHmiScriptModule>& hmiScriptModule)
{
    CALLCHECK_REQUIRE(nullptr != hmiScriptModule, CF_R_INVALID_ARGUMENTS);
    CRdfVantorScriptModule module;
    module.ModuleId = Hmi::Get(hmiScriptModule, &IHmiScriptModule::GetModuleId);
    const Where here(Kind::ScriptModule, module.ModuleId);
    const auto [result, scripts] = Hmi::Ask(hmiScriptModule, &IHmiScriptModule::GetScripts);
    if (scripts) {
        SetModuleProperties(hmiScriptModule, module);
        for (const auto& element : EssentialItems(scripts))
            Essential(ProcessScript(module, Hmi::Query<IHmiScript>(element.item)));
    }
    m_screenCatalog.ScriptModules.AddScriptModule(std::move(module));
    return result;
}

CfResult CHmiScreenToRdf::ProcessScript(CRdfVantorScriptModule& module, const Ptr<IHmiScript>& hmiScript)
{
    CALLCHECK_REQUIRE(nullptr != hmiScript, CF_R_INVALID_ARGUMENTS);
    CRdfVantorScript& script = module.Scripts.emplace_back();
    script.ScriptId = Hmi::Get(hmiScript, &IHmiScript::GetScriptId);
    const Where here(Kind::Script, script.ScriptId);
    Narrow(script.ScriptType, Hmi::Get(hmiScript, &IHmiScript::GetScriptType), "script type");
    script.FunctionName = ToRdf(Hmi::Get(hmiScript, &IHmiScript::GetFunctionName));
    script.Code = ToRdf(Hmi::Get(hmiScript, &IHmiScript::GetCode));
    return CF_SUCCESS;
}

CRdfFwVantorID CHmiScreenToRdf::GetScriptId(const Ptr<IHmiScript>& hmiScript)
{
    tagCFREF id{0xFFFFFFFF, 0, 0, 0, 0, 0};
    if (hmiScript) {
        id.element = Hmi::Get(hmiScript, &IHmiScript::GetScriptId);
        if (const auto module = Hmi::Get(hmiScript, &IHmiScript::GetScriptModule))
            id.object = Hmi::Get(module, &IHmiScriptModule::GetModuleId);
    }
    return ToRdf(&id);
}
