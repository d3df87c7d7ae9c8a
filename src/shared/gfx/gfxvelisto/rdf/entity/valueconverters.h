#pragma once

#include "rdf/entity/entity.h"

struct CRdfTarv20MappingEntry;

/// A bare `CRdfTarv20MappingEntry` for a type that no kind has.
Hmi::CSimpleHmiPtr<CRdfTarv20MappingEntry> CreateTarv20MappingEntry(std::uint8_t type);

struct CRdfTarv20MappingEntry : rdf::Family<RDF_WRONG_TYPE> {
    static constexpr auto Create = CreateTarv20MappingEntry;

    explicit CRdfTarv20MappingEntry(CRdfTarv20MappingEntryType type) noexcept : EntryType(type) {}

    CRdfTarv20MappingEntryType EntryType;
    CRdfFwVariant Value;

    static void Fields(auto& io, auto& entry) { io(entry.EntryType, entry.Value); }
};

struct CRdfTarv20SimpleMappingEntry final
    : rdf::Kind<CRdfTarv20SimpleMappingEntry, CRdfTarv20MappingEntry, CRdfTarv20MappingEntryType::SIMPLE> {
    CRdfFwVariant ResultValue;

    static void OwnFields(auto& io, auto& entry) { io(entry.ResultValue); }
};

struct CRdfTarv20RangeMappingEntry final
    : rdf::Kind<CRdfTarv20RangeMappingEntry, CRdfTarv20MappingEntry, CRdfTarv20MappingEntryType::RANGE> {
    CRdfTarv20RangeMappingEntryRangeType RangeType;
    CRdfFwVariant FirstBound;
    CRdfFwVariant SecondBound;

    static void OwnFields(auto& io, auto& entry) { io(entry.RangeType, entry.FirstBound, entry.SecondBound); }
};

struct CRdfTarv20MappingTable {
    CRdfTarv20MappingTableConditionType ConditionType;
    CRdfFwVariant DefaultValue;
    rdf::SharedList<CRdfTarv20MappingEntry> Entries;

    using MappingEntryEnumerator = rdf::Enumerator<&CRdfTarv20MappingTable::Entries>;

    static void Fields(auto& io, auto& table) { io(table.ConditionType, table.DefaultValue, table.Entries); }
};

/// Maps values to other values, for the dynamics that name it.
struct CRdfTarv20ValueConverter final : rdf::DataItem<CRdfTarv20ValueConverter, 0x125> {
    std::uint32_t Id = 0;
    CRdfTarv20MappingTable MappingTable;

    static void Fields(auto& io, auto& converter) { io(converter.Id, converter.MappingTable); }
};
