#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

void AddMappingEntry(const CRdfTarv20MappingEntry& entry, IHmiMappingTable2& table)
{
    const CCfVariant value = ToCf(entry.Value);
    if (const auto* simple = dynamic_cast<const CRdfTarv20SimpleMappingEntry*>(&entry)) {
        const CCfVariant result = ToCf(simple->ResultValue);
        Ignore(table.AddSimpleEntry(&result, &value));
    } else if (const auto* range = dynamic_cast<const CRdfTarv20RangeMappingEntry*>(&entry)) {
        const CCfVariant firstBound = ToCf(range->FirstBound);
        const CCfVariant secondBound = ToCf(range->SecondBound);
        Ignore(table.AddRangeEntry(range->RangeType, &firstBound, &secondBound, &value));
    }
}

void FillMappingTable(const CRdfTarv20MappingTable& source, IHmiMappingTable2& table)
{
    const CCfVariant defaultValue = ToCf(source.DefaultValue);
    Ignore(table.SetDefaultValue(&defaultValue));
    Ignore(table.SetConditionType(source.ConditionType));
    for (const auto& entry : CRdfTarv20MappingTable::MappingEntryEnumerator(source))
        AddMappingEntry(*entry, table);
}

void AddValueConverter(const CRdfTarv20ValueConverter& source, IHmiValueConverterStorage& storage)
{
    const auto converter = Hmi::Get(&storage, &IHmiValueConverterStorage::CreateValueConverter);
    if (!converter)
        return;
    if (const auto writable = Hmi::Query<IHmiValueConverter2>(converter))
        Ignore(writable->SetId(source.Id));
    if (const auto table = Hmi::Query<IHmiMappingTable2>(Hmi::Get(converter, &IHmiValueConverter::GetMappingTable)))
        FillMappingTable(source.MappingTable, *table);
    Ignore(storage.AddValueConverter(source.Id, converter.Get()));
}

} // namespace

CfResult CRdfScreenToHmi::ProcessValueConverters(const Catalog& catalog, Screen& screen)
{
    const auto ptrValueConverterStorage = Hmi::Query<IHmiValueConverterStorage>(&screen);
    CALLCHECK_REQUIRE(ptrValueConverterStorage != nullptr, CF_R_INVALID_ARGUMENTS);
    for (const CRdfTarv20ValueConverter& converter : catalog.GetValueConverters())
        AddValueConverter(converter, *ptrValueConverterStorage);
    return CF_SUCCESS;
}
