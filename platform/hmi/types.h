#pragma once

#include "hmi/collections.h"

namespace HmiGfx {

namespace HmiTypeSpecifier {
inline constexpr std::uint32_t Ref = 0x1A;
inline constexpr std::uint32_t ScreenModelPart = 0x1111;
} // namespace HmiTypeSpecifier

/// How many item parts a property holds.
namespace HmiMultiplicity {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Single = 1;
inline constexpr std::uint32_t Multiple = 3;
} // namespace HmiMultiplicity

namespace HmiRangeType {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Interval = 1;
inline constexpr std::uint32_t List = 2;
} // namespace HmiRangeType

/// What a tag property is bound to.
namespace HmiTagPropertyKind {
inline constexpr std::uint32_t Unknown = 0;
inline constexpr std::uint32_t Simple = 1;
inline constexpr std::uint32_t Complex = 2;
} // namespace HmiTagPropertyKind

/// Describes a property of a screen object or of a type.
struct IHmiPropertyInfo : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{146F0CD4-2D30-4092-9B27-287ABFA9EE0A}");

    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult Initialize(std::uint32_t typeSpecifier, std::uint32_t typeDescriptorId, std::uint32_t multiplicity,
                                bool reserved) noexcept = 0;
    virtual CfResult SetName(CFSTR name) noexcept = 0;
    virtual CfResult SetDefaultValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetDefaultValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetTypeSpecifier(std::uint32_t* pTypeSpecifier) noexcept = 0;
    virtual CfResult GetTypeDescriptorId(std::uint32_t* pTypeDescriptorId) noexcept = 0;
    /// 1 for several parts.
    virtual CfResult HasMultipleParts(std::uint8_t* pHasMultipleParts) noexcept = 0;
    virtual CfResult SetRange(std::uint32_t rangeType, CFSTR range) noexcept = 0;
    virtual CfResult SetTypeName(CFSTR typeName) noexcept = 0;
    virtual CfResult GetTypeName(CFSTR* pTypeName) noexcept = 0;
    /// False for a property that is known only by its name.
    virtual CfResult HasPropertyId(bool* pHasPropertyId) noexcept = 0;

protected:
    ~IHmiPropertyInfo() = default;
};

/// Describes a property that is bound to a tag. The object also answers `IHmiPropertyInfo`.
struct IHmiTagPropertyInfo : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{5A109B0F-1B95-4F02-80E0-7A835F1B0151}");

    virtual CfResult SetTagKind(std::uint32_t kind) noexcept = 0;
    virtual CfResult GetTagKind(std::uint32_t* pKind) noexcept = 0;
    virtual CfResult SetTagDataType(std::uint8_t dataType) noexcept = 0;
    virtual CfResult GetTagDataType(std::uint8_t* pDataType) noexcept = 0;
    virtual CfResult SetTagRef(const tagCFREF* pTagRef) noexcept = 0;
    virtual CfResult GetTagRef(tagCFREF** ppTagRef) noexcept = 0;
    virtual CfResult SetTagNumber(std::uint32_t number) noexcept = 0;
    virtual CfResult GetTagNumber(std::uint32_t* pNumber) noexcept = 0;

protected:
    ~IHmiTagPropertyInfo() = default;
};

/// The interface of a faceplate type.
struct IHmiType : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{91530815-CB16-4A31-809C-43646DA5802D}");

    /// Of `IHmiPropertyInfo`.
    virtual CfResult GetPropertyInfos(IHmiCollection** ppPropertyInfos) noexcept = 0;
    virtual CfResult AddPropertyInfo(std::uint32_t propertyId, IHmiPropertyInfo** ppPropertyInfo) noexcept = 0;

protected:
    ~IHmiType() = default;
};

struct IHmiType2 : IHmiType {
    static constexpr CfUUID IID = CfUUIDFromString("{4010E663-C224-4BAA-94D8-7CD6D7CC6FC7}");

    virtual CfResult AddTagPropertyInfo(std::uint32_t propertyId, CFSTR name,
                                        IHmiTagPropertyInfo** ppPropertyInfo) noexcept = 0;

protected:
    ~IHmiType2() = default;
};

/// The host's own; the component only passes it on to the type processors.
struct IHmiConfigReader : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{3EECCC77-0159-4B50-8132-1CA8E534ACEA}");

protected:
    ~IHmiConfigReader() = default;
};

/// The host's own; the component only passes it on to the type processors.
struct IHmiTypeRepository : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{63253041-529A-4D3F-87D8-63452473E255}");

protected:
    ~IHmiTypeRepository() = default;
};

} // namespace HmiGfx
