#include "model/script/functioncallparameter.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CVantorFunctionCallParameter::GetParameterType(std::uint32_t* pParameterType) noexcept
{
    REQUIRE(nullptr != pParameterType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ParameterType, pParameterType);
}

CfResult CVantorFunctionCallParameter::GetValue(tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Value, pValue);
}

CfResult CVantorFunctionCallParameter::SetParameterType(std::uint8_t parameterType) noexcept
{
    return Assign(m_entity.ParameterType, parameterType);
}

CfResult CVantorFunctionCallParameter::SetValue(const tagCFVARIANT* pValue) noexcept
{
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity.Value, *pValue);
}

} // namespace HmiGfx
