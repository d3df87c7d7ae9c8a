/*
 * Builds screens, items, properties, events and scripts with the classes of namespace `host`, then
 * checks what they answer through their interfaces. Most tests follow one path: the concrete
 * classes set the content up with calls such as `AddItem`, `At` and `On`, and the interfaces read
 * it back through `Put` and `Query`. Other tests cover injected faults, the count of live objects
 * and the text that `Describe` makes. Faults and the object count depend on scope, so the inner
 * blocks in those tests are part of what is checked.
 */
#include "tests/support/hostdescription.h"
#include "tests/support/hostsamples.h"

#include <gtest/gtest.h>

#include <thread>

namespace test {

using namespace host;

namespace {

// `GetProperty` hands out the base interface, so the result is queried for the second version,
// through which the tests call `CreatePart`.
Ptr<IHmiProperty2> PropertyOf(IHmiScreenObject& object, std::uint32_t id)
{
    Ptr<IHmiProperty> property;
    EXPECT_EQ(object.GetProperty(id, property.Put()), CF_SUCCESS);
    return Hmi::Query<IHmiProperty2>(property);
}

/// The ids that `getId` reads from the objects of a collection.
template <class Interface>
std::vector<std::uint32_t> Ids(const Ptr<IHmiCollection>& collection,
                               CfResult (Interface::*getId)(std::uint32_t*) noexcept)
{
    std::uint32_t count = 0;
    EXPECT_EQ(collection->GetCount(&count), CF_SUCCESS);
    // Sized before the loop because each getter writes straight into its element. The ids keep the
    // order of the collection, so a comparison also checks the order of enumeration.
    std::vector<std::uint32_t> ids(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        Ptr<ICfUnknown> object;
        EXPECT_EQ(collection->GetItem(index, object.Put()), CF_SUCCESS);
        // The collection hands out plain `ICfUnknown`, so each object is queried for `Interface`
        // before the member pointer can be applied.
        EXPECT_EQ((*Hmi::Query<Interface>(object).*getId)(&ids[index]), CF_SUCCESS);
    }
    return ids;
}

TEST(Host, KnowsPartsAndNamedEventsFromItsTypeRepository)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    Item& button = screen->AddItem(types::Button, 1);
    Item& circle = screen->AddItem(types::Circle, 2);

    Ptr<ICfUnknown> part;
    // The caller gives only an id. The part's type comes from what the repository declares for a
    // button's font, and the circle, without such a declaration, is refused below.
    EXPECT_EQ(PropertyOf(button, properties::Font)->CreatePart(3, part.Put()), CF_SUCCESS);
    EXPECT_EQ(button.At(properties::Font).parts[0]->type, types::FontPart);
    EXPECT_EQ(PropertyOf(circle, properties::Font)->CreatePart(4, part.Put()), CF_R_FAILED);

    Ptr<IHmiEvent> event;
    EXPECT_EQ(button.GetEventByName(CCfString(L"Tripped").GetString(), event.Put()), CF_SUCCESS);
    // A named event gets its id from the host, starting at `HMI_FIRST_NAMED_EVENT_ID`; a name that
    // the repository does not know makes no event.
    EXPECT_EQ(button.events[0]->id, HMI_FIRST_NAMED_EVENT_ID);
    EXPECT_EQ(button.GetEventByName(CCfString(L"Unheard of").GetString(), event.Put()), CF_R_NOT_EXISTING);

    // The property id 0 stands for the object's own events.
    Ptr<IHmiProperty> property;
    EXPECT_EQ(button.GetProperty(0, property.Put()), CF_R_NOT_EXISTING);
}

TEST(Host, EnumeratesByIdWhateverTheOrderOfCreation)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    // Each round makes an item, a screen property and a layer part from the same number. The parts
    // are created as 17, 13, 15 and have to be listed as 13, 15, 17.
    for (const std::uint32_t id : {7, 3, 5}) {
        screen->AddItem(types::Circle, id);
        screen->At(id).On(id);
        screen->At(properties::Layers).AddPart(types::LayerPart, id + 10);
    }

    Ptr<IHmiCollection> items;
    Ptr<IHmiCollection> all;
    Ptr<ICfUnknown> parts;
    ASSERT_EQ(screen->GetScreenItems(items.Put()), CF_SUCCESS);
    ASSERT_EQ(screen->GetProperties(all.Put()), CF_SUCCESS);
    ASSERT_EQ(screen->At(properties::Layers).GetPart(parts.Put()), CF_SUCCESS);
    EXPECT_EQ(Ids(items, &IHmiScreenItem::GetElementId), (std::vector<std::uint32_t>{3, 5, 7}));
    EXPECT_EQ(Ids(all, &IHmiProperty::GetPropertyId), (std::vector<std::uint32_t>{3, 5, 7, properties::Layers}));
    EXPECT_EQ(Ids(Hmi::Query<IHmiCollection>(parts), &IHmiScreenItemPart::GetElementId),
              (std::vector<std::uint32_t>{13, 15, 17}));
}

TEST(Host, AScriptHasTheTypeOfItsModuleAndMayOutliveIt)
{
    const Classes classes;
    Ptr<IHmiScriptModule2> module;
    Ptr<IHmiScript> script;
    ASSERT_EQ(Hmi::CreateInstance(CLSID_HmiScriptModule, module), CF_SUCCESS);
    ASSERT_EQ(module->AddScript(script.Put(), 1), CF_SUCCESS);
    // Set after the script was added, and yet the script reports it: the type is read from the
    // module and not copied in `AddScript`.
    ASSERT_EQ(module->SetScriptType(HmiScriptType::VbScript), CF_SUCCESS);

    std::uint32_t type = 0;
    EXPECT_EQ(script->GetScriptType(&type), CF_SUCCESS);
    EXPECT_EQ(type, HmiScriptType::VbScript);

    // The script does not keep its module alive. Once the module is gone, asking for it still
    // succeeds, but gives null.
    module.Reset();
    Ptr<IHmiScriptModule> owner;
    EXPECT_EQ(script->GetScriptModule(owner.Put()), CF_SUCCESS);
    EXPECT_FALSE(owner);
}

TEST(Host, RefusesPartsNestedTooDeep)
{
    const auto repository = Hmi::Make<TypeRepository>();
    // A screen whose label is again a screen can be nested without end, so only the host's own
    // limit can stop the loop below.
    repository->DeclarePart(types::Screen, properties::Label, types::Screen);
    const auto screen = Hmi::Make<Screen>(repository);

    std::uint32_t depth = 0;
    Ptr<IHmiScreenObject> object = screen;
    // Each round creates a part inside the last one and then steps into it; the first refusal ends
    // the loop. `depth` grows only after a success, so it ends as the number of levels the host
    // allowed.
    for (Ptr<ICfUnknown> part; Succeeded(PropertyOf(*object, properties::Label)->CreatePart(depth + 1, part.Put()));) {
        // Ends the test if the host has no limit, as the loop would otherwise not stop.
        ASSERT_LE(++depth, MAX_PART_DEPTH);
        object = Hmi::Query<IHmiScreenObject>(part);
    }
    EXPECT_EQ(depth, MAX_PART_DEPTH);
}

TEST(Host, AFaultStrikesOnlyWhatItNamesAndOnlyOnItsThread)
{
    const auto screen = SampleScreen();
    Item& item = *screen->FindItem(1);
    Ptr<IHmiCollection> events;
    std::uint32_t count = 0;
    {
        // Strikes only the second matching call. The item's three calls give success,
        // CF_R_NOT_SUPPORTED and success; the screen's call in between does not count, and
        // `Matches` ends at 3.
        const Fault second("Item::GetEvents", CF_R_NOT_SUPPORTED, 2);
        // Without a result and a number, a fault strikes each matching call with CF_R_FAILED.
        const Fault every("Events::GetCount");
        // Given an interface id, a fault makes queries for that interface fail while it lives;
        // after the block the same query succeeds.
        const Fault hidden(IHmiScreen2::IID);
        EXPECT_EQ(item.GetEvents(events.Put()), CF_SUCCESS);
        EXPECT_EQ(screen->GetEvents(events.Put()), CF_SUCCESS);
        EXPECT_EQ(item.GetEvents(events.Put()), CF_R_NOT_SUPPORTED);
        // Fills `events` again after the refused call, since the `GetCount` checks below need a
        // collection.
        EXPECT_EQ(item.GetEvents(events.Put()), CF_SUCCESS);
        EXPECT_EQ(second.Matches(), 3U);
        EXPECT_EQ(events->GetCount(&count), CF_R_FAILED);
        EXPECT_FALSE(Hmi::Query<IHmiScreen2>(screen));
        // The same call that just failed succeeds on another thread. The thread is joined at once,
        // so it runs while the fault is still in force.
        std::thread([&] { EXPECT_EQ(events->GetCount(&count), CF_SUCCESS); }).join();
    }
    EXPECT_TRUE(Hmi::Query<IHmiScreen2>(screen));
}

TEST(Host, TheSamplesHoldNoCycles)
{
    // Objects that hold each other would survive the inner block and keep the count above this
    // value. The check inside the block shows that the samples are counted at all.
    const std::size_t before = LiveObjects();
    {
        const auto screen = SampleScreen();
        const auto style = SampleStyle();
        const auto type = SampleFaceplateType();
        EXPECT_GT(LiveObjects(), before);
    }
    EXPECT_EQ(LiveObjects(), before);
}

TEST(HostDescription, ShowsContentAndLeavesOutWhatWasOnlyAskedFor)
{
    // The height and its event are asked for but get no content, so neither appears in the text. A
    // value is followed by its variant type: `3U` is shown as 3/8.
    const auto screen = Hmi::Make<Screen>();
    screen->AddItem(types::Circle, 1)
        .Set(L"Medium", L"Öl")
        .Set(properties::Width, 3U)
        .At(properties::Height)
        .On(events::Tapped);
    EXPECT_EQ(Describe(*screen), "screen\n"
                                 "  item 1 type 10001\n"
                                 "    property \"Medium\" \"Öl\"/50\n"
                                 "    property 4 3/8\n");
}

} // namespace
} // namespace test
