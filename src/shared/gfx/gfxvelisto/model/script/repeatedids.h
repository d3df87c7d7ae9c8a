#pragma once

#include "support/trace.h"

#include <algorithm>
#include <vector>

namespace HmiGfx {

/// Writes a record in `format`, whose %1 is `operation` and %2 the id, for each id that two or more of the
/// `objects` have in their entities; then fails.
CfResult FailOnRepeatedIds(const Trace::Operation& operation, const char* format, const auto& objects)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(objects.size());
    for (const auto& object : objects)
        ids.push_back(object->GetEntity().Id);
    std::ranges::sort(ids);
    bool hasFailed = false;
    for (auto repeated = std::ranges::adjacent_find(ids); repeated != ids.end();
         repeated = std::adjacent_find(std::upper_bound(repeated, ids.end(), *repeated), ids.end())) {
        Trace::Write(Trace::kFailure, format, operation, *repeated);
        hasFailed = true;
    }
    return hasFailed ? CF_R_FAILED : CF_SUCCESS;
}

} // namespace HmiGfx
