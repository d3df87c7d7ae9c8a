#pragma once

// The aspects of a simple or enumeration tag, of such a member, or of an array's element. The host
// has an interface for each of these, all with the same six setters.

#include "rdf/entity/localtagaspects.h"
#include "support/values.h"

void SetHmiLocalTagInitialValue(const CRdfLocalTagAspectInitialValue& initial, auto& target)
{
    const CCfVariant value = ToCf(initial.Value);
    Ignore(target.SetInitialValue(&value));
}

void SetHmiLocalTagRange(const CRdfLocalTagAspectRange& range, auto& target)
{
    const CCfVariant first = ToCf(range.FirstValue);
    const CCfVariant second = ToCf(range.SecondValue);
    Ignore(target.SetRange(&first, &second, range.RangeNumber));
}

void SetHmiLocalTagSubstituteValue(const CRdfLocalTagAspectSubstituteValue& substitute, auto& target)
{
    const CCfVariant value = ToCf(substitute.Value);
    Ignore(target.SetSubstituteValue(&value, substitute.Usage));
}

void SetHmiLocalTagLogging(const CRdfLocalTagAspects& source, auto& target)
{
    for (const CRdfTarv20LocalLoggingTagInfo& entry : CRdfLocalTagAspects::LoggingEnumerator(source))
        Ignore(target.AddLoggingEntry(entry.EntryId, ToCf(entry.Name).GetString()));
}

void SetHmiLocalTagThresholds(const CRdfLocalTagAspects& source, auto& target)
{
    for (const CRdfTarv20LocalTagThreshold& threshold : CRdfLocalTagAspects::ThresholdsEnumerator(source)) {
        const CCfVariant value = ToCf(threshold.Value);
        Ignore(target.AddThreshold(threshold.ThresholdId, ToCf(threshold.Name).GetString(), threshold.Mode, &value,
                                   ToCf(threshold.Reference).Get()));
    }
}

void SetHmiLocalTagAspects(const CRdfLocalTagAspects& source, auto& target)
{
    if (source.Has(CRdfLocalTagAspects::kInitialValue))
        SetHmiLocalTagInitialValue(source.InitialValue, target);
    if (source.Has(CRdfLocalTagAspects::kRange))
        SetHmiLocalTagRange(source.Range, target);
    if (source.Has(CRdfLocalTagAspects::kSubstituteValue))
        SetHmiLocalTagSubstituteValue(source.SubstituteValue, target);
    if (source.Has(CRdfLocalTagAspects::kLogging))
        SetHmiLocalTagLogging(source, target);
    if (source.Has(CRdfLocalTagAspects::kThresholds))
        SetHmiLocalTagThresholds(source, target);
    if (source.Has(CRdfLocalTagAspects::kLinearScaling))
        Ignore(target.SetLinearScaling(source.LinearScaling.FirstFactor, source.LinearScaling.SecondFactor));
}
