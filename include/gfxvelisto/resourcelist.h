#pragma once

#include "cordane/cordane.h"

namespace HmiGfx {

/// Ties a value, or a range of values, to a text or a graphic.
struct IGfxRDFResourceListEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{46A8FEF7-5AA0-46F2-AE31-DD9CB7D9C81B}");

    virtual CfResult GetSubElementID(std::uint32_t* pSubElementID) noexcept = 0;
    virtual CfResult GetFlags(std::uint32_t* pFlags) noexcept = 0;
    virtual CfResult GetRefElementID(std::uint32_t* pElementID) noexcept = 0;
    /// As of its list's last `GetResourceID`, and null before the first. What the pointer held is destroyed.
    virtual CfResult GetRefElementIDAsVantorID(tagCFSREF** ppVantorID) noexcept = 0;
    virtual CfResult GetValue(std::int32_t* pValue) noexcept = 0;
    virtual CfResult GetValueRange1(std::int32_t* pValueRange) noexcept = 0;
    virtual CfResult GetValueRange2(std::int32_t* pValueRange) noexcept = 0;
    virtual CfResult SetSubElementID(std::uint32_t subElementId) noexcept = 0;
    virtual CfResult SetFlags(std::uint8_t flags) noexcept = 0;
    virtual CfResult SetRefElementID(std::uint32_t elementId) noexcept = 0;
    virtual CfResult SetValue(std::int32_t value) noexcept = 0;
    virtual CfResult SetValueRange1(std::int32_t valueRange) noexcept = 0;
    virtual CfResult SetValueRange2(std::int32_t valueRange) noexcept = 0;

protected:
    ~IGfxRDFResourceListEntry() = default;
};

/// Its `QueryInterface` does not answer the interface that it extends.
struct IGfxRDFGraphicListEntry : IGfxRDFResourceListEntry {
    static constexpr CfUUID IID = CfUUIDFromString("{37E2BECB-2492-4835-A715-F054B504BA33}");

    virtual CfResult GetFlashingEnabled(bool* pEnabled) noexcept = 0;
    virtual CfResult GetFlashingRate(std::uint32_t* pFlashingRate) noexcept = 0;
    virtual CfResult GetFlashingGraphicRefElementID(std::uint32_t* pElementID) noexcept = 0;
    virtual CfResult GetUseFlashingTransparentColor(bool* pUseFlashingColor) noexcept = 0;
    virtual CfResult GetFlashingTransparentColor(std::uint32_t* pColor) noexcept = 0;
    virtual CfResult GetUseTransparentColor(bool* pUseTransparentColor) noexcept = 0;
    virtual CfResult GetTransparentColor(std::uint32_t* pColor) noexcept = 0;
    virtual CfResult EnableFlashing(bool enable) noexcept = 0;
    virtual CfResult SetFlashingRate(std::uint32_t flashingRate) noexcept = 0;
    virtual CfResult SetFlashingGraphicRefElementID(std::uint32_t elementId) noexcept = 0;
    virtual CfResult UseFlashingTransparentColor(bool use) noexcept = 0;
    virtual CfResult SetFlashingTransparentColor(std::uint32_t color) noexcept = 0;
    virtual CfResult UseTransparentColor(bool use) noexcept = 0;
    virtual CfResult SetTransparentColor(std::uint32_t color) noexcept = 0;

protected:
    ~IGfxRDFGraphicListEntry() = default;
};

/// A text list or a graphic list. Its enumeration ends with null and `CF_SUCCESS`.
struct IGfxRDFResourceListObject : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{570F0312-58DB-4422-8694-7ACA98354E3A}");

    /// Also gives each entry its reference, in the same instance. What the pointer held is destroyed.
    virtual CfResult GetResourceID(std::uint32_t instance, tagCFSREF** pResourceID) noexcept = 0;
    /// 1 is a text list, 2 a graphic list.
    virtual CfResult GetType(std::uint32_t* pType) noexcept = 0;
    virtual CfResult GetResourceListID(std::uint32_t* pID) noexcept = 0;
    virtual CfResult GetResourceListName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetRefObjectID(std::uint32_t* pID) noexcept = 0;
    virtual CfResult GetUserID(std::uint32_t* pID) noexcept = 0;
    virtual CfResult GetRangeType(std::uint32_t* pRangeType) noexcept = 0;
    virtual CfResult GetFirstResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept = 0;
    virtual CfResult GetNextResourceListEntry(IGfxRDFResourceListEntry** ppItem) noexcept = 0;
    /// Null and `CF_R_FAILED` past the end.
    virtual CfResult GetResourceListEntryByIndex(std::uint32_t nIndex, IGfxRDFResourceListEntry** ppItem) noexcept = 0;
    virtual CfResult GetEntryCount(std::uint32_t* pEntryCount) noexcept = 0;
    virtual CfResult SetRefObjectID(std::uint32_t id) noexcept = 0;
    virtual CfResult SetUserID(std::uint32_t id) noexcept = 0;
    virtual CfResult SetRangeType(std::uint32_t rangeType) noexcept = 0;
    /// Each answers `CF_R_FAILED` on a list of the other kind.
    virtual CfResult AddTextListEntry(IGfxRDFResourceListEntry** ppTextListEntryInformation) noexcept = 0;
    virtual CfResult AddGraphicListEntry(IGfxRDFGraphicListEntry** ppGraphicListEntry) noexcept = 0;

protected:
    ~IGfxRDFResourceListObject() = default;
};

} // namespace HmiGfx
