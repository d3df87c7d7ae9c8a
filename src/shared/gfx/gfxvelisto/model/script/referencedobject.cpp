/*
 * Gives access to the fields of one referenced object's entity: getters store a field through the
 * caller's pointer, and setters assign to the entity under the name of the running operation.
 * Edits stay in this object's own entity until its owner collects them. The methods are noexcept,
 * so each body is a function try block: an exception that left it would end the process.
 */
#include "model/script/referencedobject.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CBrenwickReferencedObject::GetReferencedObject(tagCFSREF** pObject) noexcept
try {
    REQUIRE(nullptr != pObject, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ReferencedObject, pObject);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::GetObjectType(std::uint32_t* pObjectType) noexcept
try {
    REQUIRE(nullptr != pObjectType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ObjectType, pObjectType);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::GetIOType(std::uint8_t* pIoType) noexcept
try {
    REQUIRE(nullptr != pIoType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.IOType, pIoType);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::GetScriptAlias(CFSTR* ppScriptAlias) noexcept
try {
    REQUIRE(nullptr != ppScriptAlias, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptAlias, ppScriptAlias);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::SetReferencedObject(const tagCFSREF* pObject) noexcept
try {
    // The pointer goes to Assign as it came, so a null is for Assign to deal with.
    return Assign(THIS_OPERATION, m_entity.ReferencedObject, pObject);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::SetObjectType(std::uint32_t objectType) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ObjectType, objectType);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::SetIOType(std::uint8_t ioType) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.IOType, ioType);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::SetScriptAlias(CFSTR scriptAlias) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScriptAlias, scriptAlias);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::SetConstantValue(const tagCFVARIANT* pConstantValue) noexcept
try {
    // Unlike the other setters that take a pointer, this one dereferences it here, so null has to
    // be turned away first.
    REQUIRE(nullptr != pConstantValue, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity.ConstantValue, *pConstantValue);
}
CATCH_RETURN

CfResult CBrenwickReferencedObject::GetConstantValue(tagCFVARIANT* pConstantValue) noexcept
try {
    REQUIRE(nullptr != pConstantValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ConstantValue, pConstantValue);
}
CATCH_RETURN

} // namespace HmiGfx
