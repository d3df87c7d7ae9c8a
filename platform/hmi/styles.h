#pragma once

#include "cordane/arrayinterfaces.h"
#include "hmi/collections.h"

namespace HmiGfx {

struct IHmiStylePart2;

/// Holds a value or, when it is complex, parts.
struct IHmiStyleProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{D6527C71-C2D7-4935-8D7F-2565CD4F7F4E}");

    virtual CfResult GetPropertyId(std::uint32_t* pPropertyId) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    /// Of `IHmiStylePart`.
    virtual CfResult GetParts(IHmiCollection** ppParts) noexcept = 0;
    virtual CfResult IsComplex(bool* pIsComplex) noexcept = 0;

protected:
    ~IHmiStyleProperty() = default;
};

struct IHmiStyleProperty2 : IHmiStyleProperty {
    static constexpr CfUUID IID = CfUUIDFromString("{B827B118-D307-496E-99AC-BCFCF93E80B6}");

    virtual CfResult CreatePart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept = 0;
    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IHmiStyleProperty2() = default;
};

/// A common part of a style, or a part of a complex property.
struct IHmiStylePart : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{DE7DFB7B-6AE9-4A4F-8A5D-ED14B568E4BE}");

    virtual CfResult GetTypeId(std::uint32_t* pTypeId) noexcept = 0;
    /// Of `IHmiStyleProperty`.
    virtual CfResult GetProperties(IHmiCollection** ppProperties) noexcept = 0;

protected:
    ~IHmiStylePart() = default;
};

struct IHmiStylePart2 : IHmiStylePart {
    static constexpr CfUUID IID = CfUUIDFromString("{491FFD13-6091-43C6-B2AF-20B087E35777}");

    virtual CfResult CreateProperty(std::uint32_t propertyId, IHmiStyleProperty2** ppProperty) noexcept = 0;

protected:
    ~IHmiStylePart2() = default;
};

/// The look of one type of screen item.
struct IHmiStyleItem : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{BFD417D0-8F9B-406A-A81D-17980E0E58EB}");

    virtual CfResult GetTypeId(std::uint32_t* pTypeId) noexcept = 0;
    /// Of `IHmiStyleProperty`.
    virtual CfResult GetProperties(IHmiCollection** ppProperties) noexcept = 0;
    virtual CfResult GetPropertyValue(std::uint32_t propertyId, tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetFlag(bool* pFlag) noexcept = 0;

protected:
    ~IHmiStyleItem() = default;
};

struct IHmiStyleItem2 : IHmiStyleItem {
    static constexpr CfUUID IID = CfUUIDFromString("{74682DF0-16C9-4EEB-9A93-77DBD8203ED1}");

    virtual CfResult CreateProperty(std::uint32_t propertyId, IHmiStyleProperty2** ppProperty) noexcept = 0;
    virtual CfResult SetPropertyValue(std::uint32_t propertyId, const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetFlag(bool flag) noexcept = 0;

protected:
    ~IHmiStyleItem2() = default;
};

struct IHmiStyle : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{BDA2DB5E-1B04-41AF-B380-60EAC9B8BDB7}");

    /// Of `IHmiStyleItem`.
    virtual CfResult GetStyleItems(IHmiCollection** ppItems) noexcept = 0;
    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    /// Of `IHmiStylePart`.
    virtual CfResult GetCommonParts(IHmiCollection** ppParts) noexcept = 0;

protected:
    ~IHmiStyle() = default;
};

struct IHmiStyle2 : IHmiStyle {
    static constexpr CfUUID IID = CfUUIDFromString("{81497C0E-74F7-479B-8B2B-EFF6C705E353}");

    virtual CfResult CreateStyleItem(std::uint32_t typeId, CFSTR name, IHmiStyleItem2** ppItem) noexcept = 0;
    virtual CfResult SetId(std::uint32_t id) noexcept = 0;
    /// Of REFs.
    virtual CfResult SetRenderingTemplates(ICfArrayVariant* pTemplates) noexcept = 0;
    virtual CfResult GetRenderingTemplates(ICfArrayVariant** ppTemplates) noexcept = 0;
    virtual CfResult CreateCommonPart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept = 0;

protected:
    ~IHmiStyle2() = default;
};

} // namespace HmiGfx
