#pragma once

// The kinds of a screen's actions and dynamics that a write of a host screen takes, in one place for the write and
// the read: a write refuses any other, so a read gives the host none of another kind, and what it makes can be
// written back. Of triggers, `IsTriggerKind` says the same.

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

} // namespace WrittenKinds
