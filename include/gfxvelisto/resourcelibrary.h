#pragma once

#include "cordane/cordane.h"

namespace HmiGfx {

/// The texts, the fonts or the graphics of one locale, as parallel arrays in the order of their
/// addition. What a variant held is cleared.
struct IGfxRDFResourceLibraryObject : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{BFB83322-5FE1-443D-B756-1E7854AFF99C}");

    /// Always 0.
    virtual CfResult GetType(std::uint32_t* pType) noexcept = 0;
    virtual CfResult GetLocale(std::uint32_t* pLocale) noexcept = 0;
    /// REFs, or for fonts SREFs, whose element is the entry's id. Those of texts have the instance 0.
    virtual CfResult GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept = 0;
    virtual CfResult GetResourceArray(tagCFVARIANT* pResources) noexcept = 0;
    /// The formats of graphics; for fonts an array without elements, and for texts no array.
    virtual CfResult GetAttributeArray(tagCFVARIANT* pAttributes) noexcept = 0;

protected:
    ~IGfxRDFResourceLibraryObject() = default;
};

/// A font is written as its description or, while that is empty, as
/// "name,size,italic,underline,strike-out,weight". The text is never parsed back into those fields.
struct IGfxRdfFontDescription : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{025848A8-080D-4428-87ED-BEED50B6DDA2}");

    virtual CfResult SetDescription(CFSTR description) noexcept = 0;
    virtual CfResult SetFontName(CFSTR name) noexcept = 0;
    virtual CfResult SetFontSize(std::int16_t size) noexcept = 0;
    virtual CfResult SetItalic(std::uint8_t italic) noexcept = 0;
    virtual CfResult SetUnderline(std::uint8_t underline) noexcept = 0;
    virtual CfResult SetStrikeOut(std::uint8_t strikeOut) noexcept = 0;
    virtual CfResult SetFontWeight(std::int16_t fontWeight) noexcept = 0;
    virtual CfResult GetDescription(CFSTR* pDescription) noexcept = 0;
    virtual CfResult GetFontName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetFontSize(std::int16_t* pSize) noexcept = 0;
    virtual CfResult GetItalic(std::uint8_t* pItalic) noexcept = 0;
    virtual CfResult GetUnderline(std::uint8_t* pUnderline) noexcept = 0;
    virtual CfResult GetStrikeOut(std::uint8_t* pStrikeOut) noexcept = 0;
    virtual CfResult GetFontWeight(std::int16_t* pFontWeight) noexcept = 0;

protected:
    ~IGfxRdfFontDescription() = default;
};

/// A graphic, which holds one of a blob, a file name and a number. The getters of the other two
/// answer `CF_R_FAILED` and store nothing.
struct IGfxRdfBinaryResourceEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{1ACA2C77-3526-41C6-9BA3-25A73B46AE0A}");

    virtual CfResult SetResource(CfBlob resource) noexcept = 0;
    virtual CfResult SetResourceFormat(std::uint32_t resourceFormat) noexcept = 0;
    /// Changes nothing: the type is that of what the graphic holds.
    virtual CfResult SetDataType(std::uint32_t dataType) noexcept = 0;
    virtual CfResult SetResourceFile(CFSTR resourceFile) noexcept = 0;
    virtual CfResult SetValue(std::uint16_t value) noexcept = 0;
    virtual CfResult GetResource(CfBlob* ppResource) noexcept = 0;
    virtual CfResult GetResourceFormat(std::uint32_t* pResourceFormat) noexcept = 0;
    /// A `CfVarType`.
    virtual CfResult GetDataType(std::uint32_t* pDataType) noexcept = 0;
    virtual CfResult GetResourceFile(CFSTR* ppResourceFile) noexcept = 0;
    virtual CfResult GetValue(std::uint16_t* pValue) noexcept = 0;

protected:
    ~IGfxRdfBinaryResourceEntry() = default;
};

} // namespace HmiGfx
