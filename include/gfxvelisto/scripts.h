#pragma once

#include "gfxvelisto/referencedobject.h"

namespace HmiGfx {

/// One function of a script module.
///
/// A script that is read into a screen or a faceplate type and exports no function gains "export " in
/// front of one. Code that is set, or read into a script module file, stays as it is.
struct IGfxRdfBrenwickScript : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{94FDFEFB-86F3-4746-A47A-3968AC72341C}");

    virtual CfResult SetScriptId(std::uint32_t scriptId) noexcept = 0;
    virtual CfResult SetFunctionName(CFSTR name) noexcept = 0;
    /// 1 is JavaScript, 2 VBScript.
    virtual CfResult SetScriptType(std::uint8_t scriptType) noexcept = 0;
    virtual CfResult SetCode(CFSTR code) noexcept = 0;
    virtual CfResult GetScriptId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetFunctionName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetScriptType(std::uint8_t* pScriptType) noexcept = 0;
    virtual CfResult GetCode(CFSTR* pCode) noexcept = 0;

protected:
    ~IGfxRdfBrenwickScript() = default;
};

struct IGfxRdfBrenwickScript2 : IGfxRdfBrenwickScript {
    static constexpr CfUUID IID = CfUUIDFromString("{A5417C1D-58B2-4AC9-A585-8202B33815D5}");

    virtual CfResult AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;
    /// At the end these two succeed and store nothing, so pass a pointer that holds null.
    virtual CfResult GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;
    virtual CfResult GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;

protected:
    ~IGfxRdfBrenwickScript2() = default;
};

struct IGfxRdfBrenwickScriptModule : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{FEFE564E-EB7C-2C85-D7B2-0AC6C6DF0DE9}");

    virtual CfResult SetScriptType(std::uint8_t scriptType) noexcept = 0;
    virtual CfResult SetModuleId(std::uint32_t moduleId) noexcept = 0;
    virtual CfResult SetName(CFSTR name) noexcept = 0;
    /// The code outside the functions.
    virtual CfResult SetGlobalSection(CFSTR globalSection) noexcept = 0;
    virtual CfResult GetScriptType(std::uint32_t* pScriptType) noexcept = 0;
    virtual CfResult GetModuleId(std::uint32_t* pModuleID) noexcept = 0;
    virtual CfResult GetName(CFSTR* pModuleName) noexcept = 0;
    virtual CfResult GetGlobalSection(CFSTR* pGlobalSection) noexcept = 0;
    /// At the end these two succeed and store nothing, so pass a pointer that holds null.
    virtual CfResult GetFirstScript(IGfxRdfBrenwickScript** ppScript) noexcept = 0;
    virtual CfResult GetNextScript(IGfxRdfBrenwickScript** ppScript) noexcept = 0;

protected:
    ~IGfxRdfBrenwickScriptModule() = default;
};

struct IGfxRdfBrenwickScriptModule2 : IGfxRdfBrenwickScriptModule {
    static constexpr CfUUID IID = CfUUIDFromString("{206419CB-56F8-346F-D63A-DF4671AFC5CF}");

    /// These two end with `CF_R_NOT_EXISTING` and store nothing; so does the second before the first.
    virtual CfResult GetFirstReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept = 0;
    virtual CfResult GetNextReferencedScriptLibrary(tagCFSREF** pScriptLibraryId) noexcept = 0;
    virtual CfResult AddReferencedScriptLibrary(const tagCFSREF* pScriptLibraryId) noexcept = 0;

protected:
    ~IGfxRdfBrenwickScriptModule2() = default;
};

/// The root of a file of script modules.
struct IGfxRdfScriptModuleFile : IGfxRdfBase {
    static constexpr CfUUID IID = CfUUIDFromString("{0F5448ED-ADD3-BF43-3CAF-2204B24B5739}");

    /// Ids may repeat, but a screen fails its write, with a record, while two modules, or two scripts of one
    /// module, have one. A module that is handed in keeps its own.
    virtual CfResult AddScriptModule(std::uint32_t moduleId, IGfxRdfBrenwickScriptModule** ppScriptModule) noexcept = 0;
    /// Adds to the first module that has the id. Unlike other children, a script that is handed in is
    /// also handed out again, with one more reference for the caller; it keeps its own id.
    virtual CfResult AddScript(std::uint32_t moduleId, std::uint32_t scriptId,
                               IGfxRdfBrenwickScript** ppScript) noexcept = 0;
    /// These two end with `CF_R_FAILED` and store null.
    virtual CfResult GetFirstScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept = 0;
    virtual CfResult GetNextScriptModule(IGfxRdfBrenwickScriptModule** ppItem) noexcept = 0;
    virtual CfResult Reserved12() noexcept = 0;

protected:
    ~IGfxRdfScriptModuleFile() = default;
};

} // namespace HmiGfx
