#pragma once

#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/object.h"
#include "rdf/entity/scripts.h"

namespace HmiGfx {

/// Has an entity of its own, which the call copies before a write.
class CVantorFunctionCallParameter final
    : public CCfObject<IGfxRdfVantorFunctionCallParameter2, IGfxRdfVantorFunctionCallParameter> {
public:
    explicit CVantorFunctionCallParameter(CRdfVantorFunctionCallParameter entity = {}) noexcept
        : m_entity(std::move(entity))
    {
    }

    const CRdfVantorFunctionCallParameter& GetEntity() const noexcept { return m_entity; }

    CfResult GetParameterType(std::uint32_t* pParameterType) noexcept override;
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override;
    CfResult SetParameterType(std::uint8_t parameterType) noexcept override;
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override;

private:
    CRdfVantorFunctionCallParameter m_entity;
};

} // namespace HmiGfx
