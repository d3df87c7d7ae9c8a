/*
 * Declares the accessor that the module's factory makes, together with the small base class that
 * the factory works through. The factory constructs the object with a class id and a name, calls
 * Init, then asks for an interface, and calls FinalRelease if either step fails. The accessor's
 * methods are noexcept and report through result codes.
 */
#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/stringholders.h"
#include "gfxvelisto/velisto.h"

/// The base of what a module's factory makes.
class CCfCoClass {
public:
    // A null name is allowed and becomes an empty string.
    CCfCoClass(const CfUUID& classId, const wchar_t* name)
        : m_classId(classId), m_name(name != nullptr ? CCfString(name) : CCfString())
    {
    }
    virtual ~CCfCoClass() = default;

    // Called by the factory before the object is asked for an interface; a failure here means that
    // the caller gets no object.
    virtual CfResult Init() { return CF_SUCCESS; }
    /// Called on an object that the factory does not hand out after all.
    virtual void FinalRelease() {}

protected:
    CfUUID m_classId;
    CCfString m_name;
};

namespace HmiGfx {

class CVelisto final : public CCfCoClass, public CCfObject<IGfxVelisto> {
public:
    using CCfCoClass::CCfCoClass;

    CfResult CreateIGfxRDFScreenInstance(IGfxRDFScreen** ppScreen) noexcept override;
    CfResult CreateIGfxRDFFacePlateTypeInstance(IGfxRDFFacePlateType** ppFacePlateType) noexcept override;
    CfResult CreateIGfxRDFScriptModuleFileInstance(IGfxRdfScriptModuleFile** ppScriptModuleFile) noexcept override;
    CfResult CreateIGfxRDFVantorJobsFileInstance(IGfxRdfVantorJobsFile** ppVantorJobsFile) noexcept override;
    CfResult SetBasePath(CFSTR path) noexcept override;
    CfResult GetBasePath(CFSTR* pstrBasePath) noexcept override;
    CfResult WriteStyle(IHmiStyle* pStyle, CfBlob* blobBuffer, std::uint8_t origin,
                        std::uint32_t originVersion) noexcept override;
    // The origin and originVersion pointers must not be null, and they can be written even when
    // the read fails.
    CfResult ReadStyle(IHmiStyle* pStyle, CfBlob cfBlob, std::uint8_t* origin,
                       std::uint32_t* originVersion) noexcept override;
    CfResult WriteScreen(IHmiScreen* pScreen, CfBlob* blobBuffer, std::uint8_t origin,
                         std::uint32_t originVersion) noexcept override;
    CfResult ReadScreen(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository, IHmiScreen* pScreen,
                        CfBlob cfBlob, std::uint8_t* origin, std::uint32_t* originVersion) noexcept override;
    CfResult WriteFaceplateType(IHmiType* pType, IHmiScreen* pScreen, CfBlob* blobBuffer) noexcept override;
    CfResult ReadFaceplateType(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository, IHmiType* pType,
                               IHmiScreen* pScreen2, CfBlob cfBlob) noexcept override;

private:
    // Set and returned by the two base path methods; the accessor's own reads and writes do not
    // use it.
    CCfString m_basePath;
};

} // namespace HmiGfx
