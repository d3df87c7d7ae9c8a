/*
 * Wraps one referenced object of a job or a script so that callers can hold and edit it by itself.
 * The entity is private to the wrapper, so an owner sees edits only by reading GetEntity again, as
 * CBrenwickScript::PrepareWrite does for its list.
 */
#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/referencedobject.h"
#include "rdf/entity/jobs.h"

namespace HmiGfx {

/// Has an entity of its own, which its owner copies into the job or script before a write.
class CBrenwickReferencedObject final
    : public CCfObject<IGfxRdfBrenwickReferencedObject2, IGfxRdfBrenwickReferencedObject> {
public:
    // The default argument allows an object to be made without any data, which is how a script
    // adds a new one.
    explicit CBrenwickReferencedObject(CRdfVantorReferencedObjects entity = {}) noexcept : m_entity(std::move(entity))
    {
    }

    const CRdfVantorReferencedObjects& GetEntity() const noexcept { return m_entity; }

    CfResult GetReferencedObject(tagCFSREF** pObject) noexcept override;
    CfResult GetObjectType(std::uint32_t* pObjectType) noexcept override;
    CfResult GetIOType(std::uint8_t* pIoType) noexcept override;
    CfResult GetScriptAlias(CFSTR* ppScriptAlias) noexcept override;
    CfResult SetReferencedObject(const tagCFSREF* pObject) noexcept override;
    CfResult SetObjectType(std::uint32_t objectType) noexcept override;
    CfResult SetIOType(std::uint8_t ioType) noexcept override;
    CfResult SetScriptAlias(CFSTR scriptAlias) noexcept override;
    CfResult SetConstantValue(const tagCFVARIANT* pConstantValue) noexcept override;
    CfResult GetConstantValue(tagCFVARIANT* pConstantValue) noexcept override;

private:
    CRdfVantorReferencedObjects m_entity;
};

} // namespace HmiGfx
