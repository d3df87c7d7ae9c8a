#pragma once

#include "support/trace.h"
#include "zandelbasics/error.h"

/// A static English text for any code.
const char* GetRdfFwErrorText(RdfFwError error) noexcept;

namespace Trace {

/// Writes a record that ends with a framework error and its text, and returns `CF_R_FAILED`.
template <class... Parameters>
CfResult FrameworkFailure(const char* format, RdfFwError error, const Parameters&... leading) noexcept
{
    Write(kFailure, format, leading..., static_cast<std::int32_t>(error), GetRdfFwErrorText(error));
    return CF_R_FAILED;
}

/// For the answer of a writer's `Create`.
inline CfResult CheckCreate(const Operation& operation, RdfFwError error) noexcept
{
    return error == RDF_OK
               ? CF_SUCCESS
               : FrameworkFailure(
                     "%1: Failed to create an object for the data collection. Framework error code: %2 => %3", error,
                     operation);
}

} // namespace Trace
