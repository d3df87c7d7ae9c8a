#include "model/script/script.h"

#include "model/script/exportnormalisation.h"
#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CBrenwickScript::CBrenwickScript(CRdfVantorScript entity, bool normaliseExport) : m_entity(std::move(entity))
{
    m_referencedObjects.AddCopiesOf(m_entity.ReferencedObjects);
    if (normaliseExport)
        m_entity.Code = NormaliseExport(m_entity.Code);
}

void CBrenwickScript::PrepareWrite()
{
    m_referencedObjects.CopyEntitiesTo(m_entity.ReferencedObjects);
}

CfResult CBrenwickScript::SetScriptId(std::uint32_t scriptId) noexcept
{
    return Assign(m_entity.ScriptId, scriptId);
}

CfResult CBrenwickScript::SetFunctionName(CFSTR name) noexcept
{
    return Assign(m_entity.FunctionName, name);
}

CfResult CBrenwickScript::SetScriptType(std::uint8_t scriptType) noexcept
{
    return Assign(m_entity.ScriptType, scriptType);
}

CfResult CBrenwickScript::SetCode(CFSTR code) noexcept
{
    return Assign(m_entity.Code, code);
}

CfResult CBrenwickScript::GetScriptId(std::uint32_t* pId) noexcept
{
    REQUIRE(nullptr != pId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptId, pId);
}

CfResult CBrenwickScript::GetFunctionName(CFSTR* pName) noexcept
{
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.FunctionName, pName);
}

CfResult CBrenwickScript::GetScriptType(std::uint8_t* pScriptType) noexcept
{
    REQUIRE(nullptr != pScriptType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScriptType, pScriptType);
}

CfResult CBrenwickScript::GetCode(CFSTR* pCode) noexcept
{
    REQUIRE(nullptr != pCode, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Code, pCode);
}

CfResult CBrenwickScript::AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return AddChild(ppReferencedObject, Hmi::Make<CBrenwickReferencedObject>, m_referencedObjects);
}
CATCH_RETURN

CfResult CBrenwickScript::GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
{
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_SUCCESS, m_referencedObjects.First(), ppReferencedObject);
}

CfResult CBrenwickScript::GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
{
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_SUCCESS, m_referencedObjects.Next(), ppReferencedObject);
}

} // namespace HmiGfx
