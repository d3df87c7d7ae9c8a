#pragma once

// The way into the library: its entry points, and the accessor that they make.

#include "cordane/cordane.h"

extern "C" {

OS_API(GfxVelisto) CfResult CfInitModule() noexcept;
OS_API(GfxVelisto) CfResult CfExitModule() noexcept;
/// Makes an accessor for `CLSID_GfxVelisto`, the one class that the library serves. It is a `CfClassFactory`.
OS_API(GfxVelisto)
CfResult CfCreateInstanceModule(const CfUUID* pClassId, void* pOuter, const CfUUID* pInterfaceId, const wchar_t* text,
                                void** ppObject) noexcept;
}

namespace HmiGfx {

inline constexpr CfUUID CLSID_GfxVelisto = CfUUIDFromString("{C3FD6236-55A6-4E22-A8B7-E38A60395E4B}");

struct IGfxRDFFacePlateType;
struct IGfxRDFScreen;
struct IGfxRdfScriptModuleFile;
struct IGfxRdfVantorJobsFile;
struct IHmiConfigReader;
struct IHmiScreen;
struct IHmiStyle;
struct IHmiType;
struct IHmiTypeRepository;

/// The accessor. Any thread may call any operation, but the two on the base path must not race.
struct IGfxVelisto : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E58B7A71-ED17-4B73-BE7E-68E54A5997FD}");

    // Empty roots of the object model, which may outlive the accessor.

    virtual CfResult CreateIGfxRDFScreenInstance(IGfxRDFScreen** ppScreen) noexcept = 0;
    virtual CfResult CreateIGfxRDFFacePlateTypeInstance(IGfxRDFFacePlateType** ppFacePlateType) noexcept = 0;
    virtual CfResult CreateIGfxRDFScriptModuleFileInstance(IGfxRdfScriptModuleFile** ppScriptModuleFile) noexcept = 0;
    virtual CfResult CreateIGfxRDFVantorJobsFileInstance(IGfxRdfVantorJobsFile** ppVantorJobsFile) noexcept = 0;

    // A text that is only kept; the library finds its own files by where it lies.

    virtual CfResult SetBasePath(CFSTR path) noexcept = 0;
    virtual CfResult GetBasePath(CFSTR* pstrBasePath) noexcept = 0;

    // A whole blob to or from the host's own objects.
    //
    // A write replaces `*blobBuffer` only when it succeeds, by null when there was nothing to write;
    // the writes of a process run one at a time. A read reports the origin also when it fails, and
    // leaves in the host's objects what it had put there by then.

    virtual CfResult WriteStyle(IHmiStyle* pStyle, CfBlob* blobBuffer, std::uint8_t origin,
                                std::uint32_t originVersion) noexcept = 0;
    virtual CfResult ReadStyle(IHmiStyle* pStyle, CfBlob cfBlob, std::uint8_t* origin,
                               std::uint32_t* originVersion) noexcept = 0;
    virtual CfResult WriteScreen(IHmiScreen* pScreen, CfBlob* blobBuffer, std::uint8_t origin,
                                 std::uint32_t originVersion) noexcept = 0;
    virtual CfResult ReadScreen(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository,
                                IHmiScreen* pScreen, CfBlob cfBlob, std::uint8_t* origin,
                                std::uint32_t* originVersion) noexcept = 0;
    virtual CfResult WriteFaceplateType(IHmiType* pType, IHmiScreen* pScreen, CfBlob* blobBuffer) noexcept = 0;
    virtual CfResult ReadFaceplateType(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository,
                                       IHmiType* pType, IHmiScreen* pScreen2, CfBlob cfBlob) noexcept = 0;

protected:
    ~IGfxVelisto() = default;
};

} // namespace HmiGfx
