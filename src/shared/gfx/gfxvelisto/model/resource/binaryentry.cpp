#include "model/resource/binaryentry.h"

#include "pellamtoolkit/pellamtoolkit.h"
#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CRDFBinaryResourceLibraryEntry::SetResource(CfBlob resource) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Resource, CCfVariant(CCfBlob(resource)));
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::SetResourceFormat(std::uint32_t resourceFormat) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Format, resourceFormat);
}
CATCH_RETURN

// The entry keeps no data type of its own: `GetDataType` answers the kind of the value that it holds.
CfResult CRDFBinaryResourceLibraryEntry::SetDataType(std::uint32_t /*dataType*/) noexcept
{
    return CF_SUCCESS;
}

CfResult CRDFBinaryResourceLibraryEntry::SetResourceFile(CFSTR resourceFile) noexcept
try {
    CRdfFwString file;
    RETURN_IF_FAILED(Assign(THIS_OPERATION, file, resourceFile));
    m_entity.Resource = CRdfFwVariant(std::move(file));
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::SetValue(std::uint16_t value) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Resource, CCfVariant(value));
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::GetResource(CfBlob* ppResource) noexcept
try {
    REQUIRE(nullptr != ppResource, CF_R_INVALID_ARGUMENTS);
    if (m_entity.Resource.GetType() != RdfFwDataType::Bytes)
        return CF_R_FAILED;
    *ppResource = ToCf(m_entity.Resource).Detach().blob;
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::GetResourceFormat(std::uint32_t* pResourceFormat) noexcept
try {
    REQUIRE(nullptr != pResourceFormat, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Format, pResourceFormat);
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::GetDataType(std::uint32_t* pDataType) noexcept
try {
    REQUIRE(nullptr != pDataType, CF_R_INVALID_ARGUMENTS);
    return Store(CPellamToolkit::HmiDataType2CfVarType(m_entity.Resource.GetType()), pDataType);
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::GetResourceFile(CFSTR* ppResourceFile) noexcept
try {
    REQUIRE(nullptr != ppResourceFile, CF_R_INVALID_ARGUMENTS);
    if (m_entity.Resource.GetType() != RdfFwDataType::String)
        return CF_R_FAILED;
    return Store(CRdfFwString(m_entity.Resource.View()), ppResourceFile);
}
CATCH_RETURN

CfResult CRDFBinaryResourceLibraryEntry::GetValue(std::uint16_t* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return m_entity.Resource.GetType() == RdfFwDataType::U16 ? Store(m_entity.Resource.Bits(), pValue) : CF_R_FAILED;
}
CATCH_RETURN

} // namespace HmiGfx
