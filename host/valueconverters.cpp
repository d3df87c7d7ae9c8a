#include "host/valueconverters.h"

namespace host {

void MappingTable::Map(CCfVariant value, CCfVariant result)
{
    MappingEntry& entry = Append(entries);
    entry.value = std::move(value);
    entry.result = std::move(result);
}

void MappingTable::MapRange(std::uint8_t rangeType, CCfVariant firstBound, CCfVariant secondBound, CCfVariant value)
{
    MappingEntry& entry = Append(entries);
    entry.isRange = true;
    entry.rangeType = rangeType;
    entry.firstBound = std::move(firstBound);
    entry.secondBound = std::move(secondBound);
    entry.value = std::move(value);
}

CfResult MappingTable::AddSimpleEntry(const tagCFVARIANT* pResult, const tagCFVARIANT* pValue) noexcept
{
    return Run([&] { Map(Own(pValue), Own(pResult)); });
}

CfResult MappingTable::AddRangeEntry(std::uint8_t rangeType, const tagCFVARIANT* pFirstBound,
                                     const tagCFVARIANT* pSecondBound, const tagCFVARIANT* pValue) noexcept
{
    return Run([&] { MapRange(rangeType, Own(pFirstBound), Own(pSecondBound), Own(pValue)); });
}

} // namespace host
