#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

CSimpleHmiPtr<CRdfTarv20MappingEntry> GetRangeEntry(const CSimpleHmiPtr<IHmiRangeMappingEntry>& hmiEntry)
{
    if (!hmiEntry)
        return nullptr;
    auto entry = Hmi::Make<CRdfTarv20RangeMappingEntry>();
    entry->RangeType = Hmi::Get(hmiEntry, &IHmiRangeMappingEntry::GetRangeType);
    entry->FirstBound = ToRdf(Hmi::Get(hmiEntry, &IHmiRangeMappingEntry::GetFirstBound));
    entry->SecondBound = ToRdf(Hmi::Get(hmiEntry, &IHmiRangeMappingEntry::GetSecondBound));
    entry->Value = ToRdf(Hmi::Get(hmiEntry, &IHmiRangeMappingEntry::GetValue));
    return entry;
}

CSimpleHmiPtr<CRdfTarv20MappingEntry> GetSimpleEntry(const CSimpleHmiPtr<IHmiSimpleMappingEntry>& hmiEntry)
{
    if (!hmiEntry)
        return nullptr;
    auto entry = Hmi::Make<CRdfTarv20SimpleMappingEntry>();
    entry->Value = ToRdf(Hmi::Get(hmiEntry, &IHmiSimpleMappingEntry::GetValue));
    entry->ResultValue = ToRdf(Hmi::Get(hmiEntry, &IHmiSimpleMappingEntry::GetResult));
    return entry;
}

CRdfTarv20MappingTable GetMappingTable(const CSimpleHmiPtr<IHmiMappingTable>& hmiTable)
{
    CRdfTarv20MappingTable table;
    const std::uint32_t conditionType = Hmi::Get(hmiTable, &IHmiMappingTable::GetConditionType);
    Narrow(table.ConditionType, conditionType, "condition type");
    table.DefaultValue = ToRdf(Hmi::Get(hmiTable, &IHmiMappingTable::GetDefaultValue));
    const bool isRange = conditionType == HmiConditionType::Range;
    for (const auto& [index, result, item] : Hmi::Items(Hmi::Get(hmiTable, &IHmiMappingTable::GetEntries))) {
        const Where here(Place::Kind::MappingEntry, index);
        if (auto entry = isRange ? GetRangeEntry(Hmi::Query<IHmiRangeMappingEntry>(item))
                                 : GetSimpleEntry(Hmi::Query<IHmiSimpleMappingEntry>(item)))
            table.Entries.push_back(std::move(entry));
        else if (item)
            ValueCheck::Refuse("%1: An entry that is not of the kind of its table cannot be written");
    }
    return table;
}

} // namespace

CfResult CHmiScreenToRdf::ProcessValueConverters(const Collection& valueConverters)
{
    CALLCHECK_REQUIRE(nullptr != valueConverters, CF_R_INVALID_ARGUMENTS);
    for (const auto& element : Hmi::Items(valueConverters)) {
        const auto hmiConverter = Hmi::Query<IHmiValueConverter>(element.item);
        if (!hmiConverter)
            continue;
        CRdfTarv20ValueConverter converter;
        converter.Id = Hmi::Get(hmiConverter, &IHmiValueConverter::GetId);
        const Where here(Kind::ValueConverter, converter.Id);
        if (const auto hmiTable = Hmi::Get(hmiConverter, &IHmiValueConverter::GetMappingTable)) {
            converter.MappingTable = GetMappingTable(hmiTable);
            m_screenCatalog.AddValueConverter(std::move(converter));
        }
    }
    return CF_SUCCESS;
}
