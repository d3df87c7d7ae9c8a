#pragma once

// What makes a property change at run time. A setter refuses a flag that comes as a byte unless it is 0 or 1,
// and a direction, a condition or a rate above 255, with `CF_R_INVALID_ARGUMENTS`, and changes nothing.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/trigger.h"

namespace HmiGfx {

/// Shared by the setters of the tag, flashing and property-link dynamics: each object answers it with its own.
inline constexpr CfUUID kDynamicSettersId = CfUUIDFromString("{B4F10F64-C30E-439F-9350-EC343F549AD9}");

/// The property follows a tag.
struct IGfxRdfTarv20TagDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{0067ADA6-F345-45DF-8081-F122BD1ACFF9}");

    virtual CfResult GetTagId(tagCFSREF** pTagID) noexcept = 0;
    virtual CfResult IsDirect(bool* pIsDirect) noexcept = 0;
    virtual CfResult GetAffectsCurrentQuality(bool* pAffects) noexcept = 0;
    /// 0 is to the property, 1 both ways, 2 to the tag.
    virtual CfResult GetDirection(std::uint32_t* pDirection) noexcept = 0;

protected:
    ~IGfxRdfTarv20TagDynamic() = default;
};

struct IGfxRdfTarv20TagDynamic2 : IGfxRdfTarv20TagDynamic {
    static constexpr CfUUID IID = kDynamicSettersId;

    using IGfxRdfTarv20TagDynamic::IsDirect;

    virtual CfResult SetTagId(const tagCFSREF* pTagID) noexcept = 0;
    virtual CfResult IsDirect(std::uint8_t isDirect) noexcept = 0;
    virtual CfResult SetAffectsCurrentQuality(std::uint8_t affects) noexcept = 0;
    virtual CfResult SetDirection(std::uint32_t direction) noexcept = 0;

protected:
    ~IGfxRdfTarv20TagDynamic2() = default;
};

/// The property alternates between two values.
struct IGfxRdfTarv20FlashingDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D3592D0A-E259-4165-A457-3FF584EE5E4F}");

    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetAlternateValue(tagCFVARIANT* pValue) noexcept = 0;
    /// 0 is never, 1 always, 2 on a range violation.
    virtual CfResult GetFlashingCondition(std::uint32_t* pFlashingCondition) noexcept = 0;
    /// 0 is slow, 1 medium, 2 fast.
    virtual CfResult GetFlashingRate(std::uint32_t* pFlashingRate) noexcept = 0;

protected:
    ~IGfxRdfTarv20FlashingDynamic() = default;
};

struct IGfxRdfTarv20FlashingDynamic2 : IGfxRdfTarv20FlashingDynamic {
    static constexpr CfUUID IID = kDynamicSettersId;

    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetAlternateValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetFlashingCondition(std::uint32_t flashingCondition) noexcept = 0;
    virtual CfResult SetFlashingRate(std::uint32_t flashingRate) noexcept = 0;

protected:
    ~IGfxRdfTarv20FlashingDynamic2() = default;
};

/// The property shows the entry of a list that a tag selects.
struct IGfxRdfTarv20ResourceListDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{F59F1D90-3D08-4B3B-9563-01716F4C350E}");

    virtual CfResult GetResourceList(tagCFREF** ppResourceList) noexcept = 0;
    virtual CfResult GetTag(tagCFREF** ppTag) noexcept = 0;

protected:
    ~IGfxRdfTarv20ResourceListDynamic() = default;
};

struct IGfxRdfTarv20ResourceListDynamic2 : IGfxRdfTarv20ResourceListDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{5E9714E9-E2EC-4281-8B40-6B1273675BDD}");

    virtual CfResult SetResourceList(const tagCFREF* pResourceList) noexcept = 0;
    virtual CfResult SetTag(const tagCFREF* pTag) noexcept = 0;

protected:
    ~IGfxRdfTarv20ResourceListDynamic2() = default;
};

/// The property follows a property of another item.
struct IGfxRdfTarv20PropertyLinkDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E256F435-80D7-4912-A763-F6913ABD80F5}");

    virtual CfResult GetSourceScreenElementId(std::uint32_t* pElementId) noexcept = 0;
    virtual CfResult GetSourcePropertyId(std::uint32_t* pPropertyId) noexcept = 0;
    /// True also for a name that was set to the empty text.
    virtual CfResult HasName(bool* pbHasName) noexcept = 0;
    /// `CF_R_NOT_EXISTING` when the name is empty.
    virtual CfResult GetName(CFSTR* ppstrName) noexcept = 0;

protected:
    ~IGfxRdfTarv20PropertyLinkDynamic() = default;
};

struct IGfxRdfTarv20PropertyLinkDynamic2 : IGfxRdfTarv20PropertyLinkDynamic {
    static constexpr CfUUID IID = kDynamicSettersId;

    virtual CfResult SetSourceScreenElementId(std::uint32_t elementId) noexcept = 0;
    virtual CfResult SetSourcePropertyId(std::uint32_t propertyId) noexcept = 0;
    /// Refuses null.
    virtual CfResult SetSourcePropertyName(CFSTR propertyName) noexcept = 0;

protected:
    ~IGfxRdfTarv20PropertyLinkDynamic2() = default;
};

/// A script computes the property whenever one of the triggers fires.
struct IGfxRdfTarv20ScriptDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{F871BFC6-BA03-015A-E2D4-E6F92A7D34C6}");

    virtual CfResult GetScriptId(tagCFREF** pScriptId) noexcept = 0;
    /// `CF_R_NOT_EXISTING`, and nothing stored, when there are no triggers.
    virtual CfResult GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;
    /// Ends with `CF_R_FAILED` and stores nothing.
    virtual CfResult NextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;

protected:
    ~IGfxRdfTarv20ScriptDynamic() = default;
};

struct IGfxRdfTarv20ScriptDynamic2 : IGfxRdfTarv20ScriptDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{A6CD5843-1762-CD20-AD60-2C2C0F5346BF}");

    /// A trigger that is handed in keeps its own type.
    virtual CfResult AddTrigger(std::uint8_t triggerType, IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;
    virtual CfResult SetScriptId(const CCfREF& scriptId) noexcept = 0;

protected:
    ~IGfxRdfTarv20ScriptDynamic2() = default;
};

/// Ties one property of an item to a dynamic.
struct IGfxRdfTarv20ScreenDynamicRecord : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E749C4D7-C5FF-0BF9-BFA4-AFD534D84F0D}");

    virtual CfResult GetScreenElementId(std::uint32_t* pScreenElementId) noexcept = 0;
    virtual CfResult GetPropertyId(std::uint32_t* pPropertyID) noexcept = 0;
    /// The kind that is written: 1 tag, 2 script, 3 resource list, 4 property link, 6 flashing.
    virtual CfResult GetDynamicType(std::uint8_t* pDynamicType) noexcept = 0;

    // When the record has no dynamic of the kind, `create` makes one, which becomes the kind that is
    // written; without it, the answer is `CF_R_FAILED` and nothing is stored.
    virtual CfResult GetTagDynamic(std::uint8_t create, IGfxRdfTarv20TagDynamic** ppTagDynamic) noexcept = 0;
    virtual CfResult GetScriptDynamic(std::uint8_t create, IGfxRdfTarv20ScriptDynamic** ppScriptDynamic) noexcept = 0;
    virtual CfResult GetFlashingDynamic(std::uint8_t create, IGfxRdfTarv20FlashingDynamic** ppDynamic) noexcept = 0;
    virtual CfResult GetPropertyLinkDynamic(std::uint8_t create,
                                            IGfxRdfTarv20PropertyLinkDynamic** ppDynamic) noexcept = 0;
    virtual CfResult GetResourceListDynamic(std::uint8_t create,
                                            IGfxRdfTarv20ResourceListDynamic** ppDynamic) noexcept = 0;

    virtual CfResult HasName(bool* pbHasName) noexcept = 0;
    /// Of the property; empty when it has none.
    virtual CfResult GetName(CFSTR* ppstrName) noexcept = 0;
    virtual CfResult GetValueConverter(tagCFREF** prefValueConverter) noexcept = 0;

protected:
    ~IGfxRdfTarv20ScreenDynamicRecord() = default;
};

struct IGfxRdfTarv20ScreenDynamicRecord2 : IGfxRdfTarv20ScreenDynamicRecord {
    static constexpr CfUUID IID = CfUUIDFromString("{41459EB3-26B6-25D0-AF66-6D405B404AD9}");

    virtual CfResult SetScreenElementId(std::uint32_t screenElementId) noexcept = 0;
    virtual CfResult SetPropertyId(std::uint32_t propertyId) noexcept = 0;
    virtual CfResult SetValueConverter(const tagCFREF* pValueConverter) noexcept = 0;

protected:
    ~IGfxRdfTarv20ScreenDynamicRecord2() = default;
};

} // namespace HmiGfx
