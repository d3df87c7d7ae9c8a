/*
 * Writes a screen, its items and their nested parts into m_screenCatalog. For each of them the
 * properties are collected first, then the entry is added, then the events are handled. Parts are
 * reached through properties: ProcessProperties leads back to ProcessScreenItemPart or
 * ProcessScreenItemParts when a property holds parts, so the walk is recursive and `depth` counts
 * its levels. A `Where` object names the element in hand for as long as its scope lasts.
 */
#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

CfResult CHmiScreenToRdf::GetScreenItemForScreen(const Ptr<IHmiScreen>& screen)
{
    const Where here(Kind::Screen, 0);
    CRdfTarv20ScreenItem item;
    item.Type = CRdfTarv20ScreenItemTypeID::HMI_SCREEN;
    const auto properties = Hmi::Ask<&IHmiScreen::GetProperties, Hmi::Required>(screen);
    // A screen whose properties cannot be had gets no entry, yet its events are still asked for
    // below. They go under the element id 0.
    if (Succeeded(Essential(properties.result)) &&
        Succeeded(Essential(ProcessProperties(properties.value, {0, 0, Mode::All}, item.Properties))))
        AddScreenItem(std::move(item));

    const auto events = Hmi::Ask<&IHmiScreen::GetEvents, Hmi::Required>(screen);
    if (Failed(events.result))
        Trace::Write(Trace::kFailure, "Could not get the screen events.");
    if (Failed(ProcessEvents(events.value, 0)))
        return Fail("Could not get the screen events");
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessScreenItems(const Collection& hmiScreenItems)
{
    CALLCHECK_REQUIRE(nullptr != hmiScreenItems, CF_R_INVALID_ARGUMENTS);
    for (const auto& [index, result, item] : EssentialItems(hmiScreenItems)) {
        if (Failed(result))
            return Fail("Could not get item at index %1", index);
        if (!item)
            return Fail("Stop writing the screen items at index %1.", index);
        // An element without the IHmiScreenItem interface is passed over, while one that fails in
        // ProcessScreenItem ends the loop, so the items after it are not written.
        if (const auto hmiItem = Hmi::Demand<IHmiScreenItem>(item); hmiItem && Failed(ProcessScreenItem(hmiItem)))
            return Fail("Stop writing the screen items at item %1", index);
    }
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessScreenItem(const Ptr<IHmiScreenItem>& hmiScreenItem)
{
    const std::uint32_t elementId = Hmi::Get<&IHmiScreenItem::GetElementId, Hmi::Required>(hmiScreenItem);
    const Where here(Kind::Item, elementId);
    CRdfTarv20ScreenItem item;
    item.ElementId = elementId;
    item.Type = Hmi::Get<&IHmiScreenItem::GetTypeId, Hmi::Required>(hmiScreenItem);

    const auto properties = Hmi::Ask<&IHmiScreenItem::GetProperties, Hmi::Required>(hmiScreenItem);
    if (Failed(properties.result))
        return Fail("Could not get the screen item properties");
    // Mode::All also writes the parts that the properties hold, so these reach the catalog before
    // the item itself.
    if (Failed(ProcessProperties(properties.value, {elementId, 0, Mode::All}, item.Properties)))
        return Fail("Could not handle all screen item properties.");
    // Added before the events are read, so the item stays in the catalog even if its events fail.
    AddScreenItem(std::move(item));

    const auto events = Hmi::Ask<&IHmiScreenItem::GetEvents, Hmi::Required>(hmiScreenItem);
    if (Failed(events.result))
        return Fail("Could not get the screen item events.");
    if (Failed(ProcessEvents(events.value, elementId)))
        return Fail("Could not get the screen item events");
    return CF_SUCCESS;
}

void CHmiScreenToRdf::AddScreenItem(CRdfTarv20ScreenItem item)
{
    Note(item.ElementId, false);
    Ignore(m_screenCatalog.Items.Add(std::move(item)));
}

CfResult CHmiScreenToRdf::ProcessScreenItemParts(const Owner& parent,
                                                 const Ptr<IHmiScreenItemPartCollection>& hmiScreenItemParts,
                                                 unsigned depth)
{
    CALLCHECK_REQUIRE(nullptr != hmiScreenItemParts, CF_R_INVALID_ARGUMENTS);
    for (const auto& [index, result, item] : EssentialItems(hmiScreenItemParts)) {
        // Neither result is tested, so a part that fails does not keep its siblings from being
        // written. ProcessScreenItems differs: it returns at the first failure.
        Essential(result);
        if (const auto hmiPart = Hmi::Demand<IHmiScreenItemPart>(item))
            Essential(ProcessScreenItemPart(parent, hmiPart, depth));
    }
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessScreenItemPart(const Owner& parent, const Ptr<IHmiScreenItemPart>& hmiScreenItemPart,
                                                unsigned depth)
{
    CALLCHECK_REQUIRE(nullptr != hmiScreenItemPart, CF_R_INVALID_ARGUMENTS);
    // Ends the recursion of parts within parts. A part held directly by an item has depth 1, a
    // part within that one depth 2.
    if (!MayNest(depth))
        return CF_R_FAILED;

    const std::uint32_t elementId = Hmi::Get<&IHmiScreenItemPart::GetElementId, Hmi::Required>(hmiScreenItemPart);
    const Where here(Kind::Part, elementId);
    CRdfTarv20ScreenItem description;
    description.ElementId = elementId;
    description.Type = Hmi::Get<&IHmiScreenItemPart::GetTypeId, Hmi::Required>(hmiScreenItemPart);
    if (description.Type == 0) // it goes by the name
        description.TypeName.SetUnlessEmpty(
            ToRdf(Hmi::Get<&IHmiScreenItemPart::GetTypeName, Hmi::Required>(hmiScreenItemPart)));

    const auto properties = Hmi::Ask<&IHmiScreenItemPart::GetProperties, Hmi::Required>(hmiScreenItemPart);
    if (Failed(properties.result))
        return Fail("Could not get the screen item part properties");
    // The properties are walked twice so that a part precedes its own parts in the catalog. If
    // part 7 holds part 9, this walk leaves 9 aside and 7 is added; the second walk then adds 9.
    if (Succeeded(Essential(
            ProcessProperties(properties.value, {elementId, depth, Mode::AllButParts}, description.Properties))))
        AddScreenItemPart(parent, std::move(description));
    // `none` stays empty: in Mode::PartsOnly, ProcessProperty returns before it stores a value or
    // handles dynamics and events, so nothing from the first walk is written again.
    if (Values none; Failed(ProcessProperties(properties.value, {elementId, depth, Mode::PartsOnly}, none)))
        return Fail("Could not handle all screen item part properties.");

    const auto events = Hmi::Ask<&IHmiScreenItemPart::GetEvents, Hmi::Required>(hmiScreenItemPart);
    if (Failed(events.result))
        return Fail("Could not get the screen item part events.");
    if (Failed(ProcessEvents(events.value, elementId)))
        return Fail("Could not get the screen item part events");
    return CF_SUCCESS;
}

void CHmiScreenToRdf::AddScreenItemPart(const Owner& parent, CRdfTarv20ScreenItem description)
{
    Note(description.ElementId, true);
    CRdfTarv20ScreenItemPart part;
    // The link to the parent is its element id plus the property that holds the part. The property
    // name is filled just for a property without an id.
    part.ParentItem = parent.elementId;
    part.ParentProperty = parent.propertyId;
    part.ParentPropertyName = parent.propertyName;
    part.Description = std::move(description);
    Ignore(m_screenCatalog.Parts.Add(std::move(part)));
}
