#pragma once

#include "rdf/entity/entity.h"

struct CRdfLocalTagAspectInitialValue {
    CRdfFwVariant Value;

    static void Fields(auto& io, auto& aspect) { io(aspect.Value); }
};

struct CRdfLocalTagAspectSubstituteValue {
    CRdfFwVariant Value;
    CRdfTarv20SubstituteValueUsage Usage;

    static void Fields(auto& io, auto& aspect) { io(aspect.Value, aspect.Usage); }
};

struct CRdfLocalTagAspectRange {
    CRdfFwVariant FirstValue;
    CRdfFwVariant SecondValue;
    std::uint32_t RangeNumber = 0;

    static void Fields(auto& io, auto& aspect) { io(aspect.FirstValue, aspect.SecondValue, aspect.RangeNumber); }
};

struct CRdfLocalTagAspectLinearScaling {
    double FirstFactor = 0;
    double SecondFactor = 0;

    static void Fields(auto& io, auto& aspect) { io(aspect.FirstFactor, aspect.SecondFactor); }
};

struct CRdfLocalTagAspectAlarming {
    static void Fields(auto& /*io*/, auto& /*aspect*/) {}
};

struct CRdfTarv20LocalTagThreshold {
    std::uint32_t ThresholdId = 0;
    CRdfFwString Name;
    CRdfTarv20LocalTagThresholdMode Mode;
    CRdfFwVariant Value;
    CRdfFwVantorID Reference;

    static void Fields(auto& io, auto& threshold)
    {
        io(threshold.ThresholdId, threshold.Name, threshold.Mode, threshold.Value, threshold.Reference);
    }
};

struct CRdfTarv20LocalLoggingTagInfo {
    std::uint32_t EntryId = 0;
    CRdfFwString Name;

    static void Fields(auto& io, auto& info) { io(info.EntryId, info.Name); }
};

/// What simple and enumeration tags, and such members, have in common. An aspect counts, and is
/// written, only when its flag is set.
struct CRdfLocalTagAspects {
    enum Flag : std::uint8_t {
        kInitialValue = 0x01,
        kSubstituteValue = 0x02,
        kRange = 0x04,
        kLinearScaling = 0x08,
        kThresholds = 0x10,
        kAlarming = 0x20,
        kLogging = 0x40,
    };

    std::uint8_t AspectFlags = 0;
    CRdfLocalTagAspectInitialValue InitialValue;
    CRdfLocalTagAspectSubstituteValue SubstituteValue;
    CRdfLocalTagAspectRange Range;
    CRdfLocalTagAspectLinearScaling LinearScaling;
    std::vector<CRdfTarv20LocalTagThreshold> Thresholds;
    CRdfLocalTagAspectAlarming Alarming;
    std::vector<CRdfTarv20LocalLoggingTagInfo> LoggingInfos;

    using ThresholdsEnumerator = rdf::Enumerator<&CRdfLocalTagAspects::Thresholds>;
    using LoggingEnumerator = rdf::Enumerator<&CRdfLocalTagAspects::LoggingInfos>;

    bool Has(Flag flag) const noexcept { return (AspectFlags & flag) != 0; }

    static void AspectFields(auto& io, auto& owner)
    {
        io(owner.AspectFlags);
        io.If(owner.Has(kInitialValue), owner.InitialValue);
        io.If(owner.Has(kSubstituteValue), owner.SubstituteValue);
        io.If(owner.Has(kRange), owner.Range);
        io.If(owner.Has(kLinearScaling), owner.LinearScaling);
        io.If(owner.Has(kThresholds), owner.Thresholds);
        io.If(owner.Has(kAlarming), owner.Alarming);
        io.If(owner.Has(kLogging), owner.LoggingInfos);
    }
};
