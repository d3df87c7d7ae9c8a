#include "host/scripts.h"

namespace host {

ScriptModule* Script::Module() const noexcept
{
    const std::shared_ptr<ScriptModule*> module = m_module.lock();
    return module ? *module : nullptr;
}

CfResult Script::GetScriptType(std::uint32_t* pType) noexcept
{
    return Get(Module() != nullptr ? Module()->scriptType : 0, pType);
}

CfResult Script::GetScriptModule(IHmiScriptModule** ppModule) noexcept
{
    return Get(Module(), ppModule);
}

Script& ScriptModule::AddScript(std::uint32_t scriptId, std::wstring functionName, std::wstring code)
{
    Script& script = Insert(scripts, scriptId, Hmi::Make<Script>(m_self, scriptId));
    script.functionName = std::move(functionName);
    script.code = std::move(code);
    return script;
}

CfResult ScriptModule::GetReferencedScriptLibraries(IHmiVariantCollection** ppLibraries) noexcept
{
    return Run([&] { Give(Hmi::Make<VariantCollection>("ReferencedScriptLibraries", libraries), ppLibraries); });
}

CfResult ScriptModule::GetScript(std::uint32_t scriptId, IHmiScript** ppScript) noexcept
{
    return Run([&] { return GiveFound(Find(scripts, scriptId), ppScript); });
}

CfResult ScriptModule::AddScript(IHmiScript** ppScript, std::uint32_t scriptId) noexcept
{
    return Run([&] { Give(&AddScript(scriptId, {}, {}), ppScript); });
}

} // namespace host
