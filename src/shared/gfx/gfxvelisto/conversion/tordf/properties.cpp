#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

/// Has the host resolve anew a symbolic reference that stands in a property of the type REF. The file takes the
/// reference as the host gave it, whatever the host makes of this, so these two calls stand outside the door of
/// `hostcalls.h`, which is for what a write takes: their failure costs the file nothing, and has no record.
void RefreshReference(IHmiProperty2& property, const CCfVariant& reference)
{
    const CCfVariant nothing{CCfREF(tagCFREF{})};
    Ignore(property.SetValue(&nothing));
    Ignore(property.SetValue(&reference));
}

} // namespace

CfResult CHmiScreenToRdf::ProcessProperties(const Collection& screenItemProperties, const PropertyWalk& walk,
                                            Values& values)
{
    CALLCHECK_REQUIRE(nullptr != screenItemProperties, CF_R_INVALID_ARGUMENTS);
    for (const auto& [index, result, item] : EssentialItems(screenItemProperties)) {
        if (!item)
            return Fail("screenItemProperties->GetItem returned an invalid pointer. Stop writing the screen item "
                        "properties. Screen item %1, popertyIndex %2.",
                        walk.elementId, index);
        if (Failed(ProcessProperty(Hmi::Demand<IHmiProperty>(item), walk, values)))
            return Fail("Stop writing the screen item properties. Screen item %1, popertyIndex %2.", walk.elementId,
                        index);
    }
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessProperty(const Ptr<IHmiProperty>& hmiProperty, const PropertyWalk& walk,
                                          Values& values)
{
    CALLCHECK_REQUIRE(nullptr != hmiProperty, CF_R_INVALID_ARGUMENTS);
    const auto hmiProperty2 = Hmi::Demand<IHmiProperty2>(hmiProperty);
    if (!hmiProperty2)
        return Fail("Invalid pointer hmiProperty2");
    const auto [result, info] = Hmi::Ask<&IHmiProperty2::GetPropertyInfo, Hmi::Required>(hmiProperty2);
    if (Failed(result))
        return Fail("Could not get the property info");
    if (!info)
        return Fail("Invalid pointer hmiPropertyInfo");

    // What it is, and what it goes by: its id, or its name.
    Owner owner{walk.elementId, Hmi::Get<&IHmiProperty::GetPropertyId, Hmi::Required>(hmiProperty)};
    Where here(Kind::Property, owner.propertyId);
    const std::uint32_t typeSpecifier = Hmi::Get<&IHmiPropertyInfo::GetTypeSpecifier, Hmi::Required>(info);
    const CCfVariant value = Hmi::Get<&IHmiProperty2::GetValue>(hmiProperty2);
    if (value.vt == CF_VT_SREF && typeSpecifier == CRdfTypeSpecifier::REF)
        RefreshReference(*hmiProperty2, value);
    const bool hasId = Hmi::GetOr<&IHmiPropertyInfo::HasPropertyId, Hmi::Required>(true, info);
    if (!hasId) {
        here.Rename({});
        owner.propertyName.SetUnlessEmpty(ToRdf(Hmi::Get<&IHmiPropertyInfo::GetName, Hmi::Required>(info)));
        here.Rename(owner.propertyName.Text.View());
    }
    const bool hasMultipleParts = Hmi::Get<&IHmiPropertyInfo::HasMultipleParts, Hmi::Required>(info);

    const bool holdsParts = typeSpecifier == CRdfTypeSpecifier::HMI_SCREEN_MODEL_PART;
    if (holdsParts && walk.mode != Mode::AllButParts)
        ProcessPropertyParts(owner, hmiProperty, hasMultipleParts, walk.depth + 1);
    if (walk.mode == Mode::PartsOnly)
        return CF_SUCCESS;

    if (!holdsParts && !Hmi::Get<&IHmiProperty2::IsValueOmitted>(hmiProperty2)) {
        CRdfTarv20Property& property = values.emplace_back();
        property.Value = ToRdf(value);
        if (hasId)
            property.PropertyId = owner.propertyId;
        else
            property.Name.Set(owner.propertyName.Text);
    }
    ProcessPropertyDynamics(owner, hmiProperty);
    return ProcessPropertyEvents(owner, hmiProperty);
}

void CHmiScreenToRdf::ProcessPropertyParts(const Owner& owner, const Ptr<IHmiProperty>& hmiProperty,
                                           bool hasMultipleParts, unsigned depth)
{
    const auto [result, held] = Hmi::Ask<&IHmiProperty::GetPart, Hmi::RequiredUnlessNone>(hmiProperty);
    if (!held) {
        // To hold no part is no failure, but not to say whether it holds one is.
        if (result != CF_R_NOT_EXISTING)
            Essential(result);
        return;
    }
    Essential(hasMultipleParts ? ProcessScreenItemParts(owner, Hmi::Demand<IHmiScreenItemPartCollection>(held), depth)
                               : ProcessScreenItemPart(owner, Hmi::Demand<IHmiScreenItemPart>(held), depth));
}
