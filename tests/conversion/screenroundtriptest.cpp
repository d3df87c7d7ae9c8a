#include "tests/conversion/screenreading.h"
#include "tests/support/screensamples.h"

#include <functional>

namespace test::reading {
namespace {

using namespace host;

using ScreenRoundTrip = ScreenReadingTest;
using namespace HmiGfx;
using testing::HasSubstr;

/// Gives what names the element id `from` the id `to`: the parent item of parts, the element of event and
/// dynamic records, and the source of property links.
void Repoint(const Ptr<IGfxRDFScreen>& screen, std::uint32_t from, std::uint32_t to)
{
    for (const auto& part : All(screen, &IGfxRDFScreen::GetFirstScreenItemPart, &IGfxRDFScreen::GetNextScreenItemPart))
        if (Get(part, &IGfxRDFScreenItemPart::GetParentItem) == from)
            Require(Hmi::Query<IGfxRDFScreenItemPart2>(part)->SetParentItem(to));
    for (const auto& event : All(screen, &IGfxRDFScreen::GetFirstScreenEvent, &IGfxRDFScreen::GetNextScreenEvent))
        if (Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenElementId) == from)
            Require(Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event)->SetScreenElementId(to));
    for (const auto& record :
         All(screen, &IGfxRDFScreen::GetFirstScreenDynamic, &IGfxRDFScreen::GetNextScreenDynamic)) {
        if (Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetScreenElementId) == from)
            Require(Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(record)->SetScreenElementId(to));
        if (Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetDynamicType) != HmiDynamicType::PropertyLink)
            continue;
        const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
            Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetPropertyLinkDynamic, false));
        if (Get(link, &IGfxRdfTarv20PropertyLinkDynamic::GetSourceScreenElementId) == from)
            Require(link->SetSourceScreenElementId(to));
    }
}

Ptr<IGfxRDFScreenItemPart2> PartOf(const Ptr<IGfxRDFScreen>& screen, std::uint32_t elementId)
{
    for (const auto& part : All(screen, &IGfxRDFScreen::GetFirstScreenItemPart, &IGfxRDFScreen::GetNextScreenItemPart))
        if (Get(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription), &IGfxRDFScreenItem::GetElementId) ==
            elementId)
            return Hmi::Query<IGfxRDFScreenItemPart2>(part);
    throw std::out_of_range("no such part");
}

/// The look-ups find an element under the id that it was filed with.
void Renumber(const Ptr<IGfxRDFScreen>& screen, std::uint32_t filedId, std::uint32_t to)
{
    const auto element = Get(screen, &IGfxRDFScreen::GetScreenItemByElementId, filedId, std::uint8_t{1});
    Require(Hmi::Query<IGfxRDFScreenItem2>(element)->SetElementId(to));
}

void AddPart(const Ptr<IGfxRDFScreen>& screen, std::uint32_t type, std::uint32_t parent, std::uint32_t property,
             std::uint32_t elementId)
{
    Require(screen->AddScreenItemPartWithNames(type, nullptr, parent, property, nullptr, elementId));
}

TEST_F(ScreenRoundTrip, EveryKindOfContentComesBackAndGivesTheSameBytes)
{
    const auto sample = SampleScreen();
    const Bytes file = FileOf(*sample);

    ASSERT_OK(Read(file));

    EXPECT_EQ(Describe(*screen), Describe(*sample));
    EXPECT_EQ(FileOf(*screen), file);
}

TEST_F(ScreenRoundTrip, AScriptComesBackExportingItsFunction)
{
    const auto sample = SampleScreen();
    std::wstring& code = sample->modules.at(1)->scripts.at(1)->code;
    code = L"// starts\nfunction OnLoaded() {}";

    ASSERT_OK(Read(FileOf(*sample)));

    code = L"// starts\nexport function OnLoaded() {}";
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

/// Each change made to the sample after the read is one that the README names.
TEST_F(ScreenRoundTrip, LosesOnlyWhatTheReadmeNames)
{
    const auto sample = SampleScreen();
    Dynamic& converted = *sample->FindItem(3)->At(properties::BackColor).dynamics.at(0);
    converted.valueConverterId = tagCFREF{1, 1, 0, 0, 0, 0};
    Script& first = sample->AddModule(0, L"First").AddScript(0, L"First", L"export function First() {}");
    Item& pump = *sample->FindItem(1);
    Property& font = pump.At(properties::Font);
    font.value = CCfVariant(7U); // beside its part
    Action& unbound = sample->FindItem(3)->On(events::Tapped).AddScript(first);
    unbound.script = nullptr;
    Trigger& untagged = pump.At(properties::Text).dynamics.at(0)->AddTrigger(HmiTriggerType::Tag, 5);
    std::vector<CCfVariant>& libraries = sample->modules.at(1)->libraries;
    libraries.emplace_back(CCfSREF()); // a null reference
    libraries.emplace_back();          // no value at all
    sample->resources->At(HmiResourceKind::Font, 5).texts = {{1033, L""}};
    Dynamic& pressure = *sample->FindItem(2)->At(properties::ProcessValue).dynamics.at(0);
    pressure.direction = HmiTagDirection::ToTag;
    pressure.affectsCurrentQuality = false;

    ASSERT_OK(Read(FileOf(*sample)));

    font.value = CCfVariant();
    unbound.script = &first;
    untagged.tag = CCfSREF(tagCFREF{});
    libraries.erase(libraries.end() - 2, libraries.end());
    libraries.insert(libraries.end(), {CCfVariant(CCfSREF(tagCFREF{})), CCfVariant(Named(L""))});
    sample->resources->At(HmiResourceKind::Font, 5).texts = {{1033, L",12,0,0,0,400"}};
    pressure.direction = HmiTagDirection::Both;
    pressure.affectsCurrentQuality = true;
    converted.valueConverterId = tagCFREF{};
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

/// Renumbering moves nothing: the write fails until what names the item names its new id, and then the item
/// comes back whole.
TEST_F(ScreenRoundTrip, ARenumberedItemComesBackWholeOnceWhatNamesItIsRepointed)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    const auto pump = Get(objects, &IGfxRDFScreen::GetScreenItemByElementId, 1U, std::uint8_t{0});
    Require(Hmi::Query<IGfxRDFScreenItem2>(pump)->SetElementId(50));
    {
        TraceLog log;
        CCfBlob blob;
        EXPECT_EQ(objects->WriteToRDF(blob.Put()), CF_R_FAILED);
        EXPECT_EQ(blob.Get(), nullptr);
        const std::string renumbered = "The screen item of type 10012 that had the element id 1 now has 50, but ";
        EXPECT_THAT(log.Take(), testing::IsSupersetOf({
                                    HasSubstr(renumbered + "screen item part 100 still names 1 as its parent item"),
                                    HasSubstr(renumbered + "the event record of event 1003"),
                                    HasSubstr(renumbered + "a dynamic record on property 205 still names 1"),
                                    HasSubstr(renumbered + "the property link on element 3"),
                                }));
    }

    Repoint(objects, 1, 50);
    ASSERT_OK(Read(Write(objects)));
    EXPECT_EQ(Describe(*screen), Describe(*SampleScreen(50)));
}

/// What names an element that is missing for any other reason is skipped, with a record.
TEST_F(ScreenRoundTrip, SkipsAnEventOrADynamicOfAMissingElementWithARecord)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    // Of kinds that a write takes, so that they reach the look-up of their elements.
    const auto event = Get(objects, &IGfxRDFScreen::AddScreenItemEvent, 77U, 5U);
    ASSERT_OK(Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event)->SetScreenEventType(HmiActionType::Script));
    Get(Get(objects, &IGfxRDFScreen::AddScreenItemDynamic, 78U, 6U), &IGfxRdfTarv20ScreenDynamicRecord::GetTagDynamic,
        std::uint8_t{1});
    AddPart(objects, types::FontPart, 79, properties::Font, 150);

    TraceLog log;
    ASSERT_OK(Read(Write(objects)));
    EXPECT_THAT(log.Take(),
                testing::IsSupersetOf({"Could not find the screen object of a screen event. Element Id 77, Property 5",
                                       "Could not find the screen object of a screen dynamic. Element Id 78, "
                                       "Property 6",
                                       "Could not obtain the property of the parent object of screen model part. "
                                       "Parent Id 79, Parent Property 154"}));
    EXPECT_EQ(Describe(*screen), Describe(*SampleScreen()));
}

/// A part re-hung on a part that the screen holds further on is written after it.
TEST_F(ScreenRoundTrip, APartComesBackOnAPartThatCameAfterIt)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    Require(PartOf(objects, 100)->SetParentItem(106));
    const Bytes file = Write(objects);
    // The sample holds the parts in the order 109, 100, 104, 105, 106, 101, and on.
    EXPECT_THAT(PartIds(test::ReadScreen(file)),
                testing::ElementsAre(109, 104, 105, 106, 100, 101, 102, 103, 107, 108));

    TraceLog log;
    ASSERT_OK(Read(file));

    EXPECT_THAT(log.Take(), testing::Not(testing::Contains(HasSubstr("Could not"))));
    EXPECT_TRUE(ItemOf(1).At(properties::Font).parts.empty());
    Part& label = *ItemOf(2).At(properties::Thresholds).parts[1]->At(properties::Label).parts[0];
    ASSERT_EQ(label.At(properties::Font).parts.size(), 1U);
    const Part& font = *label.At(properties::Font).parts[0];
    EXPECT_EQ(font.elementId, 100U);
    EXPECT_EQ(Describe(font.ValueOf(properties::Name)), Describe(CCfVariant(L"Sans")));
    EXPECT_EQ(Describe(font.ValueOf(properties::Size)), Describe(CCfVariant(11.5F)));
}

/// Parts may be added before the part that they hang on.
TEST_F(ScreenRoundTrip, APartAddedBeforeItsParentComesBack)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    AddPart(objects, types::FontPart, 201, properties::Font, 202);
    Require(SetProperty(objects, 202, properties::Size, CCfVariant(9.0F)));
    AddPart(objects, types::TextPart, 104, properties::Label, 201);
    const Bytes file = Write(objects);
    EXPECT_THAT(PartIds(test::ReadScreen(file)),
                testing::ElementsAre(109, 100, 104, 105, 106, 101, 102, 103, 107, 108, 201, 202));

    ASSERT_OK(Read(file));

    const auto sample = SampleScreen();
    Part& threshold = *sample->FindItem(2)->At(properties::Thresholds).parts[0];
    threshold.At(properties::Label).SetPart(201).At(properties::Font).SetPart(202).Set(properties::Size, 9.0F);
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

/// An id names the element that carries it now, so a part may come to hang on itself or on a loop of parts,
/// which no read can place: the write fails, with a record for each part of the loop.
TEST_F(ScreenRoundTrip, RefusesToWriteAPartWhoseParentsComeBackToIt)
{
    const std::string loop = ", and the chain of its parent items comes back to it";
    const std::string part = "HmiGfx::CScreenCatalog::WriteData: The screen item part ";
    const struct {
        const char* edit;
        std::function<void(const Ptr<IGfxRDFScreen>&)> make;
        std::vector<std::string> records;
    } cases[] = {
        {"an item swapped with its own part",
         [](const auto& root) {
             Renumber(root, 1, 100);
             Renumber(root, 100, 1);
         },
         {part + "1 of type 20034 hangs on 1" + loop}},
        {"a part swapped with the part on it",
         [](const auto& root) {
             Renumber(root, 102, 103);
             Renumber(root, 103, 102);
         },
         {part + "102 of type 20034 hangs on 102" + loop}},
        {"a part re-hung on a part that hangs on it",
         [](const auto& root) { Require(PartOf(root, 101)->SetParentItem(103)); },
         {part + "101 of type 93434 hangs on 103" + loop, part + "102 of type 40009 hangs on 101" + loop,
          part + "103 of type 20034 hangs on 102" + loop}},
        {"parts added on each other",
         [](const auto& root) {
             AddPart(root, types::TextPart, 302, properties::Label, 301);
             AddPart(root, types::FontPart, 301, properties::Font, 302);
         },
         {part + "301 of type 40009 hangs on 302" + loop, part + "302 of type 20034 hangs on 301" + loop}},
    };
    for (const auto& [edit, make, records] : cases) {
        SCOPED_TRACE(edit);
        const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
        make(objects);
        TraceLog log;
        CCfBlob blob;
        EXPECT_EQ(objects->WriteToRDF(blob.Put()), CF_R_FAILED);
        EXPECT_EQ(blob.Get(), nullptr);
        std::vector<std::string> texts = log.Take();
        std::erase_if(texts, [](const std::string& text) { return text.find("hangs on") == std::string::npos; });
        EXPECT_THAT(texts, testing::ElementsAreArray(records));
    }
}

/// Swapping two items re-hangs what names either: it still writes.
TEST_F(ScreenRoundTrip, TwoSwappedItemsStillWrite)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    Renumber(objects, 1, 2);
    Renumber(objects, 2, 1);

    CCfBlob blob;
    EXPECT_OK(objects->WriteToRDF(blob.Put()));
}

/// No add or read gives an element an id that a renumbered element has left, but `SetElementId` can, and what
/// names the id then names that element.
TEST_F(ScreenRoundTrip, AnItemRenumberedOntoALeftIdTakesWhatNamesIt)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    Renumber(objects, 1, 50);
    std::uint32_t added = 0;
    Require(objects->AddScreenItem(types::Button, &added));
    EXPECT_NE(added, 1U);
    Renumber(objects, added, 1);

    ASSERT_OK(Read(Write(objects)));
    Item& button = ItemOf(1);
    EXPECT_EQ(button.ValueOf(properties::Name).vt, CF_VT_EMPTY);
    ASSERT_EQ(button.At(properties::Font).parts.size(), 1U);
    EXPECT_EQ(button.At(properties::Font).parts[0]->elementId, 100U);
    EXPECT_EQ(ItemOf(50).ValueOf(properties::Width).u32, 120U);
    EXPECT_TRUE(ItemOf(50).At(properties::Font).parts.empty());
}

/// A host read would merge an item of the screen's type into the screen: its properties over the screen's, and
/// its dynamics and events onto the screen.
TEST_F(ScreenRoundTrip, NoElementButTheScreenHasTheScreensType)
{
    const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
    const auto element = [&objects](std::uint32_t elementId) {
        return Hmi::Query<IGfxRDFScreenItem2>(
            Get(objects, &IGfxRDFScreen::GetScreenItemByElementId, elementId, std::uint8_t{1}));
    };
    const struct {
        std::uint32_t elementId;
        std::uint32_t type;
        CfResult result;
    } cases[] = {
        {3, kScreenTypeId, CF_R_ALREADY_EXISTING},   // an item
        {100, kScreenTypeId, CF_R_ALREADY_EXISTING}, // the description of a part
        {0, types::Button, CF_R_INVALID_ARGUMENTS},  // the screen
        {0, kScreenTypeId, CF_SUCCESS},
    };
    for (const auto& [elementId, type, result] : cases) {
        TraceLog log;
        EXPECT_EQ(element(elementId)->SetType(type), result) << elementId << " to " << type;
        EXPECT_EQ(log.Take().size(), result == CF_SUCCESS ? 0U : 1U) << elementId;
    }

    ASSERT_OK(Read(Write(objects)));
    EXPECT_EQ(Describe(*screen), Describe(*SampleScreen()));
}

TEST_F(ScreenRoundTrip, AHostItemOfTheScreensTypeFailsTheWriteOfItsScreenOrFaceplateType)
{
    const auto sample = SampleScreen();
    sample->AddItem(types::Screen, 7).Set(properties::Visible, false);
    const auto record = testing::Contains(
        "HmiGfx::CScreenCatalog::WriteData: Two screen items have the screen's type 20001: the items 0 and 7");

    TraceLog log;
    Bytes bytes = U32(1);
    EXPECT_EQ(WriteScreen(*sample, bytes), CF_R_FAILED);
    EXPECT_THAT(log.Take(), record);
    EXPECT_EQ(WriteFaceplateType(*SampleFaceplateType(), *sample, bytes), CF_R_FAILED);
    EXPECT_THAT(log.Take(), record);
    EXPECT_EQ(bytes, U32(1));
}

/// A host read takes the first list or call of an id for all that name it, so a second is never reached.
TEST_F(ScreenRoundTrip, TwoFunctionListsOrCallsWithOneIdFailTheWrite)
{
    using Edit = std::uint32_t (*)(const Ptr<IGfxRDFScreen>&);
    const std::pair<Edit, std::string> cases[] = {
        {[](const Ptr<IGfxRDFScreen>& objects) {
             const auto list =
                 Hmi::Query<IGfxRdfBrenwickFunctionList2>(Get(objects, &IGfxRDFScreen::AddFunctionList, 1U));
             Require(list->SetName(CCfString(L"Replacement").GetString()));
             return 1U;
         },
         "Two function lists have the id "},
        {[](const Ptr<IGfxRDFScreen>& objects) {
             const auto list = Get(objects, &IGfxRDFScreen::GetFirstFunctionList);
             const std::uint32_t id = Get(list, &IGfxRdfBrenwickFunctionList::GetFirstFunctionCall);
             Get(objects, &IGfxRDFScreen::AddFunctionCall, id);
             return id;
         },
         "Two function calls have the id "},
    };
    for (const auto& [edit, record] : cases) {
        const auto objects = test::ReadScreen(FileOf(*SampleScreen()));
        const std::uint32_t id = edit(objects);

        TraceLog log;
        CCfBlob blob;
        EXPECT_EQ(objects->WriteToRDF(blob.Put()), CF_R_FAILED) << record;
        EXPECT_EQ(blob.Get(), nullptr);
        EXPECT_THAT(log.Take(), testing::Contains("HmiGfx::CScreenCatalog::WriteData: " + record + std::to_string(id)));
    }
}

/// A host gives every action its own copy of a list that several share, and a read shares the first again.
TEST_F(ScreenRoundTrip, ActionsThatShareAListComeBackSharingIt)
{
    const auto sample = SampleScreen();
    FunctionList& copy = sample->FindItem(3)->On(events::Tapped).AddFunctionList(3, L"Log");
    copy.AddCall(tagCFREF{1, 50, 5, 0, 0, 0}).Pass(L"changed");

    // The copy loses nothing, so it gets a note and no record of a failure.
    {
        TraceLog failures(2);
        ASSERT_OK(Read(FileOf(*sample)));
        EXPECT_THAT(failures.Take(), testing::IsEmpty());
    }
    EXPECT_EQ(Describe(*screen), Describe(*sample));

    TraceLog log(3);
    const auto objects = test::ReadScreen(FileOf(*sample));
    EXPECT_THAT(log.Take(), testing::ElementsAre("HmiGfx::CScreenCatalog::OnDataItem: Dropped a function list read "
                                                 "with the id 3, a copy of the first of that id, which stands for it"));
    ASSERT_OK(Read(Write(objects)));
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

TEST_F(ScreenRoundTrip, TheDeepestNestingThatCanBeWrittenComesBack)
{
    const auto sample = Hmi::Make<Screen>();
    FunctionCall* call = &sample->On(events::Loaded).AddFunctionList(1, L"Deep").AddCall({1, 1, 1, 0, 0, 0});
    for (std::uint32_t depth = 2; depth <= 100; ++depth)
        call = &call->PassCall({1, 1, depth, 0, 0, 0});
    Variable* member = &sample->AddTag(HmiLocalTagKind::Structure, 1, L"Deep");
    for (std::uint32_t depth = 1; depth < 100; ++depth)
        member = &member->Add(HmiLocalTagKind::Structure, depth, L"Inner");

    ASSERT_OK(Read(FileOf(*sample)));

    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

} // namespace
} // namespace test::reading
