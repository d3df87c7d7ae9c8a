/*
 * Carries the value converters of the catalog, each with its mapping table, over to the storage
 * that the host screen offers. For each converter the host creates an object, whose id and table
 * are filled before it is added to the storage under the same id. A converter or entry that cannot
 * be taken over does not stop the rest.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

/// Leaves out an entry of the kind that a table of `conditionType` does not hold, which a write refuses.
void AddMappingEntry(const CRdfTarv20MappingEntry& entry, std::uint32_t conditionType, IHmiMappingTable2& table)
{
    const auto* simple = dynamic_cast<const CRdfTarv20SimpleMappingEntry*>(&entry);
    const auto* range = dynamic_cast<const CRdfTarv20RangeMappingEntry*>(&entry);
    // Example: a range entry in a table whose condition type holds no ranges compares true with
    // false and is left out; in a table of ranges both sides are true and it passes. An entry of
    // neither kind passes too, and then adds nothing.
    if ((range != nullptr) != WrittenKinds::HoldsRangeEntries(conditionType) && (simple != nullptr || range != nullptr))
        return Trace::Write(Trace::kFailure,
                            "The read leaves out a %1 entry of a table of the condition type %2, which a write refuses",
                            range != nullptr ? "range" : "simple", conditionType);
    const CCfVariant value = ToCf(entry.Value);
    if (simple != nullptr) {
        const CCfVariant result = ToCf(simple->ResultValue);
        // The two calls differ in their order: here the result goes before the value, while a
        // range entry passes its value last, after both bounds.
        Hmi::Call<&IHmiMappingTable2::AddSimpleEntry>(&table, &result, &value);
    } else if (range != nullptr) {
        const CCfVariant firstBound = ToCf(range->FirstBound);
        const CCfVariant secondBound = ToCf(range->SecondBound);
        Hmi::Call<&IHmiMappingTable2::AddRangeEntry>(&table, range->RangeType, &firstBound, &secondBound, &value);
    }
}

void FillMappingTable(const CRdfTarv20MappingTable& source, IHmiMappingTable2& table)
{
    const CCfVariant defaultValue = ToCf(source.DefaultValue);
    Hmi::Call<&IHmiMappingTable2::SetDefaultValue>(&table, &defaultValue);
    Hmi::Call<&IHmiMappingTable2::SetConditionType>(&table, source.ConditionType);
    std::uint32_t index = 0;
    for (const auto& entry : CRdfTarv20MappingTable::MappingEntryEnumerator(source)) {
        // The index counts entries that are left out as well, so a record names the position in
        // the source: if entry 1 is left out, the next one is still 2.
        const Where here(Place::Kind::MappingEntry, index++);
        AddMappingEntry(*entry, source.ConditionType, table);
    }
}

void AddValueConverter(const CRdfTarv20ValueConverter& source, IHmiValueConverterStorage& storage)
{
    const Where here(Place::Kind::ValueConverter, source.Id);
    const auto converter = Hmi::Create<&IHmiValueConverterStorage::CreateValueConverter>(&storage);
    if (!converter)
        return;
    // A converter that cannot be written, or has no table to fill, is still added below with what
    // it has.
    if (const auto writable = Hmi::Expect<IHmiValueConverter2>(converter))
        Hmi::Call<&IHmiValueConverter2::SetId>(writable, source.Id);
    const auto own = Hmi::Find<&IHmiValueConverter::GetMappingTable>(
        [] { return Place{.kind = Place::Kind::MappingTable}; }, converter);
    if (const auto table = Hmi::Expect<IHmiMappingTable2>(own))
        FillMappingTable(source.MappingTable, *table);
    Hmi::Call<&IHmiValueConverterStorage::AddValueConverter>(&storage, source.Id, converter.Get());
}

} // namespace

// Fails just when the screen offers no storage; refused converters do not change the result.
CfResult CRdfScreenToHmi::ProcessValueConverters(const Catalog& catalog, Screen& screen)
{
    const auto ptrValueConverterStorage = ExpectOfScreen<IHmiValueConverterStorage>(&screen);
    CALLCHECK_REQUIRE(ptrValueConverterStorage != nullptr, CF_R_INVALID_ARGUMENTS);
    for (const CRdfTarv20ValueConverter& converter : catalog.GetValueConverters())
        AddValueConverter(converter, *ptrValueConverterStorage);
    return CF_SUCCESS;
}
