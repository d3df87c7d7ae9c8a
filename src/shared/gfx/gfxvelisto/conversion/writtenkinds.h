#pragma once

// The kinds of a screen's actions, dynamics and mapping entries that a write of a host screen takes, in one place for
// the write and the read: a write refuses any other, so a read gives the host none of another kind, and what it makes
// can be written back. Of triggers, `IsTriggerKind` says the same.

#include "hmi/hmi.h"

#include <cstdint>

namespace WrittenKinds {

constexpr bool IsAction(std::uint32_t type) noexcept
{
    return type == HmiGfx::HmiActionType::Script || type == HmiGfx::HmiActionType::FunctionList;
}

/// Including a resource-list dynamic, which a write takes and leaves out.
constexpr bool IsDynamic(std::uint32_t type) noexcept
{
    using namespace HmiGfx::HmiDynamicType;
    return type == Tag || type == Script || type == ResourceList || type == PropertyLink || type == Flashing;
}

/// Whether a mapping table of `conditionType` holds range entries; one of any other holds simple entries, and a write
/// refuses an entry of the other kind.
constexpr bool HoldsRangeEntries(std::uint32_t conditionType) noexcept
{
    return conditionType == HmiGfx::HmiConditionType::Range;
}

} // namespace WrittenKinds
