/*
 * Answers questions about one property by reading the shared entity anew at each call, so that no
 * getter keeps a copy. Each getter refuses a null out pointer before it touches the entity, and
 * CATCH_RETURN turns an exception into a result, since none may leave a noexcept method.
 */
#include "model/screen/property.h"

#include "gfxvelisto/converters.h"
#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CfResult CRDFProperty::GetPropertyID(std::uint32_t* pPropertyID) noexcept
try {
    REQUIRE(nullptr != pPropertyID, CF_R_INVALID_ARGUMENTS);
    return Store(GetEntity().PropertyId, pPropertyID);
}
CATCH_RETURN

CfResult CRDFProperty::GetValue(tagCFVARIANT* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    CCfVariant value;
    // The conversion fills a local first, so that a failure returns before anything is moved to
    // pValue.
    RETURN_IF_FAILED(CRdfToVantor::GetVariant(GetEntity().Value, value));
    Ignore(value.MoveTo(pValue));
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFProperty::GetDatatype(std::uint8_t* pDataType) noexcept
try {
    REQUIRE(nullptr != pDataType, CF_R_INVALID_ARGUMENTS);
    // The type is derived from the value at each call, not stored beside it.
    return Store(CRdfToVantor::GetVariantType(GetEntity().Value), pDataType);
}
CATCH_RETURN

CfResult CRDFProperty::HasName(bool* pbHasName) noexcept
try {
    REQUIRE(nullptr != pbHasName, CF_R_INVALID_ARGUMENTS);
    return Store(!ToCf(GetEntity().Name.Text).IsEmpty(), pbHasName);
}
CATCH_RETURN

CfResult CRDFProperty::GetName(CFSTR* ppstrName) noexcept
try {
    REQUIRE(nullptr != ppstrName, CF_R_INVALID_ARGUMENTS);
    return StoreUnlessEmpty(GetEntity().Name.Text, ppstrName);
}
CATCH_RETURN

} // namespace HmiGfx
