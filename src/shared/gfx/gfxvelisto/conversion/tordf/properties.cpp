#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

/// Has the host resolve anew a symbolic reference that stands in a property of the type REF.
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
        if (Failed(ProcessProperty(Hmi::Query<IHmiProperty>(item), walk, values)))
            return Fail("Stop writing the screen item properties. Screen item %1, popertyIndex %2.", walk.elementId,
                        index);
    }
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessProperty(const Ptr<IHmiProperty>& hmiProperty, const PropertyWalk& walk,
                                          Values& values)
{
    CALLCHECK_REQUIRE(nullptr != hmiProperty, CF_R_INVALID_ARGUMENTS);
    const auto hmiProperty2 = Hmi::Query<IHmiProperty2>(hmiProperty);
    if (!hmiProperty2)
        return Fail("Invalid pointer hmiProperty2");
    const auto [result, info] = Hmi::Ask(hmiProperty2, &IHmiProperty2::GetPropertyInfo);
    if (Failed(result))
        return Fail("Could not get the property info");
    if (!info)
        return Fail("Invalid pointer hmiPropertyInfo");

    Owner owner{walk.elementId, Hmi::Get(hmiProperty, &IHmiProperty::GetPropertyId)};
    Where here(Kind::Property, owner.propertyId);
    const std::uint32_t typeSpecifier = Hmi::Get(info, &IHmiPropertyInfo::GetTypeSpecifier);
    const CCfVariant value = Hmi::Get(hmiProperty2, &IHmiProperty2::GetValue);
    if (value.vt == CF_VT_SREF && typeSpecifier == CRdfTypeSpecifier::REF)
        RefreshReference(*hmiProperty2, value);
    const bool hasId = Hmi::GetOr(true, info, &IHmiPropertyInfo::HasPropertyId);
    if (!hasId) {
        here.Rename({});
        owner.propertyName.SetUnlessEmpty(ToRdf(Hmi::Get(info, &IHmiPropertyInfo::GetName)));
        here.Rename(owner.propertyName.Text.View());
    }
    const bool hasMultipleParts = Hmi::Get(info, &IHmiPropertyInfo::HasMultipleParts);

    const bool holdsParts = typeSpecifier == CRdfTypeSpecifier::HMI_SCREEN_MODEL_PART;
    if (holdsParts && walk.mode != Mode::AllButParts)
        ProcessPropertyParts(owner, hmiProperty, hasMultipleParts, walk.depth + 1);
    if (walk.mode == Mode::PartsOnly)
        return CF_SUCCESS;

    if (!holdsParts && !Hmi::Get(hmiProperty2, &IHmiProperty2::IsValueOmitted)) {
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
    const auto [result, held] = Hmi::Ask(hmiProperty, &IHmiProperty::GetPart);
    const CfResult converted =
        hasMultipleParts ? ProcessScreenItemParts(owner, Hmi::Query<IHmiScreenItemPartCollection>(held), depth)
                         : ProcessScreenItemPart(owner, Hmi::Query<IHmiScreenItemPart>(held), depth);
    // To hold no part is no failure, but not to say whether it holds one is.
    if (held)
        Essential(converted);
    else if (result != CF_R_NOT_EXISTING)
        Essential(result);
}
