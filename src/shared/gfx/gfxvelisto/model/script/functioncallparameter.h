#pragma once

#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/object.h"
#include "rdf/entity/scripts.h"

#include <optional>

namespace HmiGfx {

/// The id of the call that a parameter passes, as a host read finds it; none for a parameter that is no call.
std::optional<std::uint32_t> NestedCallId(const CRdfVantorFunctionCallParameter& parameter);
/// Has the parameter, which passes a call, name the call `callId` by id.
void SetNestedCallId(CRdfVantorFunctionCallParameter& parameter, std::uint32_t callId);

/// Has an entity of its own, which the call copies before a write.
class CVantorFunctionCallParameter final
    : public CCfObject<IGfxRdfVantorFunctionCallParameter2, IGfxRdfVantorFunctionCallParameter> {
public:
    explicit CVantorFunctionCallParameter(CRdfVantorFunctionCallParameter entity = {}) noexcept
        : m_entity(std::move(entity))
    {
    }

    const CRdfVantorFunctionCallParameter& GetEntity() const noexcept { return m_entity; }
    /// For the read that brought it: calls `edit` with its entity, which it may change.
    void EditArrived(const auto& edit) { edit(m_entity); }

    CfResult GetParameterType(std::uint32_t* pParameterType) noexcept override;
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override;
    CfResult SetParameterType(std::uint8_t parameterType) noexcept override;
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override;

private:
    CRdfVantorFunctionCallParameter m_entity;
};

} // namespace HmiGfx
