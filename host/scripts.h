#pragma once

#include "host/object.h"

#include <memory>

namespace host {

class ScriptModule;

class Script final : public Object<IHmiScript2, IHmiScript> {
public:
    Script(std::weak_ptr<ScriptModule*> module, std::uint32_t scriptId) noexcept
        : Object("Script"), id(scriptId), m_module(std::move(module))
    {
    }

    /// Null once the module is gone: a script does not keep it alive.
    ScriptModule* Module() const noexcept;

    const std::uint32_t id;
    std::wstring functionName;
    std::wstring code;
    std::uint32_t usage = 0;

    CfResult GetFunctionName(CFSTR* pName) noexcept override { return Get(functionName, pName); }
    CfResult GetScriptId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetCode(CFSTR* pCode) noexcept override { return Get(code, pCode); }
    /// That of its module.
    CfResult GetScriptType(std::uint32_t* pType) noexcept override;
    CfResult GetScriptModule(IHmiScriptModule** ppModule) noexcept override;
    CfResult SetFunctionName(CFSTR text) noexcept override { return Put(functionName, text); }
    CfResult SetCode(CFSTR text) noexcept override { return Put(code, text); }
    CfResult SetScriptUsage(std::uint32_t number) noexcept override { return Put(usage, number); }

private:
    const std::weak_ptr<ScriptModule*> m_module;
};

class ScriptModule final : public Object<IHmiScriptModule2, IHmiScriptModule> {
public:
    ScriptModule() : Object("ScriptModule") {}

    Script& AddScript(std::uint32_t scriptId, std::wstring functionName, std::wstring code);

    std::uint32_t id = 0;
    std::wstring name;
    std::uint32_t scriptType = HmiScriptType::JavaScript;
    std::wstring globalSection;
    std::vector<CCfVariant> libraries;
    Table<Script> scripts;

    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult GetGlobalSection(CFSTR* pText) noexcept override { return Get(globalSection, pText); }
    CfResult GetModuleId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetScriptType(std::uint32_t* pType) noexcept override { return Get(scriptType, pType); }
    CfResult GetReferencedScriptLibraries(IHmiVariantCollection** ppLibraries) noexcept override;
    CfResult GetScripts(IHmiCollection** ppScripts) noexcept override { return GetAll(scripts, ppScripts); }
    CfResult GetScript(std::uint32_t scriptId, IHmiScript** ppScript) noexcept override;
    CfResult AddScript(IHmiScript** ppScript, std::uint32_t scriptId) noexcept override;
    CfResult SetName(CFSTR text) noexcept override { return Put(name, text); }
    CfResult SetGlobalSection(CFSTR text) noexcept override { return Put(globalSection, text); }
    CfResult SetModuleId(std::uint32_t moduleId) noexcept override { return Put(id, moduleId); }
    CfResult SetScriptType(std::uint8_t type) noexcept override { return Put(scriptType, type); }
    CfResult SetReferencedScriptLibraries(ICfArrayVariant* pArray) noexcept override { return Put(libraries, pArray); }

private:
    const std::shared_ptr<ScriptModule*> m_self = std::make_shared<ScriptModule*>(this);
};

} // namespace host
