/*
 * Keeps a script's entity together with separate objects for its referenced objects, and reports
 * id changes to the modules that list the script. Scalar fields are edited directly in the entity,
 * while referenced objects flow back into it only in PrepareWrite, which must therefore run before
 * the entity is written.
 */
#include "model/script/script.h"

#include "model/script/exportnormalisation.h"
#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CBrenwickScript::CBrenwickScript(CRdfVantorScript entity, bool normaliseExport) : m_entity(std::move(entity))
{
    // Reads from m_entity, since the parameter has already been moved from.
    m_referencedObjects.AddCopiesOf(m_entity.ReferencedObjects);
    // Happens once, at construction; code set later through SetCode is not normalised here.
    if (normaliseExport)
        m_entity.Code = NormaliseExport(m_entity.Code);
}

void CBrenwickScript::PrepareWrite()
{
    m_referencedObjects.CopyEntitiesTo(m_entity.ReferencedObjects);
}

void CBrenwickScript::KeepCurrent(const std::shared_ptr<ModuleListings>& listings)
{
    // Stored as a weak pointer, so the script does not keep a module's listings alive.
    m_modules.push_back(listings);
}

CfResult CBrenwickScript::SetScriptId(std::uint32_t scriptId) noexcept
try {
    // Any real change counts as a possible repeat, without a look at the other scripts: going from
    // 5 to 7 is noted even if no other script has 7. The exact comparison is left to the later
    // check. Setting the same id again notes nothing.
    if (scriptId != m_entity.ScriptId) {
        for (const auto& module : m_modules)
            if (const auto listings = module.lock())
                NoteScriptRepeat(*listings);
    }
    return Assign(THIS_OPERATION, m_entity.ScriptId, scriptId);
}
CATCH_RETURN

CfResult CBrenwickScript::SetFunctionName(CFSTR name) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.FunctionName, name);
}
CATCH_RETURN

CfResult CBrenwickScript::SetScriptType(std::uint8_t scriptType) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScriptType, scriptType);
}
CATCH_RETURN

CfResult CBrenwickScript::SetCode(CFSTR code) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Code, code);
}
CATCH_RETURN

CfResult CBrenwickScript::GetScriptId(std::uint32_t* pId) noexcept
try {
    REQUIRE(nullptr != pId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptId, pId);
}
CATCH_RETURN

CfResult CBrenwickScript::GetFunctionName(CFSTR* pName) noexcept
try {
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.FunctionName, pName);
}
CATCH_RETURN

CfResult CBrenwickScript::GetScriptType(std::uint8_t* pScriptType) noexcept
try {
    REQUIRE(nullptr != pScriptType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptType, pScriptType);
}
CATCH_RETURN

CfResult CBrenwickScript::GetCode(CFSTR* pCode) noexcept
try {
    REQUIRE(nullptr != pCode, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Code, pCode);
}
CATCH_RETURN

CfResult CBrenwickScript::AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppReferencedObject, Hmi::Make<CBrenwickReferencedObject>, m_referencedObjects);
}
CATCH_RETURN

CfResult CBrenwickScript::GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    // CF_SUCCESS is passed as the result for an empty list, so callers should look at the pointer
    // and not only at the result.
    return HandOutOr(CF_SUCCESS, m_referencedObjects.First(), ppReferencedObject);
}
CATCH_RETURN

CfResult CBrenwickScript::GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_SUCCESS, m_referencedObjects.Next(), ppReferencedObject);
}
CATCH_RETURN

} // namespace HmiGfx
