/*
 * Carries the aspects of a local tag over to a host object, converting the values on the way.
 * SetHmiLocalTagAspects is the way in: it asks the source which aspects it has and hands each of
 * those to its helper. No result of a host call is looked at, so an aspect that the host refuses
 * does not keep the next from being set.
 */
#pragma once

// The aspects of a simple or enumeration tag, of such a member, or of an array's element. The host
// has an interface for each of these, all with the same six setters.

#include "conversion/hostcalls.h"
#include "rdf/entity/localtagaspects.h"
#include "support/values.h"

template <class Target>
void SetHmiLocalTagInitialValue(const CRdfLocalTagAspectInitialValue& initial, Target& target)
{
    // The host is given an address, so the converted value needs a local that lives until the call
    // returns.
    const CCfVariant value = ToCf(initial.Value);
    Hmi::Call<&Target::SetInitialValue>(&target, &value);
}

template <class Target>
void SetHmiLocalTagRange(const CRdfLocalTagAspectRange& range, Target& target)
{
    // Both bounds go over in one call, together with the number that tells the range.
    const CCfVariant first = ToCf(range.FirstValue);
    const CCfVariant second = ToCf(range.SecondValue);
    Hmi::Call<&Target::SetRange>(&target, &first, &second, range.RangeNumber);
}

template <class Target>
void SetHmiLocalTagSubstituteValue(const CRdfLocalTagAspectSubstituteValue& substitute, Target& target)
{
    const CCfVariant value = ToCf(substitute.Value);
    Hmi::Call<&Target::SetSubstituteValue>(&target, &value, substitute.Usage);
}

template <class Target>
void SetHmiLocalTagLogging(const CRdfLocalTagAspects& source, Target& target)
{
    // The converted name is a temporary that lasts until the end of the whole call, so the pointer
    // to its text holds for that long and no longer.
    for (const CRdfTarv20LocalLoggingTagInfo& entry : CRdfLocalTagAspects::LoggingEnumerator(source))
        Hmi::Call<&Target::AddLoggingEntry>(&target, entry.EntryId, ToCf(entry.Name).GetString());
}

template <class Target>
void SetHmiLocalTagThresholds(const CRdfLocalTagAspects& source, Target& target)
{
    // One host call for each threshold, in the order of the source.
    for (const CRdfTarv20LocalTagThreshold& threshold : CRdfLocalTagAspects::ThresholdsEnumerator(source)) {
        const CCfVariant value = ToCf(threshold.Value);
        Hmi::Call<&Target::AddThreshold>(&target, threshold.ThresholdId, ToCf(threshold.Name).GetString(),
                                         threshold.Mode, &value, ToCf(threshold.Reference).Get());
    }
}

template <class Target>
void SetHmiLocalTagAspects(const CRdfLocalTagAspects& source, Target& target)
{
    // An aspect that the source lacks causes no call at all, rather than one with an empty value.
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
    // The two factors need no conversion to a variant, hence no helper.
    if (source.Has(CRdfLocalTagAspects::kLinearScaling))
        Hmi::Call<&Target::SetLinearScaling>(&target, source.LinearScaling.FirstFactor,
                                             source.LinearScaling.SecondFactor);
}
