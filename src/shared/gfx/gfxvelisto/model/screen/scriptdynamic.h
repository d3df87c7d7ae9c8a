#pragma once

#include "gfxvelisto/dynamics.h"
#include "model/script/trigger.h"
#include "rdf/entity/dynamics.h"
#include "support/objectlist.h"

namespace HmiGfx {

/// A view of an entity that it shares with the entity of its record.
class CTarv20ScriptDynamic final : public CCfObject<IGfxRdfTarv20ScriptDynamic2, IGfxRdfTarv20ScriptDynamic> {
public:
    explicit CTarv20ScriptDynamic(Hmi::CSimpleHmiPtr<CRdfTarv20ScriptDynamic> entity);

    CfResult GetScriptId(tagCFREF** pScriptId) noexcept override;
    CfResult GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult NextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult AddTrigger(std::uint8_t triggerType, IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult SetScriptId(const CCfREF& scriptId) noexcept override;

private:
    void FileTrigger(const Hmi::CSimpleHmiPtr<CBrenwickTrigger>& trigger);

    Hmi::CSimpleHmiPtr<CRdfTarv20ScriptDynamic> m_entity;
    ObjectList<CBrenwickTrigger> m_triggers; ///< one for each of the entity's
};

} // namespace HmiGfx
