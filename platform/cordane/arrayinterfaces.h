#pragma once

#include "cordane/cordane.h"

/// A list of values that never changes.
struct ICfArrayVariant : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{2EEA6807-CD72-4BC0-B5C5-B4D69DC2F579}");

    virtual CfResult GetCount(std::uint32_t* pCount) noexcept = 0;
    /// Stores a copy for the caller to clear. What `*pValue` held is overwritten, not cleared.
    virtual CfResult GetAt(std::uint32_t index, tagCFVARIANT* pValue) noexcept = 0;
    /// Lends the element for as long as the array lives.
    virtual CfResult GetAtPtr(std::uint32_t index, const tagCFVARIANT** ppValue) noexcept = 0;

protected:
    ~ICfArrayVariant() = default;
};

/// A list of objects that never changes.
struct ICfArrayIUnknown : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{9D041115-1D28-4F43-B27C-385A9A84CFF1}");

    virtual CfResult GetCount(std::uint32_t* pCount) noexcept = 0;
    /// `CF_R_NULL_ELEMENT` and null for an empty place.
    virtual CfResult GetAt(std::uint32_t index, ICfUnknown** ppElement) noexcept = 0;

protected:
    ~ICfArrayIUnknown() = default;
};
