#include "model/script/functioncallparameter.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CVantorFunctionCallParameter::GetParameterType(std::uint32_t* pParameterType) noexcept
try {
    REQUIRE(nullptr != pParameterType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ParameterType, pParameterType);
}
CATCH_RETURN

CfResult CVantorFunctionCallParameter::GetValue(tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Value, pValue);
}
CATCH_RETURN

CfResult CVantorFunctionCallParameter::SetParameterType(std::uint8_t parameterType) noexcept
try {
    return Assign(m_entity.ParameterType, parameterType);
}
CATCH_RETURN

CfResult CVantorFunctionCallParameter::SetValue(const tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(m_entity.Value, *pValue);
}
CATCH_RETURN

} // namespace HmiGfx
