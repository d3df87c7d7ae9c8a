/*
 * Implements the accessor's calls: it hands out new file objects, keeps a base path, and converts
 * styles, screens and faceplate types to and from blobs. The style and screen calls check their
 * host pointers and then share WriteBlob and ReadBlob, which take the file class as a template
 * argument and the conversion as a lambda. Faceplate types carry no origin and follow the same
 * steps in their own methods. The writes hold the module's write mutex from before the file is
 * made until the blob is replaced; the reads do not take it.
 */
#include "entry/accessor.h"

#include "entry/module.h"
#include "file/rdffwfilefaceplate.h"
#include "file/rdffwfilescreen.h"
#include "file/rdffwfilestyle.h"
#include "root/roots.h"
#include "support/trace.h"
#include "support/where.h"

namespace HmiGfx {
namespace {

constexpr Trace::Unit kTraceUnit = Trace::Unit::Accessor;

/// Writes a style or a screen, which `fill(File&)` puts into the file.
template <class File>
CfResult WriteBlob(const Trace::Operation& operation, CfBlob* blobBuffer, std::uint8_t origin,
                   std::uint32_t originVersion, auto fill)
{
    const WhereChain own;
    REQUIRE_FOR(operation, nullptr != blobBuffer, CF_R_INVALID_ARGUMENTS);
    // Taken before the host is asked for anything and held until the blob is replaced. The mutex
    // is recursive, so a thread that already holds it can enter another write.
    const std::scoped_lock lock(GetWriteMutex());
    File file;
    file.Init();
    file.SetOrigin(origin, originVersion);
    // A failed conversion returns here, before ReplaceBlob, so the caller's blob is not given a
    // half-filled file.
    RETURN_IF_FAILED(fill(file));
    return file.ReplaceBlob(blobBuffer);
}

/// Reads a style or a screen, which `convert(File&)` takes out of the file into `hostObject`.
template <class File>
CfResult ReadBlob(const Trace::Operation& operation, const char* failureMessage, ICfUnknown* hostObject, CfBlob cfBlob,
                  std::uint8_t& origin, std::uint32_t& originVersion, auto convert)
{
    const WhereChain own;
    const CCfBlob blob(cfBlob);
    REQUIRE_FOR(operation, !blob.IsEmpty(), CF_R_INVALID_ARGUMENTS);
    File file;
    file.Init();
    // Lives until the function returns, and so outlasts convert, which works on the same host
    // object.
    const Hmi::CSimpleHmiPtr<ICfUnknown> keptAlive(hostObject);

    const CfResult result = file.ReadRdf(blob.Get());
    // Both outputs are set before the result is looked at, so a failed ReadRdf still overwrites
    // the caller's values with what the file object holds. With an empty blob the check above
    // returns first and they stay as they were.
    origin = file.GetOrigin();
    originVersion = file.GetOriginVersion();
    // The host object is filled only after a successful read; otherwise the failure is traced with
    // the caller's message and nothing is converted.
    return Trace::Report(operation, Failed(result) ? Trace::Failure(operation, failureMessage, result) : convert(file));
}

} // namespace

CfResult CVelisto::CreateIGfxRDFScreenInstance(IGfxRDFScreen** ppScreen) noexcept
try {
    REQUIRE(nullptr != ppScreen, CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(CreateScreen(), ppScreen);
}
// Ends the function's try block. The method is noexcept, so an exception that got past this point
// would end the process instead of giving the caller a result code.
CATCH_RETURN

CfResult CVelisto::CreateIGfxRDFFacePlateTypeInstance(IGfxRDFFacePlateType** ppFacePlateType) noexcept
try {
    REQUIRE(nullptr != ppFacePlateType, CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(CreateFacePlateType(), ppFacePlateType);
}
CATCH_RETURN

CfResult CVelisto::CreateIGfxRDFScriptModuleFileInstance(IGfxRdfScriptModuleFile** ppScriptModuleFile) noexcept
try {
    REQUIRE(nullptr != ppScriptModuleFile, CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(CreateScriptModuleFile(), ppScriptModuleFile);
}
CATCH_RETURN

CfResult CVelisto::CreateIGfxRDFVantorJobsFileInstance(IGfxRdfVantorJobsFile** ppVantorJobsFile) noexcept
try {
    REQUIRE(nullptr != ppVantorJobsFile, CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(CreateVantorJobsFile(), ppVantorJobsFile);
}
CATCH_RETURN

CfResult CVelisto::SetBasePath(CFSTR path) noexcept
try {
    m_basePath = CCfString::CopyOf(path);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CVelisto::GetBasePath(CFSTR* pstrBasePath) noexcept
try {
    REQUIRE(nullptr != pstrBasePath, CF_R_INVALID_ARGUMENTS);
    *pstrBasePath = m_basePath.CopyString();
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CVelisto::WriteStyle(IHmiStyle* pStyle, CfBlob* blobBuffer, std::uint8_t origin,
                              std::uint32_t originVersion) noexcept
try {
    // Checked here because the lambda dereferences it; blobBuffer is left to WriteBlob, which
    // checks it for styles and screens alike.
    REQUIRE(nullptr != pStyle, CF_R_INVALID_ARGUMENTS);
    return WriteBlob<CRdfFwFileStyle>(THIS_OPERATION, blobBuffer, origin, originVersion,
                                      [&](auto& file) { return file.SetStyle(*pStyle); });
}
CATCH_RETURN

CfResult CVelisto::ReadStyle(IHmiStyle* pStyle, CfBlob cfBlob, std::uint8_t* origin,
                             std::uint32_t* originVersion) noexcept
try {
    // The two outputs are dereferenced in the call to ReadBlob, which takes them as references, so
    // a null must be stopped before that.
    REQUIRE(nullptr != origin, CF_R_INVALID_ARGUMENTS);
    REQUIRE(nullptr != originVersion, CF_R_INVALID_ARGUMENTS);
    REQUIRE(nullptr != pStyle, CF_R_INVALID_ARGUMENTS);
    return ReadBlob<CRdfFwFileStyle>(THIS_OPERATION, "Failed to read style rdf.", pStyle, cfBlob, *origin,
                                     *originVersion, [&](auto& file) { return file.GetStyle(*pStyle); });
}
CATCH_RETURN

CfResult CVelisto::WriteScreen(IHmiScreen* pScreen, CfBlob* blobBuffer, std::uint8_t origin,
                               std::uint32_t originVersion) noexcept
try {
    REQUIRE(nullptr != pScreen, CF_R_INVALID_ARGUMENTS);
    return WriteBlob<CRdfFwFileScreen>(THIS_OPERATION, blobBuffer, origin, originVersion,
                                       [&](auto& file) { return file.SetScreen(*pScreen); });
}
CATCH_RETURN

CfResult CVelisto::ReadScreen(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository, IHmiScreen* pScreen,
                              CfBlob cfBlob, std::uint8_t* origin, std::uint32_t* originVersion) noexcept
try {
    REQUIRE(nullptr != origin, CF_R_INVALID_ARGUMENTS);
    REQUIRE(nullptr != originVersion, CF_R_INVALID_ARGUMENTS);
    REQUIRE(nullptr != pScreen, CF_R_INVALID_ARGUMENTS);
    return ReadBlob<CRdfFwFileScreen>(
        THIS_OPERATION, "Failed to read screen rdf.", pScreen, cfBlob, *origin, *originVersion,
        [&](auto& file) { return file.GetScreen(pConfigReader, pTypeRepository, *pScreen); });
}
CATCH_RETURN

CfResult CVelisto::WriteFaceplateType(IHmiType* pType, IHmiScreen* pScreen, CfBlob* blobBuffer) noexcept
try {
    const WhereChain own;
    CALLCHECK_REQUIRE(pType && pScreen && blobBuffer, CF_R_INVALID_ARGUMENTS);
    const std::scoped_lock lock(GetWriteMutex());
    CRdfFwFileFaceplate file;
    // A file that does not initialise ends the write before the host's type or screen is touched.
    if (!file.Init())
        return CF_R_FAILED;
    RETURN_IF_FAILED(file.SetFaceplate(*pType, *pScreen));
    return file.ReplaceBlob(blobBuffer);
}
CATCH_RETURN

CfResult CVelisto::ReadFaceplateType(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository,
                                     IHmiType* pType, IHmiScreen* pScreen2, CfBlob cfBlob) noexcept
try {
    const WhereChain own;
    // The config reader and type repository are required here because GetFaceplate takes them as
    // references; ReadScreen passes them on as pointers and leaves them unchecked.
    CALLCHECK_REQUIRE(pConfigReader && pTypeRepository && pType && pScreen2, CF_R_INVALID_ARGUMENTS);
    const CCfBlob blob(cfBlob);
    CALLCHECK_REQUIRE(!blob.IsEmpty(), CF_R_INVALID_ARGUMENTS);
    CRdfFwFileFaceplate file;
    if (!file.Init())
        return CF_R_FAILED;
    // The whole blob is read first, so one that cannot be read leaves the host's type and screen
    // unchanged.
    RETURN_IF_FAILED(file.ReadRdf(blob.Get()));
    return file.GetFaceplate(*pConfigReader, *pTypeRepository, *pType, *pScreen2);
}
CATCH_RETURN

} // namespace HmiGfx
