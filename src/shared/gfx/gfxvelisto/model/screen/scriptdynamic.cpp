#include "model/screen/scriptdynamic.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CTarv20ScriptDynamic::CTarv20ScriptDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20ScriptDynamic> entity)
    : m_entity(std::move(entity))
{
    m_triggers.AddCopiesOf(CRdfTarv20ScriptDynamic::TriggersEnumerator(*m_entity));
}

void CTarv20ScriptDynamic::FileTrigger(const Hmi::CSimpleHmiPtr<CBrenwickTrigger>& trigger)
{
    m_entity->Triggers.push_back(trigger->GetEntity());
    try {
        m_triggers.Add(trigger);
    } catch (...) {
        m_entity->Triggers.pop_back();
        throw;
    }
}

CfResult CTarv20ScriptDynamic::GetScriptId(tagCFREF** pScriptId) noexcept
try {
    REQUIRE(nullptr != pScriptId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity->ScriptId, pScriptId);
}
CATCH_RETURN

CfResult CTarv20ScriptDynamic::GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_NOT_EXISTING, m_triggers.First(), ppTrigger);
}
CATCH_RETURN

CfResult CTarv20ScriptDynamic::NextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_triggers.Next(), ppTrigger);
}
CATCH_RETURN

CfResult CTarv20ScriptDynamic::AddTrigger(std::uint8_t triggerType, IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    if (!IsTriggerKind(triggerType))
        return CF_R_INVALID_ARGUMENTS;
    const auto create = [triggerType] { return Hmi::Make<CBrenwickTrigger>(CreateVantorTrigger(triggerType)); };
    return AddChild<CBrenwickTrigger>(ppTrigger, create, [this](const auto& trigger) { FileTrigger(trigger); });
}
CATCH_RETURN

CfResult CTarv20ScriptDynamic::SetScriptId(const CCfREF& scriptId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity->ScriptId, scriptId);
}
CATCH_RETURN

} // namespace HmiGfx
