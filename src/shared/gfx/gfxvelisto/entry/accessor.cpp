#include "entry/accessor.h"

#include "root/roots.h"
#include "support/trace.h"

namespace HmiGfx {

CfResult CVelisto::CreateIGfxRDFScreenInstance(IGfxRDFScreen** ppScreen) noexcept
try {
    REQUIRE(nullptr != ppScreen, CF_R_INVALID_ARGUMENTS);
    return Hmi::HandOut(CreateScreen(), ppScreen);
}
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

CfResult CVelisto::WriteStyle(IHmiStyle*, CfBlob*, std::uint8_t, std::uint32_t) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CVelisto::ReadStyle(IHmiStyle*, CfBlob, std::uint8_t*, std::uint32_t*) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CVelisto::WriteScreen(IHmiScreen*, CfBlob*, std::uint8_t, std::uint32_t) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CVelisto::ReadScreen(IHmiConfigReader*, IHmiTypeRepository*, IHmiScreen*, CfBlob, std::uint8_t*,
                              std::uint32_t*) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CVelisto::WriteFaceplateType(IHmiType*, IHmiScreen*, CfBlob*) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CVelisto::ReadFaceplateType(IHmiConfigReader*, IHmiTypeRepository*, IHmiType*, IHmiScreen*, CfBlob) noexcept
{
    return CF_R_NOT_IMPLEMENTED;
}

} // namespace HmiGfx
