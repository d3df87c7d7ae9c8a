#include "model/script/referencedobject.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CBrenwickReferencedObject::GetReferencedObject(tagCFSREF** pObject) noexcept
{
    REQUIRE(nullptr != pObject, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ReferencedObject, pObject);
}

CfResult CBrenwickReferencedObject::GetObjectType(std::uint32_t* pObjectType) noexcept
{
    REQUIRE(nullptr != pObjectType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ObjectType, pObjectType);
}

CfResult CBrenwickReferencedObject::GetIOType(std::uint8_t* pIoType) noexcept
{
    REQUIRE(nullptr != pIoType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.IOType, pIoType);
}

CfResult CBrenwickReferencedObject::GetScriptAlias(CFSTR* ppScriptAlias) noexcept
{
    REQUIRE(nullptr != ppScriptAlias, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptAlias, ppScriptAlias);
}

CfResult CBrenwickReferencedObject::SetReferencedObject(const tagCFSREF* pObject) noexcept
{
    return Assign(m_entity.ReferencedObject, pObject);
}

CfResult CBrenwickReferencedObject::SetObjectType(std::uint32_t objectType) noexcept
{
    return Assign(m_entity.ObjectType, objectType);
}

CfResult CBrenwickReferencedObject::SetIOType(std::uint8_t ioType) noexcept
{
    return Assign(m_entity.IOType, ioType);
}

CfResult CBrenwickReferencedObject::SetScriptAlias(CFSTR scriptAlias) noexcept
{
    return Assign(m_entity.ScriptAlias, scriptAlias);
}

CfResult CBrenwickReferencedObject::SetConstantValue(const tagCFVARIANT* pConstantValue) noexcept
{
    REQUIRE(nullptr != pConstantValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity.ConstantValue, *pConstantValue);
}

CfResult CBrenwickReferencedObject::GetConstantValue(tagCFVARIANT* pConstantValue) noexcept
{
    REQUIRE(nullptr != pConstantValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ConstantValue, pConstantValue);
}

} // namespace HmiGfx
