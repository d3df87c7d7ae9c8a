/*
 * Turns the value converters of a host screen into RDF ones and moves them into the screen
 * catalog. ProcessValueConverters walks the host's collection and has GetMappingTable build the
 * table of each converter that has one. The table's condition type decides whether its entries go
 * through GetRangeEntry or GetSimpleEntry, so one table holds one kind of entry.
 */
#include "conversion/tordf/hmiscreentordf.h"
#include "conversion/writtenkinds.h"

#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

// Gives null for a null entry, which lets the caller pass on what Demand yields without a check of
// its own.
CSimpleHmiPtr<CRdfTarv20MappingEntry> GetRangeEntry(const CSimpleHmiPtr<IHmiRangeMappingEntry>& hmiEntry)
{
    if (!hmiEntry)
        return nullptr;
    auto entry = Hmi::Make<CRdfTarv20RangeMappingEntry>();
    entry->RangeType = Hmi::Get<&IHmiRangeMappingEntry::GetRangeType>(hmiEntry);
    entry->FirstBound = ToRdf(Hmi::Get<&IHmiRangeMappingEntry::GetFirstBound>(hmiEntry));
    entry->SecondBound = ToRdf(Hmi::Get<&IHmiRangeMappingEntry::GetSecondBound>(hmiEntry));
    entry->Value = ToRdf(Hmi::Get<&IHmiRangeMappingEntry::GetValue>(hmiEntry));
    return entry;
}

CSimpleHmiPtr<CRdfTarv20MappingEntry> GetSimpleEntry(const CSimpleHmiPtr<IHmiSimpleMappingEntry>& hmiEntry)
{
    if (!hmiEntry)
        return nullptr;
    auto entry = Hmi::Make<CRdfTarv20SimpleMappingEntry>();
    entry->Value = ToRdf(Hmi::Get<&IHmiSimpleMappingEntry::GetValue>(hmiEntry));
    entry->ResultValue = ToRdf(Hmi::Get<&IHmiSimpleMappingEntry::GetResult>(hmiEntry));
    return entry;
}

CRdfTarv20MappingTable GetMappingTable(const CSimpleHmiPtr<IHmiMappingTable>& hmiTable)
{
    CRdfTarv20MappingTable table;
    // Kept at its full 32 bits beside the narrowed field, because the kind of the entries is
    // decided from this value.
    const std::uint32_t conditionType = Hmi::Get<&IHmiMappingTable::GetConditionType, Hmi::Required>(hmiTable);
    Narrow(table.ConditionType, conditionType, "condition type");
    table.DefaultValue = ToRdf(Hmi::Get<&IHmiMappingTable::GetDefaultValue>(hmiTable));
    const bool isRange = WrittenKinds::HoldsRangeEntries(conditionType);
    constexpr const char* kOtherKind = "%1: An entry that is not of the kind of its table cannot be written";
    for (const auto& [index, result, item] : Hmi::Items(Hmi::Get<&IHmiMappingTable::GetEntries>(hmiTable))) {
        const Where here(Place::Kind::MappingEntry, index);
        // An item for which Demand yields nothing makes the helper return null, so it is left out
        // and the loop goes on with the next one.
        if (auto entry = isRange ? GetRangeEntry(Hmi::Demand<IHmiRangeMappingEntry>(item, kOtherKind))
                                 : GetSimpleEntry(Hmi::Demand<IHmiSimpleMappingEntry>(item, kOtherKind)))
            table.Entries.push_back(std::move(entry));
    }
    return table;
}

} // namespace

CfResult CHmiScreenToRdf::ProcessValueConverters(const Collection& valueConverters)
{
    CALLCHECK_REQUIRE(nullptr != valueConverters, CF_R_INVALID_ARGUMENTS);
    for (const auto& element : Hmi::Items(valueConverters)) {
        const auto hmiConverter = Hmi::Demand<IHmiValueConverter>(element.item);
        if (!hmiConverter)
            continue;
        CRdfTarv20ValueConverter converter;
        converter.Id = Hmi::Get<&IHmiValueConverter::GetId, Hmi::Required>(hmiConverter);
        const Where here(Kind::ValueConverter, converter.Id);
        // A converter without a mapping table is not added to the catalog, and that is no failure.
        if (const auto hmiTable = Hmi::Get<&IHmiValueConverter::GetMappingTable>(hmiConverter)) {
            converter.MappingTable = GetMappingTable(hmiTable);
            m_screenCatalog.AddValueConverter(std::move(converter));
        }
    }
    return CF_SUCCESS;
}
