/*
 * Finds and replaces the id of the call that a parameter passes, and gives hosts access to the
 * parameter's type and value. The reference to a call comes in two forms, by id or by name;
 * reading handles both, and replacing turns either into the form by id.
 */
#include "model/script/functioncallparameter.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

std::optional<std::uint32_t> NestedCallId(const CRdfVantorFunctionCallParameter& parameter)
{
    // Both tests are needed: the type says that a call is passed, and the value must hold a
    // reference for SRef to read.
    if (parameter.ParameterType != CRdfVantorFunctionCallParameterType::FUNCTION_ID ||
        parameter.Value.GetType() != RdfFwDataType::SRef)
        return std::nullopt;
    const CRdfFwSRef reference = parameter.Value.SRef();
    if (reference.Type != CRdfFwSRefType::Name)
        return reference.Id.Get(CRdfFwVantorID::Element);
    // Zeroed first because the result of the split is ignored: when the split fills nothing in,
    // the id is 0, not nullopt.
    tagCFREF ref{};
    Ignore(CfSplitRefName(ToCf(reference.Name).GetString(), &ref));
    return ref.element;
}

void SetNestedCallId(CRdfVantorFunctionCallParameter& parameter, std::uint32_t callId)
{
    // Works on a copy, which replaces the whole value at the end. The value must already be a
    // reference, as it is wherever NestedCallId finds an id.
    CRdfFwSRef reference = parameter.Value.SRef();
    if (reference.Type == CRdfFwSRefType::Name) {
        tagCFREF ref{};
        Ignore(CfSplitRefName(ToCf(reference.Name).GetString(), &ref));
        // Takes over all parts of the id that the name stands for. This must come before the
        // element is set below: a name with element 4 and a callId of 11 ends with element 11 and
        // the other parts from the name.
        reference.Id = ToRdf(&ref);
    }
    reference.Type = CRdfFwSRefType::Id;
    reference.Name = {};
    reference.Id.Set(CRdfFwVantorID::Element, callId);
    parameter.Value = CRdfFwVariant(std::move(reference));
}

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
    return Assign(THIS_OPERATION, m_entity.ParameterType, parameterType);
}
CATCH_RETURN

CfResult CVantorFunctionCallParameter::SetValue(const tagCFVARIANT* pValue) noexcept
try {
    // Checked here because the pointer is dereferenced in the next statement.
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Assign(THIS_OPERATION, m_entity.Value, *pValue);
}
CATCH_RETURN

} // namespace HmiGfx
