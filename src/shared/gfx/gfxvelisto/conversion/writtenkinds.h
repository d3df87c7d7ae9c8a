#pragma once

// The kinds of a screen's actions, dynamics, local tags and mapping entries that a write of a host screen takes, in one
// place for the write and the read: a write refuses any other, so a read gives the host none of another kind, and what
// it makes can be written back. Of triggers, `IsTriggerKind` says the same.

#include "hmi/hmi.h"

#include <cstdint>
#include <iterator>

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
/// Whether a write takes a local tag or member of the host's `kind`.
constexpr bool IsLocalTagKind(std::uint32_t kind) noexcept
{
    using namespace HmiGfx::HmiLocalTagKind;
    return kind == Simple || kind == Structure || kind == Enumeration || kind == Array;
}

/// The host's kind of a local tag or member of the blob's `type`, which tags and members number alike; 0, which no
/// write takes, for a multiplex one, which the host has no kind for, and for an unknown one.
constexpr std::uint32_t LocalTagKindOf(std::uint8_t type) noexcept
{
    using namespace HmiGfx::HmiLocalTagKind;
    constexpr std::uint32_t kKinds[] = {Simple, Structure, Array, Enumeration};
    return type < std::size(kKinds) ? kKinds[type] : 0;
}

constexpr bool HoldsRangeEntries(std::uint32_t conditionType) noexcept
{
    return conditionType == HmiGfx::HmiConditionType::Range;
}

} // namespace WrittenKinds
