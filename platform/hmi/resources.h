#pragma once

#include "hmi/collections.h"

namespace HmiGfx {

namespace HmiResourceKind {
inline constexpr std::uint32_t Text = 1;
inline constexpr std::uint32_t Font = 2;
inline constexpr std::uint32_t Graphic = 3;
} // namespace HmiResourceKind

/// One resource in all its languages. The object also answers the interface of its kind, whose
/// getter hands out safe arrays of equal length, with one element for each language.
struct IHmiResourceEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{46BEB335-2177-4DA1-8CD7-F792F707B3D7}");

    virtual CfResult GetResourceId(std::uint32_t* pResourceId) noexcept = 0;

protected:
    ~IHmiResourceEntry() = default;
};

struct IHmiTextResource : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{944C07FC-6D74-4FCD-A40F-7992B3FAEBCA}");

    /// Arrays of `CF_VT_U32` and `CF_VT_STRING`.
    virtual CfResult GetTexts(tagCFVARIANT* pLanguages, tagCFVARIANT* pTexts) noexcept = 0;
    virtual CfResult SetText(std::uint32_t language, CFSTR text) noexcept = 0;

protected:
    ~IHmiTextResource() = default;
};

struct IHmiFontResource : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{86BAF8DB-C263-4F69-AE79-AF2276C8D5FA}");

    /// Arrays of `CF_VT_U32` and `CF_VT_STRING`.
    virtual CfResult GetFonts(tagCFVARIANT* pLanguages, tagCFVARIANT* pDescriptions) noexcept = 0;
    virtual CfResult SetFont(std::uint32_t language, CFSTR description) noexcept = 0;

protected:
    ~IHmiFontResource() = default;
};

struct IHmiGraphicResource : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{4CC763BC-5135-477C-81EE-44C61AD71950}");

    /// Arrays of `CF_VT_U32`, `CF_VT_U32` and `CF_VT_BLOB`.
    virtual CfResult GetGraphics(tagCFVARIANT* pLanguages, tagCFVARIANT* pFormats, tagCFVARIANT* pData) noexcept = 0;
    virtual CfResult SetGraphic(std::uint32_t language, std::uint32_t format, CfBlob data) noexcept = 0;

protected:
    ~IHmiGraphicResource() = default;
};

struct IHmiResourceLibrary : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{A9638A08-7416-4870-98DF-1A3E6251304E}");

    /// Of `IHmiResourceEntry`.
    virtual CfResult GetEntries(std::uint32_t kind, IHmiCollection** ppEntries) noexcept = 0;
    virtual CfResult GetOrCreateEntry(const std::uint32_t* pResourceId, std::uint32_t kind,
                                      IHmiResourceEntry** ppEntry) noexcept = 0;

protected:
    ~IHmiResourceLibrary() = default;
};

} // namespace HmiGfx
