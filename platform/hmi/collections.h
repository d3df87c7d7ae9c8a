#pragma once

#include "cordane/cordane.h"

namespace HmiGfx {

/// A row of objects. The caller asks each for the interface it needs.
struct IHmiCollection : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{8F91140D-E08B-412D-9DC0-00C511C66707}");

    virtual CfResult GetCount(std::uint32_t* pCount) noexcept = 0;
    virtual CfResult GetItem(std::uint32_t index, ICfUnknown** ppItem) noexcept = 0;

protected:
    ~IHmiCollection() = default;
};

/// A row of values.
struct IHmiVariantCollection : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{EF518748-85E9-4841-B165-7CE661A9DEC3}");

    virtual CfResult GetCount(std::uint32_t* pCount) noexcept = 0;
    virtual CfResult GetItem(std::uint32_t index, tagCFVARIANT* pItem) noexcept = 0;

protected:
    ~IHmiVariantCollection() = default;
};

} // namespace HmiGfx
