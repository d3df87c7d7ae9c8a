#pragma once

#include "cordane/arrayinterfaces.h"
#include "hmi/collections.h"

namespace HmiGfx {

/// Answers `IHmiScriptSupport`.
inline constexpr CfUUID CLSID_HmiScriptSupport = CfUUIDFromString("{F622AA00-8354-4B95-8DF9-1CD658AF173B}");
/// An empty module; answers `IHmiScriptModule` and `IHmiScriptModule2`.
inline constexpr CfUUID CLSID_HmiScriptModule = CfUUIDFromString("{0FD6D18F-AA0B-42D7-8383-68445237FDAA}");

namespace HmiScriptType {
inline constexpr std::uint8_t JavaScript = 1;
inline constexpr std::uint8_t VbScript = 2;
} // namespace HmiScriptType

namespace HmiScriptUsage {
inline constexpr std::uint32_t EventHandler = 2;
} // namespace HmiScriptUsage

struct IHmiScriptModule;

/// A host that can make this object runs scripts.
struct IHmiScriptSupport : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{B323ECBD-D938-4FD1-A13C-97DD9FB98634}");

protected:
    ~IHmiScriptSupport() = default;
};

struct IHmiScript : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{82F87106-D88A-49F5-B0B6-4D8DAD719868}");

    virtual CfResult GetFunctionName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetScriptId(std::uint32_t* pScriptId) noexcept = 0;
    virtual CfResult GetCode(CFSTR* pCode) noexcept = 0;
    virtual CfResult GetScriptType(std::uint32_t* pScriptType) noexcept = 0;
    /// Null for a script outside any module.
    virtual CfResult GetScriptModule(IHmiScriptModule** ppModule) noexcept = 0;

protected:
    ~IHmiScript() = default;
};

struct IHmiScript2 : IHmiScript {
    static constexpr CfUUID IID = CfUUIDFromString("{6DF6AD1A-EA19-44B9-A9E6-83BCE0ACB8D8}");

    virtual CfResult SetFunctionName(CFSTR name) noexcept = 0;
    virtual CfResult SetCode(CFSTR code) noexcept = 0;
    virtual CfResult SetScriptUsage(std::uint32_t usage) noexcept = 0;

protected:
    ~IHmiScript2() = default;
};

struct IHmiScriptModule : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{B2AAB78B-8CF2-41AC-8943-040EDCFE8ECB}");

    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetGlobalSection(CFSTR* pGlobalSection) noexcept = 0;
    virtual CfResult GetModuleId(std::uint32_t* pModuleId) noexcept = 0;
    virtual CfResult GetScriptType(std::uint32_t* pScriptType) noexcept = 0;
    /// Of SREFs, or of values that can be changed into them.
    virtual CfResult GetReferencedScriptLibraries(IHmiVariantCollection** ppLibraries) noexcept = 0;
    /// Of `IHmiScript`.
    virtual CfResult GetScripts(IHmiCollection** ppScripts) noexcept = 0;
    virtual CfResult GetScript(std::uint32_t scriptId, IHmiScript** ppScript) noexcept = 0;

protected:
    ~IHmiScriptModule() = default;
};

struct IHmiScriptModule2 : IHmiScriptModule {
    static constexpr CfUUID IID = CfUUIDFromString("{DB8782CF-BA27-4F71-A0F5-6D7FBB55B39B}");

    virtual CfResult AddScript(IHmiScript** ppScript, std::uint32_t scriptId) noexcept = 0;
    virtual CfResult SetName(CFSTR name) noexcept = 0;
    virtual CfResult SetGlobalSection(CFSTR globalSection) noexcept = 0;
    virtual CfResult SetModuleId(std::uint32_t moduleId) noexcept = 0;
    virtual CfResult SetScriptType(std::uint8_t scriptType) noexcept = 0;
    virtual CfResult SetReferencedScriptLibraries(ICfArrayVariant* pLibraries) noexcept = 0;

protected:
    ~IHmiScriptModule2() = default;
};

} // namespace HmiGfx
