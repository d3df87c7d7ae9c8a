#pragma once

#include "rdf/entity/triggers.h"

struct CRdfTarv20TagDynamic final : rdf::Counted<RDF_WRONG_TYPE> {
    CRdfFwSRef Tag;
    bool IsDirect = false;
    bool AffectsCurrentQuality = true;
    bool LegacyDirection = false; ///< gave way to `Direction`, and does not carry over to it
    CRdfTarv20TagDynamicDirection Direction;

    static void Fields(auto& io, auto& dynamic)
    {
        io(dynamic.Tag, dynamic.IsDirect, dynamic.AffectsCurrentQuality);
        if (io.Version() < 6)
            io(dynamic.LegacyDirection);
        io.Since(6, dynamic.Direction);
    }
};

struct CRdfTarv20ScriptDynamic final : rdf::Counted<RDF_WRONG_TYPE> {
    rdf::SharedList<CRdfVantorTrigger> Triggers;
    CRdfFwVantorID ScriptId;

    using TriggersEnumerator = rdf::Enumerator<&CRdfTarv20ScriptDynamic::Triggers>;

    static void Fields(auto& io, auto& dynamic) { io(dynamic.Triggers, dynamic.ScriptId); }
};

struct CRdfTarv20FlashingDynamic final : rdf::Counted<RDF_WRONG_TYPE> {
    CRdfFwVariant Value;
    CRdfFwVariant AlternateValue;
    CRdfTarv20FlashingConditions FlashingCondition;
    CRdfTarv20FlashingRates FlashingRate;

    static void Fields(auto& io, auto& dynamic)
    {
        io(dynamic.Value, dynamic.AlternateValue, dynamic.FlashingCondition, dynamic.FlashingRate);
    }
};

struct CRdfTarv20PropertyLinkDynamic final : rdf::Counted<RDF_WRONG_TYPE> {
    std::uint32_t SourceScreenElementId = 0;
    CRdfTarv20ScreenItemPropertyID SourcePropertyId;
    CRdfTarv20OptionalName SourcePropertyName;

    static void Fields(auto& io, auto& dynamic)
    {
        io(dynamic.SourceScreenElementId, dynamic.SourcePropertyId, dynamic.SourcePropertyName);
    }
};

struct CRdfTarv20ResourceListDynamic final : rdf::Counted<RDF_WRONG_TYPE> {
    CRdfFwVantorID ResourceList;
    CRdfFwVantorID Tag;

    static void Fields(auto& io, auto& dynamic) { io(dynamic.ResourceList, dynamic.Tag); }
};

/// Makes one property change at run time.
struct CRdfTarv20ScreenDynamicRecord final : rdf::DataItem<CRdfTarv20ScreenDynamicRecord, 0x113> {
    std::uint32_t ScreenElementId = 0;
    CRdfTarv20ScreenItemPropertyID PropertyId;
    CRdfTarv20OptionalName Name;
    /// Selects the one dynamic that is written, and which must be there. Other types have none.
    CRdfTarv20ScreenDynamicType DynamicType;
    Hmi::CSimpleHmiPtr<CRdfTarv20TagDynamic> TagDynamic;
    Hmi::CSimpleHmiPtr<CRdfTarv20ScriptDynamic> ScriptDynamic;
    Hmi::CSimpleHmiPtr<CRdfTarv20ResourceListDynamic> ResourceListDynamic;
    Hmi::CSimpleHmiPtr<CRdfTarv20PropertyLinkDynamic> PropertyLinkDynamic;
    Hmi::CSimpleHmiPtr<CRdfTarv20FlashingDynamic> FlashingDynamic;
    CRdfFwVantorID ValueConverter;

    static void Fields(auto& io, auto& record)
    {
        using Type = CRdfTarv20ScreenDynamicType;
        io(record.ScreenElementId, record.PropertyId);
        io.Since(7, record.Name);
        io(record.DynamicType);
        if (record.DynamicType == Type::TAG_DYNAMIC)
            io(record.TagDynamic);
        else if (record.DynamicType == Type::SCRIPT_DYNAMIC)
            io(record.ScriptDynamic);
        else if (record.DynamicType == Type::RESOURCE_LIST_DYNAMIC)
            io(record.ResourceListDynamic);
        else if (record.DynamicType == Type::PROPERTY_LINK_DYNAMIC)
            io(record.PropertyLinkDynamic);
        else if (record.DynamicType == Type::FLASHING_DYNAMIC)
            io(record.FlashingDynamic);
        io.Since(8, record.ValueConverter);
    }
};
