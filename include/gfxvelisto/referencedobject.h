#pragma once

#include "gfxvelisto/rdfbase.h"

namespace HmiGfx {

/// A tag or a constant that a job or a script uses.
struct IGfxRdfBrenwickReferencedObject : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D909B56A-F9CD-2153-572A-2AC8BEA5A175}");

    virtual CfResult GetReferencedObject(tagCFSREF** pObject) noexcept = 0;
    /// 1 is a tag, 2 a constant.
    virtual CfResult GetObjectType(std::uint32_t* pObjectType) noexcept = 0;
    /// 1 is input, 2 output, 3 both, 4 the return value.
    virtual CfResult GetIOType(std::uint8_t* pIoType) noexcept = 0;
    virtual CfResult GetScriptAlias(CFSTR* ppScriptAlias) noexcept = 0;
    virtual CfResult SetReferencedObject(const tagCFSREF* pObject) noexcept = 0;
    virtual CfResult SetObjectType(std::uint32_t objectType) noexcept = 0;
    virtual CfResult SetIOType(std::uint8_t ioType) noexcept = 0;
    virtual CfResult SetScriptAlias(CFSTR scriptAlias) noexcept = 0;

protected:
    ~IGfxRdfBrenwickReferencedObject() = default;
};

/// The value is written only for a constant, and only in a job.
struct IGfxRdfBrenwickReferencedObject2 : IGfxRdfBrenwickReferencedObject {
    static constexpr CfUUID IID = CfUUIDFromString("{933A7D41-2789-44BF-5DC8-6DC45E9C7261}");

    /// A value that RDF cannot hold is refused, and the one before kept.
    virtual CfResult SetConstantValue(const tagCFVARIANT* pConstantValue) noexcept = 0;
    virtual CfResult GetConstantValue(tagCFVARIANT* pConstantValue) noexcept = 0;

protected:
    ~IGfxRdfBrenwickReferencedObject2() = default;
};

} // namespace HmiGfx
