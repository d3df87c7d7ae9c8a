#pragma once

#include "gfxvelisto/rdfbase.h"

namespace HmiGfx {

struct IGfxRDFProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{0235A596-C86E-42CF-9550-7B265933E5A2}");

    virtual CfResult GetPropertyID(std::uint32_t* pPropertyID) noexcept = 0;
    /// `CF_R_INVALID_ARGUMENTS` when the value is empty. A failure leaves `*pValue` as it was.
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    /// The low byte of the value's `CfVarType`.
    virtual CfResult GetDatatype(std::uint8_t* pDataType) noexcept = 0;
    virtual CfResult HasName(bool* pbHasName) noexcept = 0;
    /// `CF_R_NOT_EXISTING` when there is none.
    virtual CfResult GetName(CFSTR* ppstrName) noexcept = 0;

protected:
    ~IGfxRDFProperty() = default;
};

/// One graphic object, the screen itself, or the description of a part. Its properties are set through the root.
struct IGfxRDFScreenItem : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{83F5E795-5D96-401D-A35F-A91EFA05AF38}");

    virtual CfResult GetType(std::uint32_t* pItemType) noexcept = 0;
    /// `CF_R_NOT_EXISTING` when there is none.
    virtual CfResult GetTypeName(CFSTR* pItemTypeName) noexcept = 0;
    virtual CfResult GetElementId(std::uint32_t* pElementId) noexcept = 0;
    /// Succeeds with null when there are no properties.
    virtual CfResult GetFirstProperty(IGfxRDFProperty** ppProperty) noexcept = 0;
    /// Needs a cursor that has been set. Ends with null and `CF_R_FAILED`.
    virtual CfResult GetNextProperty(IGfxRDFProperty** ppProperty) noexcept = 0;
    /// The first with that id. `CF_R_NOT_EXISTING`, and nothing stored, when there is none.
    virtual CfResult GetPropertyById(std::uint32_t propertyId, IGfxRDFProperty** ppProperty) noexcept = 0;
    /// Sets the cursor: `GetNextProperty` goes on with the property after `nIndex`.
    virtual CfResult SetPropertyIndex(std::int32_t nIndex) noexcept = 0;

protected:
    ~IGfxRDFScreenItem() = default;
};

struct IGfxRDFScreenItem2 : IGfxRDFScreenItem {
    static constexpr CfUUID IID = CfUUIDFromString("{F6AE84F7-B3CD-483D-B5DA-7E0D2EBEDF89}");

    /// Only the screen has the screen's type: giving it to another element fails with `CF_R_ALREADY_EXISTING`,
    /// and giving the screen another fails with `CF_R_INVALID_ARGUMENTS`.
    virtual CfResult SetType(std::uint32_t itemType) noexcept = 0;
    virtual CfResult SetTypeName(CFSTR itemTypeName) noexcept = 0;
    /// The root goes on knowing the item by the id under which it was added.
    virtual CfResult SetElementId(std::uint32_t elementId) noexcept = 0;

protected:
    ~IGfxRDFScreenItem2() = default;
};

/// An object that hangs on a property of an item, or of another part.
struct IGfxRDFScreenItemPart : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{AA5F91B2-7E60-4957-B132-C00050A203C1}");

    virtual CfResult GetParentItem(std::uint32_t* pParentElementId) noexcept = 0;
    virtual CfResult GetParentProperty(std::uint32_t* pParentPropertyId) noexcept = 0;
    /// `CF_R_NOT_EXISTING` when there is none.
    virtual CfResult GetParentPropertyName(CFSTR* pParentPropertyName) noexcept = 0;
    /// The part's own type, element id and properties.
    virtual CfResult GetScreenItemDescription(IGfxRDFScreenItem** ppScreenItem) noexcept = 0;

protected:
    ~IGfxRDFScreenItemPart() = default;
};

struct IGfxRDFScreenItemPart2 : IGfxRDFScreenItemPart {
    static constexpr CfUUID IID = CfUUIDFromString("{9311C654-FE41-433F-A694-FBAE085D39A5}");

    virtual CfResult SetParentItem(std::uint32_t parentElementId) noexcept = 0;
    virtual CfResult SetParentProperty(std::uint32_t parentPropertyId) noexcept = 0;
    virtual CfResult SetParentPropertyName(CFSTR parentPropertyName) noexcept = 0;

protected:
    ~IGfxRDFScreenItemPart2() = default;
};

} // namespace HmiGfx
