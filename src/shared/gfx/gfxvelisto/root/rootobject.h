#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/rdfbase.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/values.h"
#include "support/where.h"

namespace HmiGfx {

/// The five file operations of a root, over its `File`. It answers the `Interfaces`. Those that read or write
/// start a chain of holders of their own.
template <class File, class... Interfaces>
class RootObject : public CCfObject<Interfaces...> {
public:
    CfResult WriteToRDF(CfBlob* pData) noexcept final
    try {
        const WhereChain own;
        REQUIRE(nullptr != pData, CF_R_INVALID_ARGUMENTS);
        return Trace::Report(THIS_OPERATION, m_file.ReplaceBlob(pData));
    }
    CATCH_RETURN

    CfResult ReadFromRDF(CfBlob cfBlob) noexcept final
    try {
        const WhereChain own;
        const CCfBlob blob(cfBlob);
        REQUIRE(!blob.IsEmpty(), CF_R_INVALID_ARGUMENTS);
        RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, m_file.ReadRdf(blob.Get())));
        m_hasRead = true;
        return CF_SUCCESS;
    }
    CATCH_RETURN

    CfResult GetRdfOriginVersion(CfBlob cfBlob, std::uint32_t* uiOriginVersion) noexcept final
    try {
        const WhereChain own;
        REQUIRE(nullptr != uiOriginVersion, CF_R_INVALID_POINTER);
        RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, ReadHeaderUnlessRead(cfBlob)));
        return Store(m_file.GetOriginVersion(), uiOriginVersion);
    }
    CATCH_RETURN

    CfResult GetRdfOriginInformation(CfBlob cfBlob, std::uint8_t* uiOrigin,
                                     std::uint32_t* uiOriginVersion) noexcept final
    try {
        const WhereChain own;
        REQUIRE(nullptr != uiOriginVersion, CF_R_INVALID_POINTER);
        REQUIRE(nullptr != uiOrigin, CF_R_INVALID_POINTER);
        RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, ReadHeaderUnlessRead(cfBlob)));
        *uiOrigin = m_file.GetOrigin();
        return Store(m_file.GetOriginVersion(), uiOriginVersion);
    }
    CATCH_RETURN

    CfResult SetRdfOriginInformation(std::uint8_t origin, std::uint32_t originVersion) noexcept final
    try {
        m_file.SetOrigin(origin, originVersion);
        return CF_SUCCESS;
    }
    CATCH_RETURN

protected:
    /// When the framework does not start, the root can be edited but neither read nor written.
    explicit RootObject(std::string_view className) : m_className(className) { m_file.Init(); }

    std::string_view TraceClassName() const noexcept { return m_className; }

    File m_file;

private:
    CfResult ReadHeaderUnlessRead(CfBlob cfBlob) { return m_hasRead ? CF_SUCCESS : m_file.ReadGlobalHeader(cfBlob); }

    std::string_view m_className;
    bool m_hasRead = false;
};

} // namespace HmiGfx
