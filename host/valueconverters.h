#pragma once

#include "host/object.h"

namespace host {

/// A simple entry, which has a result, or a range entry, which has bounds.
class MappingEntry final : public Object<IHmiSimpleMappingEntry, IHmiRangeMappingEntry> {
public:
    MappingEntry() noexcept : Object("MappingEntry") {}

    bool isRange = false;
    CCfVariant value;
    CCfVariant result;
    std::uint8_t rangeType = 0;
    CCfVariant firstBound;
    CCfVariant secondBound;

    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult GetResult(tagCFVARIANT* pResult) noexcept override { return Get(result, pResult); }
    CfResult GetRangeType(std::uint8_t* pType) noexcept override { return Get(rangeType, pType); }
    CfResult GetFirstBound(tagCFVARIANT* pBound) noexcept override { return Get(firstBound, pBound); }
    CfResult GetSecondBound(tagCFVARIANT* pBound) noexcept override { return Get(secondBound, pBound); }

private:
    bool Lacks(const CfUUID& id) const noexcept override
    {
        return isRange ? IsOneOf<IHmiSimpleMappingEntry>(id) : IsOneOf<IHmiRangeMappingEntry>(id);
    }
};

class MappingTable final : public Object<IHmiMappingTable2, IHmiMappingTable> {
public:
    MappingTable() noexcept : Object("MappingTable") {}

    void Map(CCfVariant value, CCfVariant result);
    void MapRange(std::uint8_t rangeType, CCfVariant firstBound, CCfVariant secondBound, CCfVariant value);

    std::uint32_t conditionType = HmiConditionType::Undefined;
    CCfVariant defaultValue;
    Sequence<MappingEntry> entries;

    CfResult GetDefaultValue(tagCFVARIANT* pValue) noexcept override { return Get(defaultValue, pValue); }
    CfResult GetConditionType(std::uint32_t* pType) noexcept override { return Get(conditionType, pType); }
    CfResult GetEntries(IHmiCollection** ppEntries) noexcept override { return GetAll(entries, ppEntries); }
    CfResult SetDefaultValue(const tagCFVARIANT* pValue) noexcept override { return Put(defaultValue, pValue); }
    CfResult SetConditionType(std::uint8_t type) noexcept override { return Put(conditionType, type); }
    CfResult AddSimpleEntry(const tagCFVARIANT* pResult, const tagCFVARIANT* pValue) noexcept override;
    CfResult AddRangeEntry(std::uint8_t rangeType, const tagCFVARIANT* pFirstBound, const tagCFVARIANT* pSecondBound,
                           const tagCFVARIANT* pValue) noexcept override;
};

class ValueConverter final : public Object<IHmiValueConverter2, IHmiValueConverter> {
public:
    explicit ValueConverter(std::uint32_t converterId = 0) : Object("ValueConverter"), id(converterId) {}

    std::uint32_t id;
    const Ptr<MappingTable> table = Hmi::Make<MappingTable>();

    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetMappingTable(IHmiMappingTable** ppTable) noexcept override { return Get(table, ppTable); }
    CfResult SetId(std::uint32_t converterId) noexcept override { return Put(id, converterId); }
};

} // namespace host
