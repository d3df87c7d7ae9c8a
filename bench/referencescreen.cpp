/*
 * Builds the synthetic screens that the benchmarks measure, as blobs or as a host's screen in
 * memory. The blob makers share one path: make a root, add objects to it step by step, and return
 * what WriteToRDF gives. Ids and loop counters determine the names and values, so nothing here is
 * random. ReferenceTypes belongs with ReferenceScreen, since it declares the item and part types
 * that the latter writes.
 */
#include "bench/referencescreen.h"

#include "tests/support/screensamples.h"

namespace bench {
namespace {

using namespace HmiGfx;
using namespace test;

constexpr std::uint32_t kItemType = 10011;
constexpr std::uint32_t kPartType = 20034;
constexpr std::uint32_t kPartProperty = 154;
constexpr std::uint32_t kEventId = 1003;
constexpr std::uint8_t kScriptEvent = 1;

// The zero padding keeps the length at 25 characters for items up to 9999999 and two-digit
// properties, so the text size does not depend on the id.
CCfSmartString TagName(std::uint32_t item, std::uint32_t property)
{
    CCfSmartString name;
    name.Format(L"Plant.Unit%07u.Value%02u", item, property);
    return name;
}

// The property number alone chooses the type. For item 3, property 8 gives 24, 9 gives -12, 13
// gives false (16 is even), 14 gives true, 17 gives 7.25 and 18 gives "Plant.Unit0000003.Value18".
CCfVariant ValueOf(std::uint32_t item, std::uint32_t property)
{
    if (property <= 8)
        return CCfVariant(item * property);
    // The cast comes before the minus, since negating the unsigned sum would wrap to a large
    // positive number.
    if (property <= 12)
        return CCfVariant(-static_cast<std::int32_t>(item + property));
    if (property <= 15)
        return CCfVariant((item + property) % 2 == 1);
    if (property <= 17)
        return CCfVariant(item + property / 4.0);
    return CCfVariant(TagName(item, property).View());
}

std::uint32_t AddItem(const Ptr<IGfxRDFScreen>& screen)
{
    const std::uint32_t item = Get(screen, &IGfxRDFScreen::AddScreenItem, kItemType);
    for (std::uint32_t property = 1; property <= 20; ++property)
        Require(SetProperty(screen, item, property, ValueOf(item, property)));
    return item;
}

// SetProperty gets `elementId` where AddItem passes an item's id, so the caller has to keep the
// two ranges apart.
void AddPart(const Ptr<IGfxRDFScreen>& screen, std::uint32_t item, std::uint32_t elementId)
{
    Require(screen->AddScreenItemPartWithNames(kPartType, nullptr, item, kPartProperty, nullptr, elementId));
    for (std::uint32_t property = 1; property <= 5; ++property)
        Require(SetProperty(screen, elementId, property, CCfVariant(item + property)));
}

void AddTagDynamic(const Ptr<IGfxRDFScreen>& screen, std::uint32_t item)
{
    const auto record = Get(screen, &IGfxRDFScreen::AddScreenItemDynamic, item, 1U);
    const auto dynamic = Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetTagDynamic, true);
    Require(
        Hmi::Query<IGfxRdfTarv20TagDynamic2>(dynamic)->SetTagId(CCfSREF::FromName(TagName(item, 1).GetString()).Get()));
}

void AddScriptEvent(const Ptr<IGfxRDFScreen>& screen, std::uint32_t item)
{
    const auto event =
        Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(Get(screen, &IGfxRDFScreen::AddScreenItemEvent, item, 0U));
    Require(event->SetScreenEventId(kEventId));
    Require(event->SetScreenEventType(kScriptEvent));
    Require(event->SetScreenEventHandler(CCfREF::RefFromValues(0, 1, item).Get()));
}

// The list's id goes into the tag name and the last parameter, so lists with different ids get
// different content.
void AddCalls(host::FunctionList& list)
{
    list.AddCall({0, 1, 1, 0, 0, 0})
        .Pass(host::Named(TagName(list.id, 1).View()))
        .PassCall({0, 1, 2, 0, 0, 0})
        .Pass(0.5);
    list.AddCall({0, 1, 3, 0, 0, 0}).Pass(list.id);
}

CCfSmartString PropertyName(std::uint32_t property)
{
    CCfSmartString name;
    name.Format(L"Value%06u", property);
    return name;
}

} // namespace

CCfBlob ReferenceScreen(std::uint32_t items)
{
    const auto screen = NewScreen();
    for (std::uint32_t count = 0; count < items; ++count) {
        const std::uint32_t item = AddItem(screen);
        // With item ids from 1 to `items`, the elements take the ids just above: for 1000 items,
        // item 1 gets element 1001 and item 1000 gets element 2000.
        AddPart(screen, item, items + item);
        // Both tests go by the id, not the loop count, and are independent: item 20 gets a dynamic
        // and an event.
        if (item % 4 == 0)
            AddTagDynamic(screen, item);
        if (item % 10 == 0)
            AddScriptEvent(screen, item);
    }
    return Get(screen, &IGfxRdfBase::WriteToRDF);
}

host::Ptr<host::TypeRepository> ReferenceTypes()
{
    auto types = Hmi::Make<host::TypeRepository>();
    types->DeclarePart(kItemType, kPartProperty, kPartType);
    return types;
}

host::Ptr<host::Screen> ScreenOfCalls(std::uint32_t items)
{
    auto screen = Hmi::Make<host::Screen>();
    // Counts on across items, so no list id repeats within the screen: item 3 gets lists 5 and 6.
    std::uint32_t lists = 0;
    for (std::uint32_t id = 1; id <= items; ++id) {
        host::Item& item = screen->AddItem(kItemType, id);
        for (const std::uint32_t event : {host::events::Activated, host::events::Tapped})
            AddCalls(item.On(event).AddFunctionList(++lists, L"Operate"));
    }
    return screen;
}

CCfBlob ScreenOfIdsAtTheTop(std::uint32_t count)
{
    const auto screen = NewScreen();
    for (std::uint32_t index = 1; index <= count; ++index) {
        // A `count` of 3 gives the ids 1, 2 and 0xFFFFFFFF; a `count` of 1 gives only the last. No
        // id can follow the highest one.
        const std::uint32_t id = index < count ? index : UINT32_MAX;
        const auto list = Get(screen, &IGfxRDFScreen::AddFunctionList, id);
        Require(Hmi::Query<IGfxRdfBrenwickFunctionList2>(list)->AddFunctionCall(id));
        Get(screen, &IGfxRDFScreen::AddFunctionCall, id);
    }
    return Get(screen, &IGfxRdfBase::WriteToRDF);
}

CCfBlob ItemOfNamedProperties(std::uint32_t count)
{
    const auto screen = NewScreen();
    const std::uint32_t item = Get(screen, &IGfxRDFScreen::AddScreenItem, kItemType);
    for (std::uint32_t property = 1; property <= count; ++property)
        Require(SetProperty(screen, item, 10000 + property, CCfVariant(property), 0, PropertyName(property).CStr()));
    return Get(screen, &IGfxRdfBase::WriteToRDF);
}

} // namespace bench
