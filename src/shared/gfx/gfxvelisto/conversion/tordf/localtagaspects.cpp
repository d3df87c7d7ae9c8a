/*
 * Copies the optional aspects of a local tag or member from the host into CRdfLocalTagAspects.
 * Each helper fills the fields of one aspect and sets its bit in AspectFlags, which tells an
 * aspect that is absent from one that has a default value. SetLocalTagAspects runs the helpers one
 * after another; they share nothing but the flags, to which they add with OR, so their order does
 * not matter.
 */
#include "conversion/tordf/localtagaspects.h"

#include "conversion/hostcalls.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

using Collection = Hmi::CSimpleHmiPtr<IHmiCollection>;

// A getter that fails means that the aspect is left out: neither the field nor its flag is
// touched. The range, substitute value and linear scaling work the same way.
void SetLocalTagInitialValue(auto& source, CRdfLocalTagAspects& aspects)
{
    CCfVariant value;
    if (Succeeded(source.GetInitialValue(&value))) {
        aspects.InitialValue = {ToRdf(value)};
        aspects.AspectFlags |= CRdfLocalTagAspects::kInitialValue;
    }
}

void SetLocalTagRange(auto& source, CRdfLocalTagAspects& aspects)
{
    CCfVariant first;
    CCfVariant second;
    std::uint32_t number = 0;
    // The bounds and the number come from one call and are taken over together, so a failed call
    // cannot leave half a range behind.
    if (Succeeded(source.GetRange(&first, &second, &number))) {
        aspects.Range.FirstValue = ToRdf(first);
        aspects.Range.SecondValue = ToRdf(second);
        aspects.Range.RangeNumber = number;
        aspects.AspectFlags |= CRdfLocalTagAspects::kRange;
    }
}

void SetLocalTagSubstituteValue(auto& source, CRdfLocalTagAspects& aspects)
{
    CCfVariant value;
    std::uint8_t usage = 0;
    if (Succeeded(source.GetSubstituteValue(&value, &usage))) {
        aspects.SubstituteValue = {ToRdf(value), usage};
        aspects.AspectFlags |= CRdfLocalTagAspects::kSubstituteValue;
    }
}

void SetLocalTagLinearScaling(auto& source, CRdfLocalTagAspects& aspects)
{
    // Filled apart from `aspects`, so that whatever a failed call may have written here is
    // dropped.
    CRdfLocalTagAspectLinearScaling scaling;
    if (Succeeded(source.GetLinearScaling(&scaling.FirstFactor, &scaling.SecondFactor))) {
        aspects.LinearScaling = scaling;
        aspects.AspectFlags |= CRdfLocalTagAspects::kLinearScaling;
    }
}

void SetLocalTagLogging(const Collection& entries, CRdfLocalTagAspects& aspects)
{
    for (const auto& element : Hmi::Items(entries)) {
        if (const auto entry = Hmi::Demand<IHmiLocalTagLoggingEntry>(element.item)) {
            CRdfTarv20LocalLoggingTagInfo& info = aspects.LoggingInfos.emplace_back();
            info.EntryId = Hmi::Get<&IHmiLocalTagLoggingEntry::GetId>(entry);
            info.Name = ToRdf(Hmi::Get<&IHmiLocalTagLoggingEntry::GetName>(entry));
            // Set inside the loop, so an empty list, or one whose entries all lack the interface,
            // leaves the flag clear. With three entries of which one lacks it, two infos are
            // written and the flag is set twice, to the same effect.
            aspects.AspectFlags |= CRdfLocalTagAspects::kLogging;
        }
    }
}

void SetLocalTagThresholds(const Collection& entries, CRdfLocalTagAspects& aspects)
{
    for (const auto& element : Hmi::Items(entries)) {
        if (const auto entry = Hmi::Demand<IHmiLocalTagThreshold>(element.item)) {
            CRdfTarv20LocalTagThreshold& threshold = aspects.Thresholds.emplace_back();
            threshold.Mode = Hmi::Get<&IHmiLocalTagThreshold::GetMode>(entry);
            threshold.Name = ToRdf(Hmi::Get<&IHmiLocalTagThreshold::GetName>(entry));
            threshold.ThresholdId = Hmi::Get<&IHmiLocalTagThreshold::GetId>(entry);
            threshold.Reference = ToRdf(Hmi::Get<&IHmiLocalTagThreshold::GetReference>(entry));
            threshold.Value = ToRdf(Hmi::Get<&IHmiLocalTagThreshold::GetValue>(entry));
            // As with logging, the flag goes with the first threshold that is really stored.
            aspects.AspectFlags |= CRdfLocalTagAspects::kThresholds;
        }
    }
}

} // namespace

template <class Base>
void SetLocalTagAspects(slots::AspectGetters<Base>& source, CRdfLocalTagAspects& aspects)
{
    SetLocalTagInitialValue(source, aspects);
    SetLocalTagRange(source, aspects);
    SetLocalTagSubstituteValue(source, aspects);
    SetLocalTagLinearScaling(source, aspects);
    SetLocalTagLogging(Hmi::Get<&slots::AspectGetters<Base>::GetLogging>(&source), aspects);
    SetLocalTagThresholds(Hmi::Get<&slots::AspectGetters<Base>::GetThresholds>(&source), aspects);
}

// The header only declares the template, so the bases it can be used with are instantiated here:
// simple tags and members, then enumeration tags and members. A further base needs a line of its
// own, or its callers will not link.
template void SetLocalTagAspects(slots::AspectGetters<IHmiLocalTag>&, CRdfLocalTagAspects&);
template void SetLocalTagAspects(slots::AspectGetters<IHmiLocalTagMember>&, CRdfLocalTagAspects&);
template void SetLocalTagAspects(slots::AspectGetters<slots::EnumerationGetter<IHmiLocalTag>>&, CRdfLocalTagAspects&);
template void SetLocalTagAspects(slots::AspectGetters<slots::EnumerationGetter<IHmiLocalTagMember>>&,
                                 CRdfLocalTagAspects&);
