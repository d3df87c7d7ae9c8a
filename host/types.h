#pragma once

#include "host/object.h"

namespace host {

/// Describes an item property or, when `isTag` is set, a tag property.
class PropertyInfo final : public Object<IHmiPropertyInfo, IHmiTagPropertyInfo> {
public:
    PropertyInfo() noexcept : Object("PropertyInfo") {}

    std::wstring name;
    bool hasPropertyId = true;
    bool isTag = false;

    std::uint32_t typeSpecifier = 0;
    std::uint32_t typeDescriptorId = 0;
    std::uint32_t multiplicity = HmiMultiplicity::None;
    /// What `HasMultipleParts` gives in place of whether the multiplicity is `Multiple`, unless it is 0; as a host
    /// may answer with any byte.
    std::uint8_t multiplePartsByte = 0;
    std::wstring typeName;
    CCfVariant defaultValue;
    std::uint32_t rangeType = HmiRangeType::None;
    std::wstring range;

    std::uint32_t tagKind = HmiTagPropertyKind::Simple;
    std::uint8_t tagDataType = 0;
    tagCFREF tagRef{};
    std::uint32_t tagNumber = 0;

    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult Initialize(std::uint32_t specifier, std::uint32_t descriptorId, std::uint32_t parts,
                        bool reserved) noexcept override;
    CfResult SetName(CFSTR text) noexcept override { return Put(name, text); }
    CfResult SetDefaultValue(const tagCFVARIANT* pValue) noexcept override { return Put(defaultValue, pValue); }
    CfResult GetDefaultValue(tagCFVARIANT* pValue) noexcept override { return Get(defaultValue, pValue); }
    CfResult GetTypeSpecifier(std::uint32_t* pSpecifier) noexcept override { return Get(typeSpecifier, pSpecifier); }
    CfResult GetTypeDescriptorId(std::uint32_t* pId) noexcept override { return Get(typeDescriptorId, pId); }
    CfResult HasMultipleParts(std::uint8_t* pMultiple) noexcept override
    {
        return Get(multiplePartsByte != 0 ? multiplePartsByte : std::uint8_t{multiplicity == HmiMultiplicity::Multiple},
                   pMultiple);
    }
    CfResult SetRange(std::uint32_t type, CFSTR text) noexcept override;
    CfResult SetTypeName(CFSTR text) noexcept override { return Put(typeName, text); }
    CfResult GetTypeName(CFSTR* pName) noexcept override { return Get(typeName, pName); }
    CfResult HasPropertyId(bool* pHasId) noexcept override { return Get(hasPropertyId, pHasId); }

    CfResult SetTagKind(std::uint32_t kind) noexcept override { return Put(tagKind, kind); }
    CfResult GetTagKind(std::uint32_t* pKind) noexcept override { return Get(tagKind, pKind); }
    CfResult SetTagDataType(std::uint8_t dataType) noexcept override { return Put(tagDataType, dataType); }
    CfResult GetTagDataType(std::uint8_t* pDataType) noexcept override { return Get(tagDataType, pDataType); }
    CfResult SetTagRef(const tagCFREF* pRef) noexcept override { return Put(tagRef, pRef); }
    CfResult GetTagRef(tagCFREF** ppRef) noexcept override { return Get(tagRef, ppRef); }
    CfResult SetTagNumber(std::uint32_t number) noexcept override { return Put(tagNumber, number); }
    CfResult GetTagNumber(std::uint32_t* pNumber) noexcept override { return Get(tagNumber, pNumber); }

private:
    bool Lacks(const CfUUID& id) const noexcept override { return !isTag && IsOneOf<IHmiTagPropertyInfo>(id); }
};

/// The interface of a faceplate type.
class Type final : public Object<IHmiType2, IHmiType> {
public:
    Type() noexcept : Object("Type") {}

    PropertyInfo& AddProperty(std::uint32_t id, std::wstring name, std::uint32_t typeSpecifier = 0);
    PropertyInfo& AddTagProperty(std::uint32_t id, std::wstring name);

    Table<PropertyInfo> properties;

    CfResult GetPropertyInfos(IHmiCollection** ppInfos) noexcept override { return GetAll(properties, ppInfos); }
    CfResult AddPropertyInfo(std::uint32_t id, IHmiPropertyInfo** ppInfo) noexcept override;
    CfResult AddTagPropertyInfo(std::uint32_t id, CFSTR name, IHmiTagPropertyInfo** ppInfo) noexcept override;
};

} // namespace host
