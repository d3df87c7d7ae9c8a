/*
 * Writes the failure records for reads whose getter gave nothing usable, each naming the getter
 * and what is left out. The templates in the header reach these functions only once something is
 * missing or unfit.
 */
#include "conversion/hostcalls.h"

namespace Hmi::detail {

namespace {

/// What a read leaves out, for a record: "script 2 of script module 1".
using LeftOut = std::array<char, 256>;

} // namespace

void ReportNotFound(const char* getter, CfResult result, std::span<const Place> leftOut) noexcept
{
    // Tested first, so that no text is composed when the record would not be written.
    if (!Trace::IsEnabled(Trace::kFailure))
        return;
    LeftOut text{};
    Describe(leftOut, text);
    const WhereOutside named(leftOut);
    // A success gets here when the object handed out is empty, so there is no error text to look
    // up.
    if (!CfFailed(result))
        Trace::Write(Trace::kFailure, "The host's %1 succeeded but handed out nothing, and the read leaves out %2",
                     getter, text.data());
    else if (result == CF_R_NOT_EXISTING)
        Trace::Write(Trace::kFailure, "The host's %1 found none, and the read leaves out %2", getter, text.data());
    else
        Trace::Write(Trace::kFailure, "The host's %1 failed: 0x%2:X (%3), and the read leaves out %4", getter, result,
                     CfErrorInfoGetText(result), text.data());
}

void ReportUnfit(const char* getter, std::uint32_t value, std::span<const Place> leftOut) noexcept
{
    if (!Trace::IsEnabled(Trace::kFailure))
        return;
    LeftOut text{};
    Describe(leftOut, text);
    const WhereOutside named(leftOut);
    Trace::Write(Trace::kFailure, "The host's %1 gave %2, and the read leaves out %3", getter, value, text.data());
}

} // namespace Hmi::detail
