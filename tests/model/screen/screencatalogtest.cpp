// Element ids, and the look-ups by them.

#include "gfxvelisto/faceplatetype.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screensamples.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using Screen = IGfxRDFScreen;
using Hoster = IGfxRDFScreenItemHoster;
using Answer = std::pair<CfResult, std::uint32_t>;
using testing::Contains;
using testing::HasSubstr;

// Starts the id at 99, which no test expects, so that an answer shows whether the call wrote an
// id. A refused second screen item, for one, answers 0 and not 99.
Answer AddItem(const Ptr<Hoster>& root, std::uint32_t typeId = 10011)
{
    std::uint32_t elementId = 99;
    const CfResult result = root->AddScreenItem(typeId, &elementId);
    return {result, elementId};
}

// The id goes in as a wish and comes back as the one assigned, with 0 asking for the next free
// one. The parent defaults to item 1, which need not exist when the part is added.
Answer AddPart(const Ptr<Hoster>& root, std::uint32_t elementId, std::uint32_t parentItem = 1)
{
    const CfResult result = root->AddScreenItemPart(20034, parentItem, 154, &elementId);
    return {result, elementId};
}

// Looks at items alone unless `searchParts` is 1, which also finds the description of a part.
Ptr<IGfxRDFScreenItem> Find(const Ptr<Hoster>& root, std::uint32_t elementId, std::uint8_t searchParts = 0)
{
    return Get(root, &Hoster::GetScreenItemByElementId, elementId, searchParts);
}

/// Gives the item, or the description of the part, that has the element id `from` the id `to`.
void Renumber(const Ptr<Hoster>& root, std::uint32_t from, std::uint32_t to)
{
    // The look-up goes by the id that the element was filed under, not by the one it carries now.
    // After a renumbering from 1 to 2, `from` is therefore still 1 for the next one.
    const auto item = Hmi::Query<IGfxRDFScreenItem2>(Find(root, from, 1));
    // A missing element fails the requirement, so a test cannot go on with a renumbering that did
    // not happen.
    Require(item ? item->SetElementId(to) : CF_R_NOT_EXISTING);
}

/// Links property `propertyId` of `elementId` to the element `source`.
void AddPropertyLink(const Ptr<Hoster>& root, std::uint32_t elementId, std::uint32_t propertyId, std::uint32_t source)
{
    // The flag creates the link on a new record of the element, which then belongs to the property
    // given.
    const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
        Get(Get(root, &Hoster::AddScreenItemDynamic, elementId, propertyId),
            &IGfxRdfTarv20ScreenDynamicRecord::GetPropertyLinkDynamic, true));
    Require(link->SetSourceScreenElementId(source));
}

/// Re-points the link of the type's first property to property 40 of `elementId`, by a new simple part made on a
/// property of another faceplate type.
void RelinkFirstProperty(const Ptr<IGfxRDFFacePlateType>& type, std::uint32_t elementId)
{
    // The property lives in a second faceplate type that serves only to make a part. Links are
    // added to this part and not to the one that the tested type holds.
    Ptr<IGfxRDFFacePlateProperty> scratch;
    Get(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance), &IGfxRDFFacePlateType::AddFacePlateProperty,
        scratch.Put());
    const auto part = Get(scratch, &IGfxRDFFacePlateProperty::GetSimpleInterfaceProperty, std::uint8_t{1});
    Require(part->AddInterfacePropertyLink(elementId, 40));
    // Index 0 is the type's first property. Its whole simple part is replaced, and with it the
    // link that named the earlier element.
    Require(type->SetSimpleInterfaceProperty(0, part.Get()));
}

/// The result of a write over an old blob, which a failure must leave alone.
CfResult TryWrite(const Ptr<Hoster>& root)
{
    const Bytes old = U32(1);
    CCfBlob blob = old.ToBlob();
    // The write takes a raw handle that it may exchange, so the blob gives up its ownership here
    // and takes back whatever the handle is afterwards, also after a failure.
    CfBlob handle = blob.Detach();
    const CfResult result = root->WriteToRDF(&handle);
    *blob.Put() = handle;
    // Checks both directions at once: a failed write must leave the old bytes, and a successful
    // one must have replaced them.
    EXPECT_EQ(Bytes(blob) == old, CfFailed(result));
    return result;
}

/// A screen and a faceplate type, which keep their element ids alike.
template <class Test>
void ForBothRoots(Test test)
{
    // The test gets the empty root together with a function that reads bytes into a new root of
    // the same kind, for the round trips.
    test(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance),
         [](const Bytes& bytes) { return Read(&IGfxVelisto::CreateIGfxRDFScreenInstance, bytes); });
    test(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance),
         [](const Bytes& bytes) { return Read(&IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance, bytes); });
}

// One counter serves items and parts. It moves with the ids it assigns and with a wish above it,
// but not with the screen's own 0.
TEST(ScreenCatalog, CountsItemsAndPartsTogether)
{
    const auto screen = NewScreen();
    // The part takes 1 before there is any item, so the first ordinary item below gets 2.
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 1));
    EXPECT_EQ(AddItem(screen, kScreenTypeId), Answer(CF_SUCCESS, 0));
    EXPECT_EQ(AddItem(screen, kScreenTypeId), Answer(CF_R_ALREADY_EXISTING, 0));
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 2));
    EXPECT_EQ(AddPart(screen, 50), Answer(CF_SUCCESS, 50));
    // After 50 the counter stands at 50. A wish at or below it is not honoured but answered with
    // the next id: the second 50 becomes 51, and 7 becomes 52 although nothing carries 7.
    EXPECT_EQ(AddPart(screen, 50), Answer(CF_SUCCESS, 51));
    EXPECT_EQ(AddPart(screen, 7), Answer(CF_SUCCESS, 52));
    // The 80 is not used as an id. The item takes 53 from the counter, while the part with names
    // below gets exactly 90 and leaves the counter alone, so the last item gets 54.
    EXPECT_OK(screen->AddScreenItemWithoutId(10011, 80));
    EXPECT_OK(screen->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, 90));
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 54));
}

TEST(ScreenCatalog, AssignsOnlyFreeIdsAndRefusesAFixedOneThatIsTaken)
{
    // The blob takes the ids 1, 4 and 9 for items and 2 and 5 for parts, which leaves gaps at 3
    // and from 6 to 8.
    const auto screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1), ItemBytes(10011, 4), ItemBytes(10011, 9)}},
                                 {288, 6, {PartBytes(20034, 2), PartBytes(20034, 5)}}}));
    // Assignment goes up from the first gap and steps over ids in use: 3 is free, then 4 and 5 are
    // taken, so the part gets 6.
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 3));
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 6));

    const Bytes before = Write(screen);
    // The counter is at 6, so 9 is a wish for just that id and is refused because an item has it.
    // A wish below the counter would have been given a new id instead.
    EXPECT_EQ(AddPart(screen, 9), Answer(CF_R_ALREADY_EXISTING, 9));
    for (const std::uint32_t taken : {1U, 2U})
        EXPECT_EQ(screen->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, taken), CF_R_ALREADY_EXISTING);
    // A refused add must not leave a half-filed part behind, so the bytes have to be the same as
    // before.
    EXPECT_EQ(Write(screen), before);
}

TEST(ScreenCatalog, AssignsNoIdThatARenumberedItemOrPartCarries)
{
    // Both roots have to step over an id that a renumbered element carries, even though the
    // counter itself has never assigned it.
    ForBothRoots([](const Ptr<Hoster>& root, auto read) {
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 1));
        Renumber(root, 1, 2);
        // The counter would give 2 next, but the first item carries it now, so the new item gets
        // 3.
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 3));
        // The parts hang on item 3, which keeps its id.
        EXPECT_EQ(AddPart(root, 0, 3), Answer(CF_SUCCESS, 4));
        Renumber(root, 4, 5);
        // The same step for parts: 4 was renumbered to 5, so the next part gets 6.
        EXPECT_EQ(AddPart(root, 0, 3), Answer(CF_SUCCESS, 6));
        // The 5 that is passed in does not matter. The item gets 7, the next id of the counter, as
        // the look-up shows.
        EXPECT_OK(root->AddScreenItemWithoutId(10011, 5));
        EXPECT_NE(Find(root, 7), nullptr);

        // Renumbered once more, the item carries 8, which the counter has not reached. The 2 that it passed
        // through stays taken, as the 1 that it was filed under does, since something may still name it.
        Renumber(root, 1, 8);
        for (const std::uint32_t taken : {8U, 5U, 2U, 1U})
            EXPECT_EQ(root->AddScreenItemPartWithNames(20034, nullptr, 3, 154, nullptr, taken), CF_R_ALREADY_EXISTING)
                << taken;
        // The last assigned id is 7 and the renumbered item carries 8, so the next item gets 9.
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 9));

        // The renumbered root must write a blob that a new root reads without dropping anything,
        // which would show as a difference in the second write.
        const Bytes bytes = Write(root);
        EXPECT_EQ(Write(read(bytes)), bytes);
    });
}

TEST(ScreenCatalog, RefusesToWriteTwoElementsWithOneId)
{
    // Four elements with four different types, so that each record shows which two of them clash
    // and in what order they are named.
    const Bytes bytes = ScreenStream(
        {{274, 6, {ItemBytes(10011, 1), ItemBytes(10012, 2)}}, {288, 6, {PartBytes(20034, 3), PartBytes(20035, 4)}}});
    // One element takes the id of another in each case. The record names first the element that
    // was filed under the id, then the one that was renumbered to it.
    const struct {
        std::uint32_t from;
        std::uint32_t to;
        const char* record;
    } cases[] = {
        {1, 2, "Two elements have the element id 2: a screen item of type 10012 and a screen item of type 10011"},
        {2, 1, "Two elements have the element id 1: a screen item of type 10011 and a screen item of type 10012"},
        {3, 4,
         "Two elements have the element id 4: a screen item part of type 20035 and a screen item part of type "
         "20034"},
        // Items and parts share one space of ids, as a host's read of the blob does.
        {1, 3, "Two elements have the element id 3: a screen item part of type 20034 and a screen item of type 10011"},
        {4, 2, "Two elements have the element id 2: a screen item of type 10012 and a screen item part of type 20035"},
    };
    for (const auto& [from, to, record] : cases) {
        const auto screen = ReadScreen(bytes);
        Renumber(screen, from, to);
        TraceLog log;
        EXPECT_EQ(TryWrite(screen), CF_R_FAILED) << from << " to " << to;
        EXPECT_THAT(log.Take(), Contains(std::string("HmiGfx::CScreenCatalog::WriteData: ") + record));
        // Renumbering to the id that the element was filed under takes the clash away. Equal bytes
        // then show that the failed write changed nothing in the screen.
        Renumber(screen, from, from);
        EXPECT_EQ(Write(screen), bytes);
    }

    // Two renumbered elements that move onto one id that was free.
    {
        const auto screen = ReadScreen(bytes);
        // An item and a part both move to 9, which none of the elements had been filed under, so
        // the clash has to be found among the carried ids.
        Renumber(screen, 1, 9);
        Renumber(screen, 4, 9);
        TraceLog log;
        EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
        EXPECT_THAT(log.Take(), Contains(HasSubstr("Two elements have the element id 9: a screen item")));
    }

    // A faceplate type writes its items alone, so only two of them can clash.
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type);
    AddItem(type, 10012);
    AddPart(type, 0);
    // The part now carries the id of item 1, but a faceplate type does not write parts, so the
    // write goes through.
    Renumber(type, 3, 1);
    EXPECT_OK(TryWrite(type));
    // The second item moves to the same id. Both are written, and the write fails.
    Renumber(type, 2, 1);
    TraceLog log;
    EXPECT_EQ(TryWrite(type), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CFacePlateTypeCatalog::WriteData: Two elements have the element id 1: a "
                                     "screen item of type 10011 and a screen item of type 10012"));
}

TEST(ScreenCatalog, RefusesToWriteWhatStillNamesTheIdThatARenumberedElementLeft)
{
    // Builds items 1 and 2, part 3 on item 1, and an event, a dynamic and a property link that
    // name item 1. Renumbering item 1 then leaves four references to its old id.
    const auto test = [](const Ptr<Hoster>& root, auto read) {
        AddItem(root);
        AddItem(root, 10012);
        std::uint32_t partId = 0;
        Require(root->AddScreenItemPart(20034, 1, 154, &partId));
        const auto part = Hmi::Query<IGfxRDFScreenItemPart2>(Get(root, &Hoster::GetScreenItemPartByElementId, partId));
        const auto event = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(Get(root, &Hoster::AddScreenItemEvent, 1U, 5U));
        const auto dynamic =
            Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(Get(root, &Hoster::AddScreenItemDynamic, 1U, 6U));
        const auto linkRecord =
            Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(Get(root, &Hoster::AddScreenItemDynamic, 2U, 7U));
        const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
            Get(linkRecord, &IGfxRdfTarv20ScreenDynamicRecord::GetPropertyLinkDynamic, true));
        Require(link->SetSourceScreenElementId(1));
        // What names an element that is missing for another reason is written as it stands.
        Get(root, &Hoster::AddScreenItemEvent, 77U, 5U);

        // Nothing follows the renumbering by itself: each reference keeps the 1 until its own
        // setter is called.
        Renumber(root, 1, 50);
        const std::string renumbered = "The screen item of type 10011 that had the element id 1 now has 50, but ";
        // Each entry pairs the call that mends one reference with the record that the write gives
        // while it is still stale.
        const std::pair<std::function<CfResult()>, const char*> repointings[] = {
            {[&] { return part->SetParentItem(50); }, "screen item part 3 still names 1 as its parent item"},
            {[&] { return event->SetScreenElementId(50); }, "the event record of event 0 on property 5 still names 1"},
            {[&] { return dynamic->SetScreenElementId(50); }, "a dynamic record on property 6 still names 1"},
            {[&] { return link->SetSourceScreenElementId(50); },
             "the property link on element 2, property 7 still names 1 as its source"},
        };
        // The write is tried before each re-pointing, so one stale reference is enough to fail it.
        // Once all four name 50, it succeeds, although the event on the missing element 77 is
        // still there.
        for (const auto& [repoint, record] : repointings) {
            TraceLog log;
            EXPECT_EQ(TryWrite(root), CF_R_FAILED);
            EXPECT_THAT(log.Take(), Contains(HasSubstr(renumbered + record)));
            Require(repoint());
        }
        const Bytes bytes = Write(root);
        EXPECT_EQ(Write(read(bytes)), bytes);

        // An id that one element left and another carries now names the other.
        Renumber(root, 2, 1);
        Require(linkRecord->SetScreenElementId(1));
        Require(link->SetSourceScreenElementId(1));
        EXPECT_OK(TryWrite(root));

        // A part leaves its id as an item does.
        Renumber(root, partId, 60);
        Require(event->SetScreenElementId(partId));
        TraceLog log;
        EXPECT_EQ(TryWrite(root), CF_R_FAILED);
        EXPECT_THAT(log.Take(), Contains(HasSubstr("The screen item part of type 20034 that had the element id 3 now "
                                                   "has 60, but the event record of event 0 on property 5 still names "
                                                   "3")));
    };
    // Only the screen is tested here, since a faceplate type writes none of the records that hold
    // these references.
    test(NewScreen(), [](const Bytes& bytes) { return ReadScreen(bytes); });
}

TEST(ScreenCatalog, RefusesToWriteWhatNamesAnIdThatARenumberedElementPassedThrough)
{
    // Item 1 or part 2 on it is renumbered, re-pointed, and renumbered again without re-pointing; or
    // renumbered and brought back to the id that they were filed under after all was re-pointed.
    const struct {
        std::uint32_t elementId;
        std::vector<std::uint32_t> ids;
        const char* record;
    } cases[] = {
        {1, {50, 60}, "The screen item of type 10011 that had the element id 50 now has 60, but "},
        {2, {70, 71}, "The screen item part of type 20034 that had the element id 70 now has 71, but "},
        {1, {50, 1}, "The screen item of type 10011 that had the element id 50 now has 1, but "},
    };
    for (const auto& [elementId, ids, record] : cases) {
        const auto screen = NewScreen();
        AddItem(screen);
        AddPart(screen, 0);
        const auto part = Hmi::Query<IGfxRDFScreenItemPart2>(Get(screen, &Screen::GetScreenItemPartByElementId, 2U));
        // The event names the element under test, on property 5 for the item and 6 for the part,
        // so that the expected record can tell the two apart.
        const auto event = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(
            Get(screen, &Screen::AddScreenItemEvent, elementId, elementId == 1 ? 5U : 6U));
        std::uint32_t carried = elementId;
        for (const std::uint32_t& next : ids) {
            // The element is addressed by the id it was filed under on each round, whatever it
            // carries by then.
            Renumber(screen, elementId, next);
            // Compares addresses, not values, to find the last id. The loop ends before the
            // references are moved there, so they still name the id before it.
            if (&next == &ids.back())
                break;
            Require(event->SetScreenElementId(next));
            if (elementId == 1)
                Require(part->SetParentItem(next));
            carried = next;
        }
        TraceLog log;
        EXPECT_EQ(TryWrite(screen), CF_R_FAILED) << record;
        // For the ids 50 and 60 the event names 50, an id that the item was never filed under but
        // has passed through. The write has to remember such an id as left, even when the item is
        // back at 1.
        EXPECT_THAT(log.Take(),
                    Contains(HasSubstr(std::string(record) + "the event record of event 0 on property " +
                                       (elementId == 1 ? "5" : "6") + " still names " + std::to_string(carried))));

        // Re-pointed to where the element is now, it writes, and all comes back.
        Require(event->SetScreenElementId(ids.back()));
        if (elementId == 1)
            Require(part->SetParentItem(ids.back()));
        const Bytes bytes = Write(screen);
        EXPECT_EQ(Write(ReadScreen(bytes)), bytes);
    }
}

TEST(ScreenCatalog, HoldsAFacePlateTypeOnlyToWhatItWrites)
{
    // A faceplate type writes its items and the links of its properties, and neither parts, events nor
    // dynamics; what these name cannot fail its write.
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    // Item 1 and part 2 are both named by a record and then renumbered, which would fail the write
    // of a screen.
    AddItem(type);
    AddPart(type, 0);
    Get(type, &Hoster::AddScreenItemEvent, 1U, 5U);
    Get(type, &Hoster::AddScreenItemDynamic, 2U, 6U);
    Renumber(type, 1, 50);
    Renumber(type, 2, 60);
    EXPECT_OK(TryWrite(type));
}

TEST(ScreenCatalog, RefusesToWriteAFacePlateLinkToTheIdThatARenumberedItemLeft)
{
    const auto type = SampleFacePlateType();
    const Bytes bytes = Write(type);
    // The sample has an item of type 30 with the id 1, and its property 10000 links to that item's
    // property 40. The renumbering leaves this link behind.
    Renumber(type, 1, 50);
    TraceLog log;
    EXPECT_EQ(TryWrite(type), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CFacePlateTypeCatalog::WriteData: The screen item of type 30 that had "
                                     "the element id 1 now has 50, but faceplate property 10000 still links its "
                                     "property 40 to 1"));
    // Bringing the item back to 1 makes the link right again without touching it, and the type
    // writes its first bytes once more.
    Renumber(type, 1, 1);
    EXPECT_EQ(Write(type), bytes);

    // A link is re-pointed by a new simple part.
    Renumber(type, 1, 50);
    RelinkFirstProperty(type, 50);
    EXPECT_OK(TryWrite(type));

    // Once its item moves on, the link names an id that the item passed through.
    Renumber(type, 1, 60);
    // The link names 50 by now, so the record has to give 50 as the id that the item had, and not
    // the 1 it was filed under.
    EXPECT_EQ(TryWrite(type), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CFacePlateTypeCatalog::WriteData: The screen item of type 30 that had "
                                     "the element id 50 now has 60, but faceplate property 10000 still links its "
                                     "property 40 to 50"));
}

/// The faceplate type writes its items alone, so its parts neither carry nor leave an id that its links name.
TEST(ScreenCatalog, HoldsAFacePlateTypesLinksToItsItemsAlone)
{
    // Item 1 of the sample, its part 3, and a property whose links name 1 and 2.
    const std::string leftBy = "HmiGfx::CFacePlateTypeCatalog::WriteData: The screen item of type 30 that had the "
                               "element id ";
    // Each case edits a new sample with an added part, to see whether the part's ids leak into the
    // check of the links. The parts must count neither as the one that left an id nor as the one
    // that carries it.
    const struct {
        const char* name;
        std::function<void(const Ptr<IGfxRDFFacePlateType>&)> edit;
        const char* record; ///< none when the write succeeds
    } cases[] = {
        {"the part passed through 1 before the item left it",
         [](const auto& type) {
             // The part is at 1 for a moment and goes back to 3 before the item leaves 1. The
             // record must still name the item, although the part left the id first.
             Renumber(type, 3, 1);
             Renumber(type, 3, 3);
             Renumber(type, 1, 50);
         },
         "1 now has 50, but faceplate property 10000 still links its property 40 to 1"},
        {"the part passed through 50 before the item left it",
         [](const auto& type) {
             // The same for an id that the item only passes through: the part was at 50 before the
             // item, which then moves on to 60.
             Renumber(type, 3, 50);
             Renumber(type, 3, 3);
             Renumber(type, 1, 50);
             RelinkFirstProperty(type, 50);
             Renumber(type, 1, 60);
         },
         "50 now has 60, but faceplate property 10000 still links its property 40 to 50"},
        {"only the part carries the id that the item left",
         [](const auto& type) {
             // In a screen the part would now answer for 1. Here it is not written, so the link
             // would name nothing in the blob and the write has to fail.
             Renumber(type, 3, 1);
             Renumber(type, 1, 50);
         },
         "1 now has 50, but faceplate property 10000 still links its property 40 to 1"},
        {"an item carries the part's id",
         [](const auto& type) {
             // The new item gets 4 and then takes the 3 of the part. Only the item is written, so
             // no id occurs twice.
             AddItem(type);
             Renumber(type, 4, 3);
         },
         nullptr},
    };
    for (const auto& [name, edit, record] : cases) {
        const auto type = SampleFacePlateType();
        // The edits above address the part as 3, which holds because the sample takes up 1 and 2.
        EXPECT_EQ(AddPart(type, 0, 1), Answer(CF_SUCCESS, 3));
        edit(type);
        TraceLog log;
        if (record == nullptr) {
            EXPECT_OK(TryWrite(type)) << name;
            continue;
        }
        EXPECT_EQ(TryWrite(type), CF_R_FAILED) << name;
        EXPECT_THAT(log.Take(), Contains(leftBy + record)) << name;
    }

    // In a screen a part carries an id as an item does.
    const auto screen = NewScreen();
    AddItem(screen);
    AddItem(screen);
    AddPart(screen, 0, 2);
    Get(screen, &Screen::AddScreenItemEvent, 1U, 5U);
    // The part takes over 1 before the item leaves it, so the event that names 1 still names an
    // element that is written. The part hangs on item 2 and is not affected by the move.
    Renumber(screen, 3, 1);
    Renumber(screen, 1, 50);
    EXPECT_OK(TryWrite(screen));
    // The new item gets 4 and moves to 1, which the part still carries. Both are written by a
    // screen, so this is a clash.
    AddItem(screen);
    Renumber(screen, 4, 1);
    TraceLog log;
    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CScreenCatalog::WriteData: Two elements have the element id 1: a screen "
                                     "item of type 10011 and a screen item part of type 20034"));
}

TEST(ScreenCatalog, ReadsIntoAFacePlateTypeNoLinkToAnIdThatOnlyAPartCarries)
{
    // The source holds only the interface, whose link names the element id 1, and no item of its
    // own that the read could bring along.
    const auto source = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddSampleInterface(source);
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type);
    AddPart(type, 0, 1);
    // The part moves to 1 and the item leaves it, so that on the target only a part carries the id
    // that the link names.
    Renumber(type, 2, 1);
    Renumber(type, 1, 50);
    TraceLog log;
    ASSERT_OK(type->ReadFromRDF(Write(source).ToBlob().Get()));
    // The link is dropped as it is read; kept, it would make the write below fail. The record
    // comes from the screen catalog, which does the reading for a faceplate type too.
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CScreenCatalog::OnDataItem: Dropped a faceplate property link that "
                                     "names the element id 1, which a renumbered element has left"));
    EXPECT_OK(TryWrite(type));
}

/// The record names the first element that left the id, of those that the root writes.
TEST(ScreenCatalog, NamesTheFirstElementThatLeftAnId)
{
    // Item 1 leaves 1, then item 2 passes through it.
    const auto renumber = [](const Ptr<Hoster>& root) {
        // Both elements have left 1 in the end. The record must name the first of them, with its
        // 50, and not the second with its 60.
        Renumber(root, 1, 50);
        Renumber(root, 2, 1);
        Renumber(root, 2, 60);
    };
    const auto screen = NewScreen();
    AddItem(screen);
    AddItem(screen, 10012);
    Get(screen, &Screen::AddScreenItemEvent, 1U, 5U);
    renumber(screen);
    TraceLog log;
    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CScreenCatalog::WriteData: The screen item of type 10011 that had the "
                                     "element id 1 now has 50, but the event record of event 0 on property 5 still "
                                     "names 1"));

    // The sample's two items go through the same steps, and the link of its property takes the
    // place of the event.
    const auto type = SampleFacePlateType();
    renumber(type);
    EXPECT_EQ(TryWrite(type), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CFacePlateTypeCatalog::WriteData: The screen item of type 30 that had "
                                     "the element id 1 now has 50, but faceplate property 10000 still links its "
                                     "property 40 to 1"));
}

/// A write that fails says all that it would have to mend.
TEST(ScreenCatalog, RunsEveryCheckOfAWrite)
{
    const auto screen = NewScreen();
    AddItem(screen);
    AddItem(screen);
    Get(screen, &Screen::AddScreenItemEvent, 1U, 5U);
    // Two function calls with one id can be added. Only the write refuses them.
    Get(screen, &Screen::AddFunctionCall, 4U);
    Get(screen, &Screen::AddFunctionCall, 4U);
    // Both items go to 50, which gives a clash, and the event still names 1, which gives a stale
    // reference. With the function calls that makes three separate findings for one write.
    Renumber(screen, 1, 50);
    Renumber(screen, 2, 50);
    TraceLog log;
    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
    const std::string write = "HmiGfx::CScreenCatalog::WriteData: ";
    // All three records must come from the one write, so no check may end it before the others
    // have run.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({
                                write + "Two elements have the element id 50: a screen item of type 10011 and a "
                                        "screen item of type 10011",
                                write + "The screen item of type 10011 that had the element id 1 now has 50, but the "
                                        "event record of event 0 on property 5 still names 1",
                                write + "Two function calls have the id 4",
                            }));
}

/// A host's screen is element 0.
TEST(ScreenCatalog, GivesTheScreenNoIdButZeroAndNoOtherElementZero)
{
    const auto screen = NewScreen();
    AddItem(screen, kScreenTypeId);
    AddItem(screen);
    AddPart(screen, 0);
    const Bytes bytes = Write(screen);
    // Returns the result instead of requiring success, because the refusals are what is tested
    // here.
    const auto renumber = [&](std::uint32_t from, std::uint32_t to) {
        return Hmi::Query<IGfxRDFScreenItem2>(Find(screen, from, 1))->SetElementId(to);
    };
    // The screen cannot leave 0, which makes the new id a bad argument. An item or a part cannot
    // take 0 either, but there the refusal is that the id is in use.
    EXPECT_EQ(renumber(0, 7), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(renumber(1, 0), CF_R_ALREADY_EXISTING);
    EXPECT_EQ(renumber(2, 0), CF_R_ALREADY_EXISTING);
    // Setting the id that the screen already has is no change and is accepted.
    EXPECT_OK(renumber(0, 0));
    EXPECT_EQ(Write(screen), bytes);
}

/// A host takes no chain of parts deeper than 100, so neither a write nor a read leaves one.
TEST(ScreenCatalog, NestsPartsAHundredDeepAndNoDeeper)
{
    const auto screen = NewScreen();
    AddItem(screen);
    std::vector<Bytes> chain;
    // Part 2 hangs on item 1 and each later part on the one before it, up to part 101 on 100. That
    // makes exactly 100 parts, the deepest chain allowed.
    for (std::uint32_t part = 2; part <= 101; ++part) {
        AddPart(screen, 0, part - 1);
        chain.push_back(PartBytes(20034, part, part - 1));
    }
    const Bytes deep = Write(screen);
    EXPECT_EQ(deep, ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, chain}}));
    // One past the limit, in the order of arrival, which needs no order of parts until then; then one more, which
    // the write does not name.
    AddPart(screen, 0, 101);
    TraceLog log;
    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains("HmiGfx::CScreenCatalog::WriteData: The screen item part 102 of type 20034 hangs "
                                     "on 101, and the chain of its parent items is deeper than 100"));
    AddPart(screen, 0, 102);
    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);
    // Part 103 hangs on the part that is already too deep, so naming it as well would only repeat
    // the same finding.
    EXPECT_THAT(log.Take(), testing::Not(Contains(HasSubstr("part 103"))));

    chain.push_back(PartBytes(20034, 102, 101));
    chain.push_back(PartBytes(20034, 103, 102));
    // The read drops 102 for its depth and 103 because its parent is gone, which leaves the chain
    // of 100 that was written before.
    const auto read = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, chain}}));
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item part ";
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({dropped + "of type 20034 whose element id 102 hangs on 101, and a "
                                                             "chain of parts through it is deeper than 100",
                                                   dropped + "that names the element id 102, whose element the read "
                                                             "dropped"}));
    EXPECT_EQ(Write(read), deep);

    // A part that a read brings above a chain that the root holds goes when the chain would be too deep.
    const auto held =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {chain.begin() + 1, chain.end() - 1}}}));
    // Part 2 would join the held chain to item 1 and make it 101 deep. The newcomer is dropped,
    // and the held parts stay as they were.
    ASSERT_OK(held->ReadFromRDF(ScreenStream({{288, 6, {PartBytes(20035, 2, 1)}}}).ToBlob().Get()));
    EXPECT_THAT(log.Take(), Contains(dropped + "of type 20035 whose element id 2 hangs on 1, and a chain of parts "
                                               "through it is deeper than 100"));
    EXPECT_OK(TryWrite(held));
}

/// Parts that come before the part that they hang on follow it in their own order.
TEST(ScreenCatalog, WritesThePartsThatWaitForOneParentInTheirOrder)
{
    // The parts 10 and 11 come before their parent 12, and 13 hangs on 10.
    const auto screen = ReadScreen(ScreenStream(
        {{274, 6, {ItemBytes(10011, 1)}},
         {288,
          6,
          {PartBytes(20034, 10, 12), PartBytes(20035, 11, 12), PartBytes(20036, 12, 1), PartBytes(20037, 13, 10)}}}));
    // A part is written after the one it hangs on. Part 12 therefore goes first, then 10 and 11 in
    // the order in which they came, then 13.
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10011, 1)}},
                                           {288,
                                            6,
                                            {PartBytes(20036, 12, 1), PartBytes(20034, 10, 12),
                                             PartBytes(20035, 11, 12), PartBytes(20037, 13, 10)}}}));
}

/// Of two parts that carry one id, a part hangs on the first, as a host read of the blob would keep it.
TEST(ScreenCatalog, HangsAPartOnTheFirstOfTwoPartsWithItsParentsId)
{
    // Part 9 and part 5, which hangs on 7 and is renumbered to 9 until after the read of part 7 on 9.
    const auto screen = NewScreen();
    AddItem(screen);
    EXPECT_OK(screen->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, 9));
    // The parent 7 does not exist yet. It comes with the read below.
    EXPECT_OK(screen->AddScreenItemPartWithNames(20035, nullptr, 7, 154, nullptr, 5));
    // Two parts now carry 9: the one that was filed under it and the renumbered one.
    Renumber(screen, 5, 9);
    TraceLog log;
    // Part 7 hangs on 9. If that meant the renumbered part, the two would hang on each other and
    // part 7 would be dropped as a loop. It means the first one, so the read logs nothing.
    ASSERT_OK(screen->ReadFromRDF(ScreenStream({{288, 6, {PartBytes(20036, 7, 9)}}}).ToBlob().Get()));
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    Renumber(screen, 5, 5);
    // With the id 5 restored, the chain is 9, 7, 5. Part 5 was added before 7 but is written after
    // it, since 7 is its parent.
    EXPECT_EQ(Write(screen),
              ScreenStream({{274, 6, {ItemBytes(10011, 1)}},
                            {288, 6, {PartBytes(20034, 9, 1), PartBytes(20036, 7, 9), PartBytes(20035, 5, 7)}}}));
}

TEST(ScreenCatalog, NeverAssignsTheIdOfTheScreen)
{
    const auto screen = NewScreen();
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 1));
    // The highest 32-bit value is granted as a wish. Counting on from it wraps round to 0, the id
    // of the screen.
    EXPECT_EQ(AddPart(screen, 0xFFFFFFFF), Answer(CF_SUCCESS, 0xFFFFFFFF));
    // Both 0 and the 1 of the item are stepped over after the wrap, so the part gets 2.
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 2));
}

TEST(ScreenCatalog, KeepsTheFirstOfTwoThatAreReadWithOneId)
{
    TraceLog log;
    // Within one blob the second item with 3 and the second part with 2 go, and so does the part
    // with 1, because an item already has that id.
    const auto screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 3), ItemBytes(10012, 1), ItemBytes(10013, 3)}},
                                 {288, 6, {PartBytes(20034, 2), PartBytes(20035, 2), PartBytes(20036, 1)}}}));
    // The second read adds to what the screen holds. Only the item with 4 is new: 1 belongs to an
    // item and 2 to a part.
    ASSERT_OK(screen->ReadFromRDF(
        ScreenStream({{274, 6, {ItemBytes(10014, 1), ItemBytes(10015, 4), ItemBytes(10016, 2)}}}).ToBlob().Get()));
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10011, 3), ItemBytes(10012, 1), ItemBytes(10015, 4)}},
                                           {288, 6, {PartBytes(20034, 2)}}}));
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen ";
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({dropped + "item of type 10013 whose element id 3 is in use",
                                                   dropped + "item part of type 20035 whose element id 2 is in use",
                                                   dropped + "item part of type 20036 whose element id 1 is in use",
                                                   dropped + "item of type 10014 whose element id 1 is in use",
                                                   dropped + "item of type 10016 whose element id 2 is in use"}));
}

TEST(ScreenCatalog, DropsWithAnElementThatARereadDropsWhatTheBlobHangsOnIt)
{
    // The blob's item 1 meets the root's own item 1; its item 4 is new.
    const auto source = NewScreen();
    // The source has item 1, part 2 on it, part 3 on part 2, and item 4. Events name 1, 3 and 4, a
    // dynamic names 2, and a link on item 4 has part 3 as its source.
    AddItem(source, 10012);
    AddPart(source, 0, 1);
    AddPart(source, 0, 2);
    AddItem(source, 10013);
    Get(source, &Screen::AddScreenItemEvent, 1U, 5U);
    Get(source, &Screen::AddScreenItemEvent, 3U, 6U);
    Get(source, &Screen::AddScreenItemEvent, 4U, 7U);
    Get(source, &Screen::AddScreenItemDynamic, 2U, 8U);
    AddPropertyLink(source, 4, 9, 3);

    const auto target = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}}));
    TraceLog log;
    // Item 1 is dropped because the target has its own, and this runs down the chain: part 2 names
    // 1, part 3 names 2, and the records that name one of them follow. Kept, they would attach to
    // the target's unrelated item 1.
    ASSERT_OK(target->ReadFromRDF(Write(source).ToBlob().Get()));
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a ";
    const std::string gone = ", whose element the read dropped";
    EXPECT_THAT(log.Take(),
                testing::IsSupersetOf({dropped + "screen item of type 10012 whose element id 1 is in use",
                                       dropped + "screen item part that names the element id 1" + gone,
                                       dropped + "screen item part that names the element id 2" + gone,
                                       dropped + "screen event record that names the element id 1" + gone,
                                       dropped + "screen event record that names the element id 3" + gone,
                                       dropped + "screen dynamic record that names the element id 2" + gone,
                                       dropped + "screen dynamic record that names the element id 3" + gone}));
    // What remains is the target's item, item 4 and the event on it. The dynamic on item 4 is
    // gone, because the source of its link was dropped.
    const auto expected = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1), ItemBytes(10013, 4)}}}));
    Get(expected, &Screen::AddScreenItemEvent, 4U, 7U);
    EXPECT_EQ(Write(target), Write(expected));

    // A part may come before the part that it hangs on, and a renumbered element carries its new id.
    const auto renumbered = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}}));
    Renumber(renumbered, 1, 50);
    // The blob's item 50 meets the id that the renumbered item carries. Part 3 is read before part
    // 2, its parent, and still has to go once part 2 is dropped.
    ASSERT_OK(renumbered->ReadFromRDF(
        ScreenStream({{274, 6, {ItemBytes(10012, 50)}}, {288, 6, {PartBytes(20034, 3, 2), PartBytes(20034, 2, 50)}}})
            .ToBlob()
            .Get()));
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({dropped + "screen item part that names the element id 50" + gone,
                                                   dropped + "screen item part that names the element id 2" + gone}));
    EXPECT_EQ(Write(renumbered), ScreenStream({{274, 6, {ItemBytes(10011, 50)}}}));

    // A faceplate property's link to such an element goes alone.
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type);
    // The sample's item 1 meets the item that the type already holds. The property is read without
    // its link, and the type can be written.
    ASSERT_OK(type->ReadFromRDF(Write(SampleFacePlateType()).ToBlob().Get()));
    EXPECT_THAT(log.Take(), Contains(dropped + "faceplate property link that names the element id 1" + gone));
    EXPECT_OK(TryWrite(type));

    // What a blob names by an id that it holds twice names the first, which a read keeps.
    const auto twice = NewScreen();
    // Here the first item with 5 comes from the same blob, so part 6 means that one and stays. An
    // id is lost to the blob's references only when the root's own element holds it.
    ASSERT_OK(twice->ReadFromRDF(
        ScreenStream({{274, 6, {ItemBytes(10011, 5), ItemBytes(10012, 5)}}, {288, 6, {PartBytes(20034, 6, 5)}}})
            .ToBlob()
            .Get()));
    EXPECT_EQ(Write(twice), ScreenStream({{274, 6, {ItemBytes(10011, 5)}}, {288, 6, {PartBytes(20034, 6, 5)}}}));
}

/// A host read would merge a second item of the screen's type into the screen, so a write refuses it.
TEST(ScreenCatalog, ReadsNoSecondItemOfTheScreensType)
{
    // The blob has the screen as item 0, an ordinary item, two more items of the screen's type
    // with the ids 5 and 0, and a part of that type.
    const Bytes bytes = ScreenStream(
        {{274,
          6,
          {ItemBytes(kScreenTypeId, 0), ItemBytes(10011, 1), ItemBytes(kScreenTypeId, 5), ItemBytes(kScreenTypeId, 0)}},
         {288, 6, {PartBytes(kScreenTypeId, 6)}}});
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item ";
    const std::string second = dropped + "of the screen's type 20001 with the element id 5, beside the screen";
    ForBothRoots([&](const Ptr<Hoster>& root, auto) {
        TraceLog log;
        ASSERT_OK(root->ReadFromRDF(bytes.ToBlob().Get()));
        // The item with 5 is dropped for its type and the second one with 0 for its id. There is
        // no third record, so the rule on the type does not concern parts.
        EXPECT_THAT(log.Take(), testing::ElementsAre(second, dropped + "of type 20001 whose element id 0 is in use"));
        EXPECT_EQ(Find(root, 5), nullptr);
        EXPECT_NE(Find(root, 1), nullptr);
        EXPECT_OK(TryWrite(root));
    });

    // A faceplate type's own catalog of items.
    const auto item = [](std::uint32_t typeId, std::uint32_t id) { return Entity(U32(typeId) + U32(id) + U32(0)); };
    TraceLog log;
    // These items come by the type's own catalog, a different place in the blob, and have to meet
    // the same rule.
    const auto type = Read(
        &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance,
        Stream(Catalog(289, 1) + Leaf(290, 1, 289) + Level(290, {item(kScreenTypeId, 0), item(kScreenTypeId, 5)})));
    EXPECT_THAT(log.Take(), testing::ElementsAre(second));
    EXPECT_EQ(Find(type, 5), nullptr);
}

TEST(ScreenCatalog, ReadsNothingIntoAnIdThatARenumberedElementCarriesOrLeft)
{
    ForBothRoots([](const Ptr<Hoster>& root, auto read) {
        AddItem(root, 10001);
        AddItem(root, 10002);
        // The target starts as a copy with items 1 and 2. The source then grows to 8 items, so
        // that its item 8 meets the id that the target's first item is renumbered to.
        const auto target = read(Write(root));
        for (std::uint32_t item = 3; item <= 8; ++item)
            AddItem(root, 10020 + item);
        Renumber(target, 1, 8);

        TraceLog log;
        // Of the eight items, 1 and 2 are refused as filed ids and 8 as a carried one. The items 3
        // to 7 come in.
        ASSERT_OK(target->ReadFromRDF(Write(root).ToBlob().Get()));
        const auto records = log.Take();
        for (const std::uint32_t elementId : {1U, 2U, 8U})
            EXPECT_THAT(records, Contains(HasSubstr("whose element id " + std::to_string(elementId) + " is in use")));
        EXPECT_OK(TryWrite(target));
        EXPECT_EQ(Get(Find(target, 1), &IGfxRDFScreenItem::GetType), 10001U);
        // Item 7 has the type 10020 + 7, which shows that it came from the source.
        EXPECT_EQ(Get(Find(target, 7), &IGfxRDFScreenItem::GetType), 10027U);
        // The look-up knows filed ids only. Finding nothing under 8 shows that the source's item
        // was not filed there.
        EXPECT_EQ(Find(target, 8), nullptr);

        // Nor does a part go there.
        ASSERT_OK(target->ReadFromRDF(ScreenStream({{288, 6, {PartBytes(20034, 8, 2)}}}).ToBlob().Get()));
        EXPECT_THAT(log.Take(), Contains(HasSubstr("screen item part of type 20034 whose element id 8 is in use")));
        EXPECT_EQ(Find(target, 8, 1), nullptr);
    });

    // Nor does an item of a faceplate type's own catalog.
    const auto type =
        Read(&IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance,
             Stream(Catalog(289, 1) + Leaf(290, 1, 289) + Level(290, {Entity(U32(30) + U32(1) + U32(0))})));
    // The held item of type 30 is filed under 1 and carries 7. The blob's item of type 31 with 7
    // must be dropped, and the look-up by 1 must still find the type 30.
    Renumber(type, 1, 7);
    TraceLog log;
    ASSERT_OK(type->ReadFromRDF(
        Stream(Catalog(289, 1) + Leaf(290, 1, 289) + Level(290, {Entity(U32(31) + U32(7) + U32(0))})).ToBlob().Get()));
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Dropped a screen item of type 31 whose element id 7 is in use")));
    EXPECT_EQ(Get(Find(type, 1), &IGfxRDFScreenItem::GetType), 30U);
    EXPECT_EQ(Find(type, 7), nullptr);
}

TEST(ScreenCatalog, ReadsNothingThatNamesAnIdThatARenumberedElementLeft)
{
    const auto source = NewScreen();
    AddItem(source);
    AddItem(source);
    // The target copies the source before the part and the records are added, so these reach it
    // only with the second read.
    const auto target = ReadScreen(Write(source));
    AddPart(source, 0);
    Get(source, &Screen::AddScreenItemEvent, 1U, 5U);
    Get(source, &Screen::AddScreenItemDynamic, 1U, 6U);
    AddPropertyLink(source, 2, 7, 1);
    // The target's item 1 now carries 8. Whatever the blob hangs on 1 would name an id that
    // nothing in the target carries.
    Renumber(target, 1, 8);

    TraceLog log;
    ASSERT_OK(target->ReadFromRDF(Write(source).ToBlob().Get()));
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a ";
    const std::string left = " that names the element id 1, which a renumbered element has left";
    EXPECT_THAT(log.Take(),
                testing::IsSupersetOf({dropped + "screen item part" + left, dropped + "screen event record" + left,
                                       dropped + "screen dynamic record" + left}));
    // The target keeps its two items and gains nothing: the part, the event, the dynamic and the
    // link with source 1 are all gone.
    EXPECT_EQ(Write(target), Write(ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 8), ItemBytes(10011, 2)}}}))));

    // A faceplate property's link to such an id is dropped alone.
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type);
    AddItem(type);
    Renumber(type, 1, 50);
    // Kept, the sample's link to 1 would name the id that the type's first item left, and the
    // write would fail. Only the link goes, not its property.
    ASSERT_OK(type->ReadFromRDF(Write(SampleFacePlateType()).ToBlob().Get()));
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Dropped a faceplate property link that names the element id 1")));
    EXPECT_OK(TryWrite(type));
}

TEST(ScreenCatalog, ReadsNoPartIntoALoop)
{
    // Parts 3 and 4 hang on each other, 5 on itself, and 6 on the loop; 7 is sound.
    TraceLog log;
    const auto screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}},
                                 {288,
                                  6,
                                  {PartBytes(20034, 3, 4), PartBytes(20034, 4, 3), PartBytes(20034, 5, 5),
                                   PartBytes(20034, 6, 3), PartBytes(20034, 7, 1)}}}));
    const std::string dropped = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item part ";
    const std::string loop = ", and the chain of its parent items comes back to it";
    // The parts 3, 4 and 5 come back to themselves and are dropped as loops. Part 6 is not in the
    // loop, but hangs on part 3 and goes because of that.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({dropped + "of type 20034 whose element id 3 hangs on 4" + loop,
                                                   dropped + "of type 20034 whose element id 4 hangs on 3" + loop,
                                                   dropped + "of type 20034 whose element id 5 hangs on 5" + loop,
                                                   dropped + "that names the element id 3, whose element the read "
                                                             "dropped"}));
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {PartBytes(20034, 7, 1)}}}));

    // A part that a read brings into a loop with one that the screen holds goes; the screen's stays as it is.
    const auto held = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {PartBytes(20034, 2, 1)}}}));
    // The held part is pointed at 9, which does not exist yet. Alone this is no loop.
    Require(Hmi::Query<IGfxRDFScreenItemPart2>(Get(held, &Screen::GetScreenItemPartByElementId, 2U))->SetParentItem(9));
    // Part 9 hangs on 2, which already hangs on 9, so the read would close the loop. It drops its
    // own part and leaves the parent of the held one at 9.
    ASSERT_OK(held->ReadFromRDF(ScreenStream({{288, 6, {PartBytes(20034, 9, 2)}}}).ToBlob().Get()));
    EXPECT_THAT(log.Take(), Contains(dropped + "of type 20034 whose element id 9 hangs on 2" + loop));
    EXPECT_EQ(Write(held), ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {PartBytes(20034, 2, 9)}}}));
}

TEST(ScreenCatalog, FindsTheDescriptionOfAPartOnlyWhenAskedTo)
{
    const auto screen = SampleScreenRoot();
    const auto part = Get(screen, &Screen::GetScreenItemPartByElementId, 3U);
    // The description that the look-up returns is the object that the part itself hands out, not a
    // copy.
    EXPECT_EQ(Find(screen, 3, 1), Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription));
    EXPECT_EQ(Find(screen, 3, 0), nullptr);
    // Only a flag of exactly 1 includes the parts; 2 counts as not asked.
    EXPECT_EQ(Find(screen, 3, 2), nullptr);
    EXPECT_EQ(Find(screen, 5, 1), nullptr);
    // The element with 1 is an item, so the look-up of parts answers null for it.
    EXPECT_EQ(Get(screen, &Screen::GetScreenItemPartByElementId, 1U), nullptr);
}

TEST(ScreenCatalog, KnowsARenumberedItemByItsOldId)
{
    const auto screen = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1), ItemBytes(10011, 2)}}}));
    const auto item = Find(screen, 1);
    // The new id changes what is written but not where the item is filed, so 8 finds nothing and 1
    // still finds this very object.
    EXPECT_OK(Hmi::Query<IGfxRDFScreenItem2>(item)->SetElementId(8));
    EXPECT_OK(Hmi::Query<IGfxRDFScreenItem2>(item)->SetType(10012));
    EXPECT_EQ(Find(screen, 8), nullptr);
    EXPECT_NE(Find(screen, 2), item);
    EXPECT_EQ(Find(screen, 1), item);
    // The new id and type are written in the item's old place, ahead of item 2.
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10012, 8), ItemBytes(10011, 2)}}}));
}

} // namespace
} // namespace test
